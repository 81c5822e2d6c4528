#pragma once

#include "content/street/kit/prop.h"

namespace Content {

/// A steel strongbox with a keypad, which hangs on a wall at chest height: 0.5 wide.
Prop<UseSpot> KeypadBox();
/// Chained shut and lying on the floor: 1.1 square, low enough to walk over.
Prop<UseSpot> Trapdoor();

/// Loose bodies, each with a collider and a rigid body of its own. The carton, a 0.4 cube, is light enough to carry;
/// the crate, a 0.7 cube, can only be pushed.
Prop<Ref<GameObject>> LooseCarton();
Prop<Ref<GameObject>> LooseCrate();

} // namespace Content

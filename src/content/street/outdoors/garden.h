#pragma once

#include "content/street/kit/model.h"

// All of these are free-standing. Sizes are width (X) by depth (Z).

namespace Content {

/// Along X, centred, 1 high.
Model PicketFence(float length);
/// Along X, centred, 1.9 high, with its rails towards +Z.
Model BoardFence(float length);

/// 1.5 by 0.55, with its seat as high as a chair's.
Model GardenBench();
/// A table, a furled parasol and two chairs: 2.2 by 1.
Model PatioSet();
/// 0.65 by 1.9.
Model Lounger();
Model Barbecue();
/// 2.8 by 1.6.
Model SwingSet();
/// Two posts 4 apart along X, with sheets left out overnight.
Model WashingLine();
/// 1.6 by 0.5.
Model Woodpile();
/// 0.9 by 1.1, with a chain that leads to an empty collar.
Model Kennel();
Model Gnome();
/// A child's, 0.5 by 0.8.
Model Tricycle();

} // namespace Content

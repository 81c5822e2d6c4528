#pragma once

#include "content/street/kit/prop.h"

class ParticleSystem;

// Each of these fills the rig's root with particles. All but the steam play whenever it is activated.

namespace Content {

void AddFlames(const Rig& rig);
void AddSparks(const Rig& rig);
/// A flash, a fireball, flying sparks and smoke, thrown towards +Z. The fireball is about `size` metres across.
void AddExplosion(const Rig& rig, float size);
ParticleSystem& AddSteam(const Rig& rig);

} // namespace Content

#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/roster.h"

/// What a particle system gives off. Each pair of values is for a particle's birth and its death.
struct ParticleSettings {
    /// A soft round spot without one.
    TexturePtr texture;
    /// Transparent particles take the light around them: steam, smoke. Additive ones glow: flames, sparks.
    Blend blend = Blend::Transparent;
    /// How brightly additive particles glow. Above 1 they bloom.
    float emission = 2;

    /// Particles a second.
    float rate = 10;
    /// Particles given off at once when it starts to play.
    int burst = 0;
    /// It stops by itself after this long; 0 plays on.
    float duration = 0;

    /// They are born anywhere in a box of this size about the object.
    Vec3 area;
    /// Measured from the object.
    Vec3 direction = Axis::Up;
    /// They leave at up to this angle from `direction`; 180 is all round.
    float spread = 15;
    float speed = 1;
    Vec3 acceleration;
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;

    float lifetime = 1;
    /// Speed, lifetime and size each differ from particle to particle by up to this share.
    float variety = 0.3f;
    float startSize = 0.1f;
    float endSize = 0.1f;
    Color startColor = Colors::White;
    Color endColor{1, 1, 1, 0};
    /// A particle is drawn as a streak along the way that it covers in this time: sparks (0.03).
    float streak = 0;
};

/// Steam, flames, sparks and smoke, on scaled time. Once born, particles do not follow the object.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        /// From 0 at birth to 1 at death.
        float age = 0;
        float lifetime = 1;
        float scale = 1;
        float roll = 0;
    };

    ParticleSettings settings;
    bool playOnEnable = true;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings given) : settings(std::move(given)) {}

    void Play();
    /// Those that are in the air live on.
    void Stop() { isPlaying = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return isPlaying; }

    std::span<const Particle> Particles() const { return particles; }

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Emit(int count);

    std::vector<Particle> particles;
    bool isPlaying = false;
    float played = 0;
    /// The part of a particle that is left over from the frames so far.
    float owed = 0;
};

/// Does nothing without a system.
inline void Play(ParticleSystem* system) {
    if (system) {
        system->Play();
    }
}

/// Does nothing without a system.
inline void Stop(ParticleSystem* system) {
    if (system) {
        system->Stop();
    }
}

/*
 * Gives off particles and moves them in world space. Play starts the flow with a burst; each late
 * update then moves and ages the living, drops the dead and emits what is due. Stopping ends only
 * the flow, while disabling also clears the particles.
 */
#include "engine/graphics/particle_system.h"

namespace {

Vec3 DirectionNear(const Vec3& middle, float spread, Random& dice) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding its middle. A spread of 180 starts from -1, the whole sphere.
    const float along = dice.Range(std::cos(glm::radians(spread)), 1.0f);
    const float across = std::sqrt(1 - along * along);
    const float turn = dice.Range(0.0f, 2 * Pi);
    return LookRotation(middle) * Vec3(std::cos(turn) * across, std::sin(turn) * across, along);
}

} // namespace

void ParticleSystem::Play() {
    if (!isPlaying && IsRunning()) {
        isPlaying = true;
        played = 0;
        Emit(settings.burst);
    }
}

void ParticleSystem::OnEnable() {
    Service<Roster<ParticleSystem>>().Join(*this);
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnLateUpdate() {
    const float step = DeltaTime();
    // As an exponential, drag takes the same share in two steps of 0.01 as in one of 0.02. A drag
    // of 1 leaves about 0.37 of the speed after a second.
    const float slowing = std::exp(-settings.drag * step);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + settings.acceleration * step) * slowing;
        particle.position += particle.velocity * step;
        particle.age += step / particle.lifetime;
    }
    // Goes before emitting, so newborn particles are first seen where they were born.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });

    if (isPlaying) {
        // Fractions carry over: 10 a second at steps of 0.02 owes 0.2 a frame, about one particle
        // every fifth frame.
        owed += settings.rate * step;
        const float due = std::floor(owed);
        owed -= due;
        Emit(static_cast<int>(due));
        played += step;
        isPlaying = settings.duration <= 0 || played < settings.duration;
    }
}

void ParticleSystem::OnDisable() {
    Service<Roster<ParticleSystem>>().Leave(*this);
    Stop();
    Clear();
}

void ParticleSystem::Emit(int count) {
    Random& dice = DecorDice();
    const auto varied = [&](float value) { return value * (1 + dice.Signed() * settings.variety); };
    for (int i = 0; i < count; ++i) {
        const Transform& pose = Object().Pose();
        const Vec3 place{dice.Signed(), dice.Signed(), dice.Signed()};
        const Vec3 direction = DirectionNear(pose.Direction(settings.direction), settings.spread, dice);
        // The floor under the lifetime keeps the division in OnLateUpdate from meeting zero or
        // less.
        particles.push_back({.position = pose.Point(place * settings.area / 2.0f),
                             .velocity = direction * varied(settings.speed),
                             .lifetime = std::max(varied(settings.lifetime), Clock::FixedStep),
                             .scale = varied(1),
                             .roll = dice.Range(0.0f, 2 * Pi)});
    }
}

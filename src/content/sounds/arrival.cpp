#include "content/sounds/arrival.h"

namespace Content {

void Arrival::OnEnable() {
    // Where it was before it was switched off is no place that it jumped from.
    position = Object().Position();
}

void Arrival::OnLateUpdate() {
    const Vec3 now = Object().Position();
    if (Length(now - std::exchange(position, now)) > jumpMetres) {
        PlayOneShot(source.Get(), clip);
    }
}

} // namespace Content

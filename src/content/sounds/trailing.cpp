#include "content/sounds/trailing.h"

namespace Content {

void Trailing::OnEnable() {
    // Whatever it trailed before it was switched off is long gone.
    position = Object().Parent()->Position();
    Object().SetPosition(position);
}

void Trailing::OnLateUpdate() {
    const float pace = 1 - std::exp(-DeltaTime() / seconds);
    position = Lerp(position, Object().Parent()->Position(), pace);
    Object().SetPosition(position);
}

} // namespace Content

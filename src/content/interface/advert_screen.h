#pragma once

class GameObject;

namespace Content {

/// Lays out the house advert on `canvas`. It fills the screen and takes all input whenever the advert plays.
void AddAdvertScreen(GameObject& canvas);

} // namespace Content

/*
 * Measures from the main camera to a reference object in each update and switches the target by
 * that distance.
 */
#include "game/house/gameobject_optimize.h"

#include "game/names.h"

void GameobjectOptimize::OnStart() {
    if (!DistanceFromObject) {
        DistanceFromObject = Object();
    }
    MainCamera = GetScene().FindTagged(Tag::MainCamera);
    if (!MainCamera) {
        // Without a camera there is nothing to measure from, so the component removes itself.
        Remove();
    }
}

void GameobjectOptimize::OnUpdate() {
    if (!MainCamera || !DistanceFromObject) {
        return;
    }
    distance = ::Distance(MainCamera->Position(), DistanceFromObject->Position());
    // At a limit of 10, 9.9 shows the object, 10.1 hides it, and exactly 10 leaves it as it was.
    if (distance != VisibilityDistance) {
        SetActive(GameobjectToDisable, distance < VisibilityDistance);
    }
}

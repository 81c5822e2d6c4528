/*
 * Looks up the gameplay scene's objects when the cast is made and again after each scene load, so
 * that the references follow the active scene.
 */
#include "playtest/bot/cast.h"

#include "game/chores/lasagne.h"

namespace {

template <class T> void FindIn(const Scene& scene, Ref<T>& one) {
    one = scene.Find<T>(Search::IncludeInactive);
}

template <class T> void FindIn(const Scene& scene, std::vector<T*>& all) {
    all = scene.FindAll<T>(Search::IncludeInactive);
}

} // namespace

Cast::Cast(Runtime& runtime) {
    Find(runtime.GetScene());
    runtime.GetLoader().loaded.Add(lifetime, [this, &runtime](const std::string&) { Find(runtime.GetScene()); });
}

void Cast::Find(const Scene& scene) {
    // The type of each role picks the overload: a Ref gets one object, a vector gets all.
    const auto find = [&](auto&... roles) { (FindIn(scene, roles), ...); };
    find(night, player, hand, reach, stalker, death, pause, tutorial, board, keypad, microwave, microwaveSlot,
         hidingSpots, entrances);

    // Runs after the roles are found, because it reads the lasagne's code through the board.
    for (const ItemObject* item : scene.FindAll<ItemObject>()) {
        if (item->itemCode == board->lasagneTaskManager->lasagneItemCode) {
            lasagne = item;
        }
    }
}

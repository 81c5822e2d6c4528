/*
 * Runs the microwave's cycle and moves items in and out of it. PlacingMicro fills or empties it
 * through PutIn and TakeOut, and MicrowaveThing starts or cancels a cycle, which MicrowavingDelay
 * carries to its end. The item and its code are kept side by side: the code tells the lasagne
 * chore what was cooked, and the item's MicrowaveEffect decides the sparks, popping and blasts.
 * The door is locked and the light is on exactly while isMicrowaving is set.
 */
#include "game/chores/microwave_system.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/chores/lasagne.h"
#include "game/chores/microwave_effect.h"
#include "game/chores/waypoint_manager.h"
#include "game/house/tweened_door.h"
#include "game/items/item_object.h"
#include "game/items/player_inventory.h"
#include "game/player/player.h"

MicrowaveSystem::MicrowaveSystem() {
    Listen(Message::Interaction, &MicrowaveSystem::Interaction);
}

void MicrowaveSystem::OnPhysicsStep() {
    constexpr float degreesPerSecond = 50;
    if (isMicrowaving && microwavingPosition) {
        // At 50 degrees per second a full turn takes 7.2 seconds.
        microwavingPosition->Rotate(Axis::Up, degreesPerSecond * Clock::FixedStep);
    }
}

void MicrowaveSystem::PutIn(ItemObject& item) {
    currentItem = item;
    currentItemCode = item.itemCode;
    item.PlaceInMicrowave(microwavingPosition);
}

ItemObject* MicrowaveSystem::TakeOut() {
    if (isMicrowaving) {
        // Has to run while currentItem is still set, because it finds the popcorn to silence
        // through CurrentEffect.
        ElectricityOff();
        swelling.Stop();
    }
    // A running cycle is not stopped by this. It goes on empty, and with the code cleared and no
    // item left, its end reports no lasagne and has no effect.
    currentItemCode.clear();
    return std::exchange(currentItem, nullptr);
}

void MicrowaveSystem::MicrowaveThing() {
    // The cycle uses the door, light, audio source and clips without further null checks, so it
    // must not start unless all are set.
    if (!IsWiredUp()) {
        return;
    }
    if (isMicrowaving) {
        // The running sound and the done clip share one source, so the first is stopped before
        // EndCycle plays the second.
        microwaveAudioSource->Stop();
        EndCycle();
        ElectricityOff();
        // Ends MicrowavingDelay before it gets to its result, so a cancelled cycle neither cooks
        // the lasagne nor sets off an effect.
        StopAllSequences();
    } else if (!doorSystem->isOpen) {
        SetIsMicrowaving(true);
        Play(microwaveAudioSource, microwaveClip);
        StartSequence(MicrowavingDelay());
    }
}

bool MicrowaveSystem::IsWiredUp() const {
    if (!doorSystem || !microwaveAudioSource || !microwaveLight) {
        Log::Warning("[MicrowaveSystem] Missing references (doorSystem / audio / light).");
        return false;
    }
    if (!microwaveClip || !microwaveDoneClip) {
        Log::Warning("[MicrowaveSystem] Missing microwave audio clips.");
        return false;
    }
    return true;
}

void MicrowaveSystem::SetIsMicrowaving(bool running) {
    isMicrowaving = running;
    doorSystem->locked = running;
    microwaveLight->SetActive(running);
}

void MicrowaveSystem::EndCycle() {
    nightPause.GiveBack(gameManager);
    PlayOneShot(microwaveAudioSource, microwaveDoneClip);
    SetIsMicrowaving(false);
}

Sequence MicrowaveSystem::MicrowavingDelay() {
    nightPause.Take(gameManager);
    CheckElectricity();
    // The clip's length is the cooking time, so another clip makes the cycle longer or shorter.
    co_await Seconds(microwaveClip->Length());

    // Comes before the result, so that TakeOut, when called from MicrowaveResult, finds no cycle
    // running and the door is already unlocked for a blast.
    EndCycle();
    if (lasagneTaskManager && !currentItemCode.empty()) {
        lasagneTaskManager->OnMicrowaveComplete(currentItemCode);
    }
    MicrowaveResult();
}

MicrowaveEffect* MicrowaveSystem::CurrentEffect() const {
    return ComponentOf<MicrowaveEffect>(ObjectOf(currentItem));
}

void MicrowaveSystem::CheckElectricity() {
    MicrowaveEffect* effect = CurrentEffect();
    if (effect && effect->isShock) {
        SetActive(sparks, true);
    }
    if (effect && effect->isPopcorn) {
        effect->PlayPopcorn();
        if (auto* mesh = effect->Object().GetInChildren<SkinnedMeshRenderer>()) {
            // The handle is kept so that TakeOut can stop the swelling alone, while the cycle's
            // own sequence goes on.
            swelling = StartSequence(AnimateBlendShape(mesh, 0, microwaveClip->Length()));
        }
    }
}

void MicrowaveSystem::ElectricityOff() {
    SetActive(sparks, false);
    if (MicrowaveEffect* effect = CurrentEffect(); effect && effect->isPopcorn) {
        effect->StopPopCorn();
    }
}

Sequence MicrowaveSystem::AnimateBlendShape(Ref<SkinnedMeshRenderer> mesh, int index, float duration) {
    const float startWeight = mesh->GetBlendShapeWeight(index);
    for (Ramp swell(duration); mesh && swell.Advance(DeltaTime());) {
        // The weight falls in proportion to the time: from 100, a quarter of the way through, it
        // is 100 * (1 - 0.25) = 75.
        mesh->SetBlendShapeWeight(index, startWeight * (1 - swell.Progress()));
        co_await NextFrame();
    }
}

void MicrowaveSystem::MicrowaveResult() {
    MicrowaveEffect* effect = CurrentEffect();
    if (!effect) {
        return;
    }
    effect->DoEffect();

    if (effect->isExplode || effect->isABigBomb) {
        // TakeOut forgets the item as it hands it over, so the microwave is empty for the next
        // use. Items that do not blow up stay inside until PlacingMicro takes them out.
        Destroy(ObjectOf(TakeOut()));
    }
    if (effect->isExplode) {
        ExplodeItem();
    }
    if (effect->isABigBomb) {
        FinalExplodeItem();
    }
}

void MicrowaveSystem::Detonate(const Blast& blast) {
    constexpr float lift = 2;
    constexpr float shoveSeconds = 0.3f;
    const Vec3 centre = Object().Position();

    for (const Collider* collider : Service<Physics>().OverlapSphere(centre, blast.radius)) {
        const GameObject& victim = collider->Object();
        auto* controller = victim.Get<CharacterController>();
        if (controller && victim.Get<Pacewright::Player>()) {
            // The push points from the microwave to the player at the blast's strength, with a
            // fixed lift of 2 on top.
            const Vec3 force = Normalized(victim.Position() - centre) * blast.force + Axis::Up * lift;
            StartSequence(ApplyExplosionForce(controller, force, shoveSeconds));
        }
    }
    doorSystem->OpenDoor();
}

Sequence MicrowaveSystem::ApplyExplosionForce(Ref<CharacterController> controller, Vec3 force, float duration) {
    for (Ramp shove(duration); controller && shove.Advance(DeltaTime());) {
        // The force acts as a speed: a strength of 10 over 0.3 seconds moves the player about 3
        // units away, and the lift of 2 about 0.6 up, unless something is in the way.
        controller->Move(force * DeltaTime());
        co_await NextFrame();
    }
}

PlacingMicro::PlacingMicro() {
    Listen(Message::Interaction, &PlacingMicro::Interaction);
}

void PlacingMicro::Interaction() {
    auto* microwave = GetScene().Find<MicrowaveSystem>();
    auto* inventory = GetScene().Find<Pacewright::PlayerInventory>();
    if (!microwave) {
        return;
    }

    // Taking out goes first, so one use never swaps: with something inside, an item in the hand is
    // not put in.
    ItemObject* cooked = microwave->TakeOut();
    if (cooked && inventory) {
        inventory->PickUpItem(cooked);
    } else if (cooked) {
        cooked->Loosen();
    } else if (inventory && inventory->HasItem()) {
        // Fetched before ClearItem, after which the inventory no longer leads to it.
        ItemObject& held = *inventory->CurrentItem();
        inventory->ClearItem();
        microwave->PutIn(held);
        if (auto* guidance = Hollenby::WaypointManager::Instance()) {
            guidance->SwitchToLasagneMicrowaveWaypoint();
        }
    }
}

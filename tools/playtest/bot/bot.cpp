/*
 * Plays the game a frame at a time. Act lifts the last frame's touches, reads the cast and serves
 * the most pressing need: panels come before safety, safety before the tutorial, and the tutorial
 * before a whim or chores. A step that returns true takes the frame, and the later ones are not
 * asked. Answers to the menu and to panels are spaced out by HasRead, while walking goes on from
 * frame to frame.
 */
#include "playtest/bot/bot.h"

#include "content/interface/player_controls.h"
#include "engine/ui/button.h"
#include "game/chores/task_manager.h"
#include "game/house/simple_open_close.h"
#include "playtest/bot/errands.h"
#include "services/dialogue.h"
#include "services/house_advert.h"

using namespace Hollenby;

// Members are built in the order they are declared, so dice and thumbs are ready when walker takes
// them. Walker gets a generator of its own, forked from dice.
Bot::Bot(Runtime& played, std::uint64_t seed)
    : runtime(played), cast(played.Get<Cast>()), dice(seed), thumbs(played), walker(played, thumbs, dice.Fork()) {}

void Bot::Act() {
    thumbs.LetGo();
    if (!cast.night) {
        LeaveMenu();
        return;
    }
    // An idle bot skips KeepSafe and stops here after the tutorial, so then only panels still get
    // a touch from him.
    if (AnswerPanels() || (!isIdle && KeepSafe()) || DoTutorial() || isIdle) {
        return;
    }
    // A whim holds chores back until GoAndUse returns true, and is then forgotten.
    if (!whim) {
        if (!ChooseChore()) {
            DoChores();
        }
    } else if (walker.GoAndUse(*whim)) {
        whim = nullptr;
    }
}

/// True now and then: words on the screen take a moment.
bool Bot::HasRead() {
    // Unscaled time, so that answers still come while the game's clock is stopped.
    const double now = runtime.GetClock().UnscaledNow();
    if (now < nextAnswer) {
        return false;
    }
    // A true answer at 10.0 s bars the next until 10.5 s. All callers share this delay, so ask
    // only when ready to act on the answer.
    nextAnswer = now + 0.5;
    return true;
}

void Bot::LeaveMenu() {
    if (HasRead() && !thumbs.Tap("Play") && !thumbs.Tap("Close")) {
        runtime.Get<Input>().TapKey(Key::Escape);
    }
}

bool Bot::AnswerPanels() {
    if (runtime.Get<HouseAdvert>().IsPlaying()) {
        return true;
    }
    const bool isTalking = runtime.Get<Dialogue>().IsConversationActive();
    const bool isHeld = cast.death->IsPlayerDead() || cast.pause->IsOpen() || cast.keypad->IsOpen() || isTalking;
    // Returns true even while he is still reading, so that he does not walk or do chores under an
    // open panel.
    if (!isHeld || !HasRead()) {
        return isHeld;
    }

    if (cast.death->IsPlayerDead()) {
        thumbs.Tap((isIdle || dice.Chance(0.5f) ? cast.death->reviveButton : cast.death->tryAgainButton)->Object());
    } else if (!thumbs.Tap("Resume") && !thumbs.Tap("Give up")) {
        thumbs.Tap("Continue");
    }
    return true;
}

bool Bot::DoTutorial() {
    using enum TutorialManager::TutorialStep;
    const TutorialManager& tutorial = *cast.tutorial;
    switch (tutorial.CurrentStep()) {
    case MoveCamera:
        walker.Turn({2, 0});
        return true;
    case MoveCharacter: {
        // The stick turns at 4 radians a second, a full circle in about 1.6 s.
        const auto angle = static_cast<float>(runtime.GetClock().Now() * 4);
        thumbs.PushStick({std::cos(angle), std::sin(angle)});
        return true;
    }
    case OpenDoor:
        walker.GoAndUse(tutorial.tutorialDoor->Object());
        return true;
    case PickUpItem:
        walker.GoAndUse(*tutorial.itemLocator->Parent());
        return true;
    default:
        return false;
    }
}

bool Bot::KeepSafe() {
    const bool isChased = cast.stalker->IsChasing() && cast.night->IsNightRunning();
    if (cast.player->isHidden) {
        if (!isChased && HasRead()) {
            thumbs.Tap(cast.night->leaveHideButtonObject->GetInChildren<Button>()->Object());
        }
        return true;
    }
    // Forgetting the refuge here means that the next chase picks one afresh. During a chase it
    // stays the same, so he does not waver between two spots.
    if (!isChased || !cast.player->Movement.AllowMovement) {
        refuge = nullptr;
        return false;
    }
    if (!refuge) {
        refuge = NearestHidingSpot();
    }
    walker.GoAndUse(*refuge);
    return true;
}

// Needs at least one hiding spot, since std::ranges::min may not be given an empty range.
const GameObject& Bot::NearestHidingSpot() const {
    // Another floor is farther than it looks.
    const auto effort = [&](const HideObject* spot) {
        // Height counts five times: a spot 3 m above him weighs 15, more than one 10 m away on his
        // own floor.
        return Length((spot->LocatorTransform().Position() - cast.Eye()) * Vec3(1, 5, 1));
    };
    return std::ranges::min(cast.hidingSpots, {}, effort)->Object();
}

/// When a chore is done, or the night begins, he picks any other that is left and taps its row, as a player does who
/// sees one nearer than the board's choice. True while he is at it.
bool Bot::ChooseChore() {
    constexpr int MostTaps = 4;
    std::vector<std::string_view> left;
    for (const TaskDefinition& chore : cast.board->SelectedTasks()) {
        if (chore.IsTaskComplete && !chore.IsTaskComplete()) {
            left.push_back(chore.TaskId);
        }
    }
    if (left.empty()) {
        return false;
    }
    // Draws again only when the last choice is done or was cleared, so he stays with one chore.
    if (std::ranges::find(left, choice) == left.end()) {
        choice = dice.Pick(left);
        tapsOnChoice = 0;
    }
    const TaskObject* selected = cast.board->CurrentSelectedTask();
    if (selected && selected->taskId == choice) {
        if (std::exchange(tapsOnChoice, 0) > 0) {
            // Tally counts these by the wording of the message, so change both together.
            Log::Info("Chose {} by its row", choice);
        }
        return false;
    }
    const auto rows = runtime.GetScene().FindAll<TaskObject>();
    const auto row = std::ranges::find(rows, choice, &TaskObject::taskId);
    // False when the row cannot be tapped, so that he does the board's own choice meanwhile.
    if (row == rows.end() || !(*row)->taskButton || !(*row)->taskButton->Object().IsActiveInHierarchy()) {
        return false;
    }
    if (HasRead()) {
        // Four taps are allowed. On the fifth try he logs an error and drops the choice.
        if (++tapsOnChoice > MostTaps) {
            Log::Error("Tapping the row of {} does not choose it", choice);
            choice.clear();
            return false;
        }
        thumbs.Tap((*row)->taskButton->Object());
    }
    return true;
}

void Bot::DoChores() {
    const TaskObject* selected = cast.board->CurrentSelectedTask();
    if (!selected) {
        return;
    }
    const Errand errand = NextErrand(cast, selected->taskId);
    // He drops what he holds first and goes on a later frame. With no thing to use, he waits.
    if (errand.needsEmptyHands && cast.hand->HasItem()) {
        thumbs.Tap(Content::ControlName::Drop);
    } else if (errand.thing) {
        walker.GoAndUse(*errand.thing);
    }
}

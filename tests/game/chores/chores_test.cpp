/*
 * Plays the household chores through a night and checks what the player would notice: rows on the
 * board, markers, frozen movement, sounds and items in hand. The fixture adds a table of timed
 * chores to ChoreTest, whose board, night, inventory and chore objects hold the state that the
 * steps of a test share. A typical test starts the tasks, selects a row, uses a chore object and
 * runs time forward, because a wait ends only as time passes. Resetting the puzzles plays the part
 * of a new night, and a step follows it before the results are read.
 */
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/chores/chore_test.h"
#include "services/localisation.h"

#include <set>

namespace Hollenby {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class Chores : public ChoreTest {
protected:
    /// The use with which a chore's wait begins.
    struct Wait {
        std::string_view id;
        std::function<void()> begin;
        // Seconds from the first use until the row may turn green. The tests derive their run
        // times from it, so it has to follow any change to the chore's own wait.
        Duration length;
        // Whether the player is held still meanwhile. The wash is the one entry that sets it to
        // false: it pauses the night but leaves him free to walk.
        bool freezes = true;
    };

    // The closures capture the fixture, so the table must not outlive the test that asked for it.
    std::vector<Wait> Waits() {
        // The order matters: the machine starts only with clothing, which the basket hands out.
        const auto wash = [this] {
            laundry.InteractWithBasket(nullptr);
            machine.Interaction();
        };
        return {
            {"tv", [this] { tv.Interaction(); }, 6.5s},       {"fireplace", [this] { fireplace.Interaction(); }, 5.5s},
            {"pool", [this] { pool.Interaction(); }, 8.5s},   {"toilet", [this] { toilet.OnToiletInteracted(); }, 4.5s},
            {"shower", [this] { shower.Interaction(); }, 6s}, {"laundry", wash, 8.5s, false},
        };
    }

    // Takes the first bag still listed. The list must not be empty, as front() on an empty one is
    // undefined.
    void TakeBag() { trash.SpawnedTrashBags().front()->SendMessage(Message::Interaction); }

    bool IsAnythingHeard() const { return std::ranges::any_of(scene.FindAll<AudioSource>(), &AudioSource::IsPlaying); }
};

// Draws twenty times, so that the union of the draws can show that no chore is left out. If each
// draw picks three of nine evenly, a given chore is missed by all twenty with a chance of
// (2/3)^20, about 0.0003.
TEST_F(Chores, ThreeDifferentOnesAreListedAndTheFirstIsMarked) {
    board.tasksPerNight = 3;
    std::set<std::string> everDrawn;
    for (int draw = 0; draw < 20; ++draw) {
        board.ResetAllPuzzles();
        board.StartTasks();
        Step();

        std::set<std::string> tonight;
        for (const TaskDefinition& task : board.SelectedTasks()) {
            // Inserting first makes the set's size the row's number, counted from 1. A chore
            // listed twice would not enlarge the set, so its row would fail the label check and
            // the total would fall short of 3.
            tonight.insert(task.TaskId);
            EXPECT_EQ(Row(task.TaskId).taskText->GetText(), fmt::format("#{} {}", tonight.size(), task.TaskName));
            EXPECT_EQ(Row(task.TaskId).selectedBall->IsActive(), tonight.size() == 1);
        }
        EXPECT_EQ(tonight.size(), 3);
        EXPECT_EQ(board.taskContainer->Children().size(), 3);
        EXPECT_THAT(ShownMarkers(), testing::Not(IsEmpty()));
        // merge() moves the new names out of tonight's set, so it has to come after the checks
        // that read that set.
        everDrawn.merge(tonight);
    }
    EXPECT_EQ(everDrawn.size(), 9);
}

// The language changes after the rows were made. Reports must therefore find their task by
// something other than its translated text, or some of the nine would stay open.
TEST_F(Chores, TheLastOneEndsTheNightWhateverTheLanguageHasBecome) {
    board.StartTasks();
    runtime.Get<Localisation>().SetCurrentLanguage("ru");
    for (const auto report :
         {&TaskManager::CompleteTVTask, &TaskManager::CompleteLaundryTask, &TaskManager::CompleteFireplaceTask,
          &TaskManager::CompletePoolTask, &TaskManager::CompleteLasagneTask, &TaskManager::CompleteShowerTask,
          &TaskManager::CompleteTrashTask, &TaskManager::CompleteToiletTask, &TaskManager::CompleteMailTask}) {
        Step(2);
        // Checked before each report, the ninth included, so the night is known to be still
        // running when the last chore comes in.
        EXPECT_EQ(night.CurrentNight(), 1);
        std::invoke(report, board);
    }
    EXPECT_TRUE(board.AreAllSelectedTasksComplete());
    Run(0.5s);

    EXPECT_EQ(night.CurrentNight(), 2);
    EXPECT_EQ(board.CompletedTaskCount(), 9);
    EXPECT_EQ(board.SelectedTaskCount(), 0);
    // Nothing is selected by now. An empty selection must not count as a finished one, even though
    // the completed count still stands at 9.
    EXPECT_FALSE(board.AreAllSelectedTasksComplete());
}

TEST_F(Chores, EachWaitHoldsTheNightAndThenTurnsItsRowGreen) {
    board.StartTasks();
    for (const Wait& wait : Waits()) {
        SCOPED_TRACE(wait.id);
        Select(wait.id);
        EXPECT_EQ(ShownMarkers().size(), 1);

        wait.begin();
        Run(0.1s);
        // A second use 0.1 s into the wait must do no harm: the markers stay hidden and the wait
        // still ends within the time allowed below.
        wait.begin();
        inventory.ClearItem();
        Select(wait.id);
        EXPECT_THAT(ShownMarkers(), IsEmpty());

        // Stops 0.2 s short of the end. For the television that is 0.1 + 6.5 - 0.3 = 6.3 s of 6.5,
        // so the row must not be green yet.
        Run(wait.length - 0.3s);
        EXPECT_TRUE(night.IsPaused());
        EXPECT_EQ(IsFrozen(), wait.freezes);
        EXPECT_FALSE(IsGreen(wait.id));

        Run(2s);
        EXPECT_TRUE(IsGreen(wait.id));
        // A finished chore is used once more and must neither pause the night nor freeze the
        // player again.
        wait.begin();
        EXPECT_FALSE(night.IsPaused());
        EXPECT_FALSE(IsFrozen());

        // Finishing has moved the selection on to another row. Selecting the finished one must
        // leave it there.
        const TaskObject* next = board.CurrentSelectedTask();
        Select(wait.id);
        EXPECT_EQ(board.CurrentSelectedTask(), next);
        EXPECT_NE(next, &Row(wait.id));
    }
}

TEST_F(Chores, ANightStartInTheMiddleOfOneLeavesNothingBehind) {
    std::vector<Wait> waits = Waits();
    waits.push_back({"trash", [this] { TakeBag(); }, 2s});
    waits.push_back({"mail", [this] { mail.OnMailboxInteracted(); }, 2s});
    // Half of 10 s is 5 s, which is past the toilet's wait of 4.5 s, so this entry resets after
    // the wait has ended. The earlier toilet entry resets at 2.25 s, in the middle of it.
    waits.push_back({"toilet", [this] { toilet.OnToiletInteracted(); }, 10s});

    for (const Wait& wait : waits) {
        SCOPED_TRACE(wait.id);
        board.StartTasks();
        wait.begin();
        Run(wait.length / 2);
        board.ResetAllPuzzles();
        Step();

        EXPECT_FALSE(night.IsPaused());
        EXPECT_FALSE(IsFrozen());
        EXPECT_FALSE(IsAnythingHeard());
        EXPECT_FALSE(inventory.HasItem());
        EXPECT_FALSE(shower.fadeCanvasGroup->Object().IsActive());
        EXPECT_EQ(bar.fillImage->fillAmount, 0);
        EXPECT_THAT(scene.FindAll<ItemObject>(), IsEmpty());
        EXPECT_THAT(ShownMarkers(), IsEmpty());

        // Longer than what remained of any wait, at most 4.25 s of the 8.5 s ones. A wait that had
        // survived the reset would report its chore in this time and raise the count.
        Run(10s);
        EXPECT_EQ(board.CompletedTaskCount(), 0);
    }
}

TEST_F(Chores, TheHouseShowsWhatIsToBeDoneAndWhatIsDone) {
    tv.brokenMaterial = MakeMaterial({.name = "Static"});
    tv.workingMaterial = MakeMaterial({.name = "Picture"});
    tv.tvScreenRenderer = scene.Create("Screen").Add<MeshRenderer>(MakeMesh(BoxMesh(Vec3(1), tv.workingMaterial)));
    fireplace.fireLight = Spawn<Light>();
    pool.dirtyPoolObject = scene.Create("Dirty");
    // Without a fill task manager these three have no bar to wait for, so the screen and the pool
    // are expected to change within the 0.25 s below.
    tv.fillTaskManager = fireplace.fillTaskManager = pool.fillTaskManager = nullptr;

    board.StartTasks();
    EXPECT_EQ(tv.tvScreenRenderer->GetMaterial(), tv.brokenMaterial);
    EXPECT_TRUE(pool.dirtyPoolObject->IsActive());

    tv.Interaction();
    pool.Interaction();
    fireplace.Interaction();
    Run(0.25s);
    EXPECT_EQ(tv.tvScreenRenderer->GetMaterial(), tv.workingMaterial);
    EXPECT_FALSE(pool.dirtyPoolObject->IsActive());
    EXPECT_NEAR(fireplace.fireLight->intensity, 0.5f, 0.1f);
    Run(2s);
    // The light grew to about 0.5 in 0.25 s. At that pace it would reach 4.5 after 2.25 s, so a
    // value near 2 shows that it levels off.
    EXPECT_NEAR(fireplace.fireLight->intensity, 2, 0.6f);

    board.ResetAllPuzzles();
    Step();
    EXPECT_EQ(fireplace.fireLight->intensity, 0);
}

TEST_F(Chores, EveryBagGoesToTheBinAndADroppedOneHasLostItsMarker) {
    board.StartTasks();
    Select("trash");
    // Kept as a number because the list shrinks while the test goes on. Later expectations are
    // worked out from it.
    const std::size_t bags = trash.SpawnedTrashBags().size();
    ASSERT_THAT(bags, testing::AnyOf(2, 3));
    EXPECT_THAT(ShownMarkers(), testing::AllOf(testing::SizeIs(bags), Each("bag")));

    trash.DepositTrashBag();
    EXPECT_EQ(log.Count(LogLevel::Info, "[TrashTaskManager] Player needs a trash bag to deposit!"), 1);

    trash.SpawnedTrashBags().back()->SendMessage(Message::Interaction);
    // The hand already holds the last bag, so taking the first one drops that bag on the ground.
    TakeBag();
    EXPECT_THAT(ShownMarkers(), ElementsAre("bin"));
    trash.DepositTrashBag();
    Step();
    // One bag is in the bin and the dropped one has no marker. Three bags leave one marker, two
    // leave none, and Each holds for an empty list.
    EXPECT_THAT(ShownMarkers(), testing::AllOf(testing::SizeIs(bags - 2), Each("bag")));

    while (trash.RemainingTrashBags() > 0) {
        EXPECT_FALSE(IsGreen("trash"));
        TakeBag();
        trash.DepositTrashBag();
    }
    EXPECT_TRUE(IsGreen("trash"));
    EXPECT_FALSE(inventory.HasItem());
}

TEST_F(Chores, TheNewspaperGoesFromTheMailboxToTheTable) {
    board.StartTasks();
    Select("mail");
    inventory.PickUpItem(&Item("mug"));
    // The table accepts nothing but the newspaper, so with a mug in hand the chore stays at its
    // first stage.
    mail.OnKitchenTableInteracted();
    EXPECT_THAT(ShownMarkers(), ElementsAre("mailbox"));

    mail.OnMailboxInteracted();
    EXPECT_THAT(ShownMarkers(), ElementsAre("table"));
    mail.OnKitchenTableInteracted();
    Run(1s);

    EXPECT_TRUE(IsGreen("mail"));
    EXPECT_FALSE(inventory.HasItem());
    EXPECT_THAT(mail.CurrentSpawnedMail()->Position(), IsNear(mail.kitchenTablePlacePoint->Position()));
}

TEST_F(Chores, TheBasketNeedsAnEmptyHandAndTheMachineNeedsClothing) {
    board.StartTasks();
    Select("laundry");
    inventory.PickUpItem(&Item("mug"));
    laundry.InteractWithBasket(nullptr);
    machine.Interaction();
    EXPECT_THAT(ShownMarkers(), ElementsAre("basket"));
    EXPECT_FALSE(laundry.IsWashing());

    inventory.DropCurrentItem();
    laundry.InteractWithBasket(nullptr);
    // Holds on to the clothing after it leaves the hand, so that it can be picked up again after
    // the reset.
    const Ref<ItemObject> dropped = inventory.CurrentItem();
    inventory.DropCurrentItem();
    EXPECT_THAT(ShownMarkers(), ElementsAre("machine"));

    board.ResetAllPuzzles();
    Step();
    board.StartTasks();
    // Clothing dropped the night before is still good: the machine takes it without another visit
    // to the basket.
    dropped->Interaction();
    machine.Interaction();
    EXPECT_TRUE(laundry.IsWashing());
}

TEST_F(Chores, TheOlderUseTargetStillStartsTheWash) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The type is deprecated, so the warning is silenced around this one statement. The reference
    // keeps the name from being needed again below.
    auto& target = Spawn<LaundryInteractable>();
#pragma GCC diagnostic pop
    target.taskManager = laundry;
    board.StartTasks();
    laundry.InteractWithBasket(nullptr);

    target.Object().SendMessage(Message::Interaction);

    EXPECT_TRUE(laundry.IsWashing());
    EXPECT_FALSE(inventory.HasItem());
}

TEST_F(Chores, ASecondManagerGivesWayToTheFirst) {
    const Ref<GameObject> secondBin = Spawn<TrashTaskManager>().Object();
    const Ref<GameObject> secondLaundry = Spawn<LaundryTaskManager>().Object();
    Step();

    // The two managers give way differently. A second trash manager takes its whole object with
    // it, while a second laundry manager removes just itself and leaves the object alive.
    EXPECT_EQ(secondBin, nullptr);
    EXPECT_EQ(secondLaundry->Get<LaundryTaskManager>(), nullptr);
    EXPECT_EQ(TrashTaskManager::Instance(), &trash);
    EXPECT_EQ(LaundryTaskManager::Instance(), &laundry);
}

} // namespace
} // namespace Hollenby

/*
 * Builds the chore list, the progress bar under the crosshair and the black layer. The list is
 * left empty: TaskManager receives its container together with MakeRow, the function that fills in
 * the object of a row. The bar looks after its own visibility, so whoever fills it needs to set
 * nothing but the fill.
 */
#include "content/interface/chore_screens.h"

#include "content/interface/widgets.h"
#include "game/chores/task_manager.h"

namespace Content {

namespace {

constexpr float BoardWidth = 340;
constexpr float LetteringSize = 24;

void MakeRow(GameObject& object) {
    constexpr float ballSize = 16;
    constexpr float indent = 32;
    object.name = "Chore";

    auto& row = object.Add<Hollenby::TaskObject>();
    row.taskButton = AddBareButton(object, "Chore", {});
    AddClickSound(*row.taskButton);
    row.taskBody = row.taskButton->Object();
    row.selectedBall =
        AddIcon(*row.taskBody, Icon::Diamond, At(Anchor::Left, {ballSize / 2, 0}, Vec2(ballSize)), Ink::Amber).Object();
    // The label stretches with its row. Taking 32 off the width and moving it right by 16 starts
    // the words 32 in, clear of the diamond, and leaves the right edge where it was.
    row.taskText =
        KeepLines(AddLabel(*row.taskBody, {}, {.anchoredPosition = {indent / 2, 0}, .sizeDelta = {-indent, 0}},
                           LetteringSize, Align::Left));
}

// Hides the bar through its group's alpha and not by deactivating the object, because this
// component sits on that object and has to keep updating to show it again.
class ShownWhileFilled final : public Component {
public:
    Ref<Group> group;
    Ref<Image> fill;

private:
    void OnLateUpdate() override { group->alpha = fill->fillAmount > 0 ? 1 : 0; }
};

} // namespace

void AddTaskBoard(GameObject& canvas, Hollenby::TaskManager& board) {
    GameObject& panel =
        AddBox(canvas, "Task Board", At(Anchor::TopLeft, {ScreenMargin, -ScreenMargin}, {BoardWidth, 0}));
    // Behind the usual three rows, reaching past them so that its edge is never seen.
    AddScrim(panel, At(Anchor::TopLeft, {-2 * ScreenMargin, 2 * ScreenMargin},
                       {BoardWidth + 4 * ScreenMargin, 3 * RowHeight + 4 * ScreenMargin}));
    GridLayout& rows = AddList(panel, "Rows", At(Anchor::TopLeft, {}, {BoardWidth, 0}));
    // The list is created with a height of 0 and takes its height from its rows.
    rows.fitsHeight = true;

    board.taskPanel = panel;
    board.taskContainer = rows.Object();
    board.taskObjectPrefab = MakeRow;
}

Image& AddFillBar(GameObject& canvas) {
    Group& group = AddGroup(canvas, "Fill Bar", At(Anchor::Centre, {0, -110}, {360, 28}));
    group.alpha = 0;
    auto& shown = group.Object().Add<ShownWhileFilled>();
    shown.group = group;
    shown.fill = AddBar(group.Object(), "Bar", {});
    shown.fill->color = Ink::Amber;
    return *shown.fill;
}

Group& AddBlackLayer(GameObject& canvas) {
    Group& layer = AddGroup(canvas, "Black Layer");
    layer.Object().SetActive(false);
    AddFill(layer.Object(), Colors::Black);
    return layer;
}

} // namespace Content

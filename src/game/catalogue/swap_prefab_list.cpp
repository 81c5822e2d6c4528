/*
 * Holds the catalogue of building pieces and hands it out as one flat list of rows. The table is
 * written by category, and small helpers fill in the extra pieces that go with a wall, stair,
 * floor or roof. `Rows` flattens it, writing the category's name into each row. The first call to
 * `swapPrefabProperties` builds the list, and later calls return a view of the same rows.
 */
#include "game/catalogue/swap_prefab_list.h"

namespace PrefabSwapperLanecrest {
namespace {

// What may be added to a piece, as lists side by side. They need not be equally long: curtains and
// blinds have two names, no label, one position and one rotation. Code that walks the names must
// therefore check the length of another list before using the same index in it.
struct Extras {
    std::vector<std::string> names;
    std::vector<std::string> labels;
    // One zero vector and not an empty list, so a helper that leaves positions out still gives
    // one, at zero. Passing `{}` for it would give none.
    std::vector<Vec3> positions{Vec3{}};
    std::vector<Vec3> rotations{Vec3{}};
};

// A name alone is enough in the table. Such a piece has no extra names or labels, but still one
// zero position and one zero rotation, so only an empty `names` tells that it has no extras.
struct Piece {
    std::string name;
    Extras extras;
};

struct Category {
    std::string name;
    std::vector<Piece> pieces;
};

// The opening is the end of the wall's own name: "Wall_1st_3x_door_B" passes "door_B" and gets
// "Window_blocker_door_B". The label leaves the opening out, and the position and rotation stay at
// their single zero.
Extras WindowBlocker(const std::string& opening) {
    return {{"Window_blocker_" + opening}, {"Window_blocker"}};
}

// Both extras share the one position. In the table its x is minus half the wall's width, -1.5 for
// a 3x wall and -2 for a 4x one, while height and depth vary with the window. The empty braces
// leave the labels empty and only hold their place before the position.
Extras CurtainsAndBlinds(const Vec3& position) {
    return {{"Window_blocker_curtains", "Window_blocker_blinds"}, {}, {position}};
}

// Two floors of different size share one position. Only x differs between the stairs: 0 for
// "Stairs_main_L" and -5 for "Stairs_main_R".
Extras StairFloors(float x) {
    return {{"Floor_stairs_5x_3x", "Floor_stairs_5x_4x"}, {}, {Vec3{x, 0, 0}}};
}

// The size is pasted into the name, so it must be spelt as in the "Ceilings" category: "3x_4x"
// gives "Ceiling_3x_4x", 3 units up. A floor of a new size needs a ceiling of that size as well.
Extras Ceiling(const std::string& size) {
    return {{"Ceiling_" + size}, {"Ceiling"}, {Vec3{0, 3, 0}}};
}

// The one helper that fills all four lists to the same length, one entry for each pipe. An entry's
// name, label, position and rotation share an index, so a pipe has to be added or moved in all
// four.
Extras Drainpipes(float roofWidth) {
    const Vec3 left{0, 0, -0.5f};
    // The right side lies the roof's width away along negative x: for a 7x roof the pipe stands at
    // x -7, turned by -90 where the left one is turned by 90.
    const Vec3 right{-roofWidth, 0, 0};
    const Vec3 turn{0, 90, 0};
    return {{"Drainpipe_1story", "Drainpipe_1story", "Drainpipe_2story", "Drainpipe_2story"},
            {"Drainpipe 1story L", "Drainpipe 1story R", "Drainpipe 2story L", "Drainpipe 2story R"},
            {left, right, left, right},
            {turn, -turn, turn, -turn}};
}

// The order here is the order of the rows, and so of the categories and pieces that a tool lists.
// Names are compared exactly, the ½ included, so a spelling that differs from the object's name is
// not found. Extras need no row of their own: the drainpipes and window blockers have none.
std::vector<Category> Categories() {
    // clang-format off
    return {
        {"Walls 1st", {
            {"Wall_1st_½x"},
            {"Wall_1st_1x"},
            {"Wall_1st_1x_door"},
            {"Wall_1st_2x"},
            {"Wall_1st_3x"},
            {"Wall_1st_3x_door_A"},
            {"Wall_1st_3x_door_B", WindowBlocker("door_B")},
            {"Wall_1st_3x_door_C", WindowBlocker("door_C")},
            {"Wall_1st_3x_window_bay_A", CurtainsAndBlinds({-1.5f, 1.7f, 0.35f})},
            {"Wall_1st_3x_window_bay_B", WindowBlocker("window_bay_B")},
            {"Wall_1st_3x_window_double_A", CurtainsAndBlinds({-1.5f, 1.7f, -0.15f})},
            {"Wall_1st_3x_window_double_B", CurtainsAndBlinds({-1.5f, 1.7f, -0.15f})},
            {"Wall_1st_3x_window_openable", CurtainsAndBlinds({-1.5f, 1.7f, -0.15f})},
            {"Wall_1st_3x_window_single_A", CurtainsAndBlinds({-1.5f, 1.7f, -0.15f})},
            {"Wall_1st_3x_window_single_B", CurtainsAndBlinds({-1.5f, 1.7f, -0.15f})},
            {"Wall_1st_3x_window_single_C", CurtainsAndBlinds({-1.5f, 1.7f, -0.15f})},
            {"Wall_1st_3x_window_single_D", CurtainsAndBlinds({-1.5f, 1.8f, -0.15f})},
            {"Wall_1st_4x_door_garage"},
            {"Wall_1st_4x_window_double", CurtainsAndBlinds({-2, 1.8f, -0.15f})},
            {"Wall_1st_5x_door_garage"},
            {"Wall_1st_corner_in"},
            {"Wall_1st_corner_in_patch"},
            {"Wall_1st_corner_out"},
            {"Wall_1st_corner_out_patch"},
        }},
        {"Walls 2nd", {
            {"Wall_2nd_½x"},
            {"Wall_2nd_1x"},
            {"Wall_2nd_2x"},
            {"Wall_2nd_3x"},
            {"Wall_2nd_3x_window_double_A", CurtainsAndBlinds({-1.5f, 1.8f, -0.15f})},
            {"Wall_2nd_3x_window_double_B", CurtainsAndBlinds({-1.5f, 1.8f, -0.15f})},
            {"Wall_2nd_3x_window_openable", CurtainsAndBlinds({-1.5f, 1.8f, -0.15f})},
            {"Wall_2nd_3x_window_single_A", CurtainsAndBlinds({-1.5f, 1.8f, -0.15f})},
            {"Wall_2nd_3x_window_single_B", CurtainsAndBlinds({-1.5f, 1.8f, -0.15f})},
            {"Wall_2nd_3x_window_single_C", CurtainsAndBlinds({-1.5f, 1.8f, -0.15f})},
            {"Wall_2nd_3x_window_single_D", CurtainsAndBlinds({-1.5f, 1.8f, -0.15f})},
            {"Wall_2nd_4x_window_double", CurtainsAndBlinds({-2, 1.8f, -0.15f})},
            {"Wall_2nd_corner_in"},
            {"Wall_2nd_corner_in_patch"},
            {"Wall_2nd_corner_out"},
            {"Wall_2nd_corner_out_patch"},
        }},
        {"Walls Interior", {
            {"Wall_Interior_½x"},
            {"Wall_Interior_½x_end"},
            {"Wall_Interior_1x"},
            {"Wall_Interior_1x_door"},
            {"Wall_Interior_1x_door_clothcloset"},
            {"Wall_Interior_1x_end"},
            {"Wall_Interior_2x"},
            {"Wall_Interior_2x_door_double"},
            {"Wall_Interior_3x"},
            {"Wall_Interior_3x_door"},
            {"Wall_Interior_3x_end"},
            {"Wall_Interior_3x_end"},
            {"Wall_Interior_5x_door"},
            {"Wall_Interior_6x_fireplace"},
            {"Wall_Interior_8x_door"},
            {"Wall_Interior_column_half"},
            {"Wall_Interior_corner"},
            {"Wall_Interior_corner_out_patch"},
            {"Wall_Interior_corner_T"},
            {"Wall_Interior_halfheight_1x"},
            {"Wall_Interior_halfheight_2x"},
            {"Wall_Interior_halfheight_3x"},
            {"Wall_Interior_halfheight_pilar"},
        }},
        {"Stairs", {
            {"Stairs_main_L", StairFloors(0)},
            {"Stairs_main_R", StairFloors(-5)},
            {"Stairs_basement"},
        }},
        {"Floors", {
            {"Floor_½x_5x", Ceiling("½x_5x")},
            {"Floor_½x_7x", Ceiling("½x_7x")},
            {"Floor_½x_8x", Ceiling("½x_8x")},
            {"Floor_1x_3x", Ceiling("1x_3x")},
            {"Floor_1x_5x", Ceiling("1x_5x")},
            {"Floor_1x_7x", Ceiling("1x_7x")},
            {"Floor_1x_8x", Ceiling("1x_8x")},
            {"Floor_2x_2x", Ceiling("2x_2x")},
            {"Floor_2½x_2½x", Ceiling("2½x_2½x")},
            {"Floor_3x_½x", Ceiling("3x_½x")},
            {"Floor_3x_1x", Ceiling("3x_1x")},
            {"Floor_3x_2x", Ceiling("3x_2x")},
            {"Floor_3x_3x", Ceiling("3x_3x")},
            {"Floor_3x_4x", Ceiling("3x_4x")},
            {"Floor_3x_5x", Ceiling("3x_5x")},
            {"Floor_3x_7x", Ceiling("3x_7x")},
            {"Floor_3x_8x", Ceiling("3x_8x")},
            {"Floor_4x_3x", Ceiling("4x_3x")},
            {"Floor_5x_3x", Ceiling("5x_3x")},
            {"Floor_5x_5x", Ceiling("5x_5x")},
            {"Floor_12x_8x", Ceiling("12x_8x")},
        }},
        {"Ceilings", {
            {"Ceiling_½x_5x"},
            {"Ceiling_½x_7x"},
            {"Ceiling_½x_8x"},
            {"Ceiling_1x_3x"},
            {"Ceiling_1x_5x"},
            {"Ceiling_1x_7x"},
            {"Ceiling_1x_8x"},
            {"Ceiling_2x_2x"},
            {"Ceiling_2½x_2½x"},
            {"Ceiling_3x_½x"},
            {"Ceiling_3x_1x"},
            {"Ceiling_3x_2x"},
            {"Ceiling_3x_3x"},
            {"Ceiling_3x_4x"},
            {"Ceiling_3x_5x"},
            {"Ceiling_3x_7x"},
            {"Ceiling_3x_8x"},
            {"Ceiling_4x_3x"},
            {"Ceiling_5x_3x"},
            {"Ceiling_5x_5x"},
            {"Ceiling_12x_8x"},
        }},
        {"Roofs", {
            {"Roof_5x"},
            {"Roof_5x_end", Drainpipes(5)},
            {"Roof_5x_end_window", Drainpipes(5)},
            {"Roof_5x_patch"},
            {"Roof_7x"},
            {"Roof_7x_end", Drainpipes(7)},
            {"Roof_7x_end_window", Drainpipes(7)},
            {"Roof_7x_patch"},
            {"Roof_8x"},
            {"Roof_8x_corner"},
            {"Roof_8x_end", Drainpipes(8)},
            {"Roof_8x_end_window", Drainpipes(8)},
            {"Roof_8x_patch"},
            {"RoofLow_5x"},
            {"RoofLow_5x_end", Drainpipes(5)},
            {"RoofLow_5x_patch"},
            {"RoofLow_7x"},
            {"RoofLow_7x_end", Drainpipes(7)},
            {"RoofLow_7x_patch"},
            {"RoofLow_8x"},
            {"RoofLow_8x_end", Drainpipes(8)},
            {"RoofLow_8x_patch"},
            {"Roof_extra_window_double"},
            {"Roof_extra_window_single"},
        }},
        {"Porch", {
            {"Porch_2x"},
            {"Porch_2x_end_left"},
            {"Porch_2x_end_right"},
            {"Porch_4x"},
            {"Porch_4x_end_left"},
            {"Porch_4x_end_right"},
            {"Porch_floor_1x_2x"},
            {"Porch_floor_3x_2x"},
            {"Porch_pilar"},
            {"Porch_rail_1x"},
            {"Porch_rail_1½x"},
            {"Porch_rail_2x"},
        }},
        {"Ground", {
            {"Road_1x"},
            {"Road_4x"},
            {"Road_4x_walkway"},
            {"Road_4x_walkway_double"},
            {"Road_8x"},
            {"Road_8x_driveway"},
            {"Road_circle"},
            {"Road_corner_in"},
            {"Road_corner_out"},
            {"Road_end"},
            {"Road_parking_lot"},
            {"Road_garageramp_3x"},
            {"Road_garageramp_5x"},
            {"Road_driveway_piece"},
            {"Road_walkway_piece"},
            {"Ground_1x4x"},
            {"Ground_2x4x"},
            {"Ground_2x8x"},
            {"Ground_4x8x"},
            {"Ground_8x8x"},
            {"Ground_20x20x"},
            {"Ground_45x45x"},
            {"Ground_pool_4x8x_A"},
            {"Ground_pool_4x8x_B"},
        }},
        {"Doors", {
            {"Door_exterior_paneled"},
            {"Door_exterior_white"},
            {"Door_exterior_windowed"},
            {"Door_exterior_windowed_brown"},
            {"Door_interior"},
            {"Door_garage_3x"},
            {"Door_garage_brown_3x"},
            {"Door_garage_5x"},
            {"Door_garage_brown_5x"},
        }},
    };
    // clang-format on
}

std::vector<SwapPrefabList::SwapPrefabProperties> Rows() {
    std::vector<SwapPrefabList::SwapPrefabProperties> rows;
    // The table is a temporary that lives until the loop ends, which lets the loop refer to its
    // categories and pieces without copying them.
    for (const Category& category : Categories()) {
        for (const auto& [name, extras] : category.pieces) {
            // The values are matched to the row's fields by position, so this order has to follow
            // the fields of `SwapPrefabProperties`. The first two are both names, and swapping
            // them could go unnoticed by the compiler.
            rows.push_back({name, category.name, extras.names, extras.labels, extras.positions, extras.rotations});
        }
    }
    return rows;
}

} // namespace

std::span<const SwapPrefabList::SwapPrefabProperties> SwapPrefabList::swapPrefabProperties() {
    // Built once, on the first call, and never changed after it, so the rows do not move in
    // memory. Components rely on this, because they keep spans into the rows long after the call
    // that found them.
    static const std::vector<SwapPrefabProperties> rows = Rows();
    return rows;
}

} // namespace PrefabSwapperLanecrest

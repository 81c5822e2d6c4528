/*
 * Turns a floor plan into the surfaces and solids of a house's walls, floors and ceilings. Each
 * wall of a room becomes a Run, a rectangle on the wall's middle line, measured along the line and
 * in height above the ground. Surfaces are pushed out from that line to one face of the wall by
 * WallSide, while solids take its full thickness. Gaps and holes are read from the plan at the
 * time of the call, so all openings must have been cut by then.
 */
#include "content/street/building/shell.h"

namespace Content {
namespace {

constexpr float DadoHeight = 1.05f;
constexpr Finish Ceiling{Surface::Plaster, 0xb8b4a8};
constexpr Finish Plinth{Surface::Concrete, 0xa8a49c};

/// A stretch of wall, one storey high.
struct Run {
    // This is the middle of the wall, so two rooms that share a wall have equal lines.
    WallLine line;
    /// Which wall it is of the rooms behind it.
    Wall wall = Wall::South;
    int storey = 0;
    // X runs along the line and Y is the height, from this storey's floor level to the next one's.
    Area area;
};

Run RunOf(const RoomPlan& room, Wall wall) {
    const WallLine line = WallLine::Of(room.area, wall);
    const Area area{{room.area.min[line.axis], FloorLevel(room.storey)},
                    {room.area.max[line.axis], FloorLevel(room.storey + 1)}};
    return {line, wall, room.storey, area};
}

std::vector<Area> GapsIn(const FloorPlan& plan, const WallLine& line) {
    std::vector<Area> areas;
    for (const Gap& gap : plan.gaps) {
        // Lines are compared exactly, so a gap is found only if it was made from the same wall
        // line.
        if (gap.line == line) {
            areas.push_back(gap.area);
        }
    }
    return areas;
}

/// Makes one of runs that touch or overlap on one line, if `areAlike` says so.
// NOLINTNEXTLINE(performance-unnecessary-value-param): it is sorted.
std::vector<Run> Joined(std::vector<Run> runs, const auto& areAlike) {
    // The merging below makes one pass and relies on this order: a run can only extend one that
    // starts no later than itself.
    std::ranges::stable_sort(runs, {}, [](const Run& run) { return run.area.min.x; });
    std::vector<Run> joined;
    for (const Run& run : runs) {
        const auto before = std::ranges::find_if(joined, [&](const Run& other) {
            return other.line == run.line && other.storey == run.storey && other.area.max.x >= run.area.min.x &&
                   areAlike(other, run);
        });
        if (before == joined.end()) {
            joined.push_back(run);
        } else {
            // A run may end inside the one before it, hence the maximum. Runs of 0 to 4, 3 to 6
            // and 8 to 9 become 0 to 6 and 8 to 9. The joined run keeps the `wall` of its first
            // part.
            before->area.max.x = std::max(before->area.max.x, run.area.max.x);
        }
    }
    return joined;
}

/// One side of a wall, with its doorways and windows left out.
class WallSide {
public:
    // `facing` picks the side: inwards for a room's lining, outwards for the cladding. The gaps
    // are collected here once, and later cuts in the plan do not reach this object.
    WallSide(const FloorPlan& plan, const WallLine& middle, const Vec3& facing)
        : line(middle), outwards(facing), gaps(GapsIn(plan, middle)) {}

    Shape Covering(const Area& area) const {
        Shape shape;
        for (const Area& cell : Cells(area, gaps)) {
            shape += Face({At(cell.min), At({cell.max.x, cell.min.y}), At(cell.max), At({cell.min.x, cell.max.y})},
                          outwards);
        }
        return shape;
    }

    /// A board that stands `depth` proud of the wall.
    Shape Board(const Area& area, float depth) const {
        const Vec3 proud = outwards * depth;
        Shape shape = Covering(area).At(proud);
        for (const Area& cell : Cells(area, gaps)) {
            const Vec3 left = At({cell.min.x, cell.max.y});
            const Vec3 right = At(cell.max);
            // This closes the top, between the wall and the front of the board. The underside and
            // the ends get no face.
            shape += Face({left, right, right + proud, left + proud}, Axis::Up);
        }
        return shape;
    }

private:
    // Half a wall from the middle line is the visible surface.
    Vec3 At(const Vec2& onWall) const { return line.Point(onWall) + outwards * HalfWall; }

    WallLine line;
    Vec3 outwards;
    std::vector<Area> gaps;
};

/// The part of a run between two heights above its floor, and between the walls at its ends.
Area Band(const Run& run, float bottom, float top) {
    // A run reaches to the middle of the walls that cross its ends, so half a wall comes off at
    // both to stop at their inner faces.
    return {run.area.min + Vec2(HalfWall, bottom), {run.area.max.x - HalfWall, run.area.min.y + top}};
}

/// The stretches of the rooms' walls that have no room on their other side.
std::vector<Run> OutsideRuns(const FloorPlan& plan) {
    std::vector<Run> runs;
    for (const RoomPlan& room : plan.rooms) {
        for (const Wall wall : AllWalls) {
            const Run whole = RunOf(room, wall);
            std::vector<Area> shared;
            for (const RoomPlan& other : plan.rooms) {
                // The opposite wall is two further on, which relies on AllWalls going round the
                // house in order.
                const Run facing = RunOf(other, AllWalls.at((static_cast<std::size_t>(wall) + 2) % AllWalls.size()));
                if (facing.line == whole.line) {
                    shared.push_back(facing.area);
                }
            }
            // The areas include heights, so a neighbour on another storey takes nothing away. A
            // wall from 0 to 6 with a neighbour from 0 to 4 keeps 4 to 6.
            for (const Area& area : Strips(whole.area, shared)) {
                runs.push_back({whole.line, wall, room.storey, area});
            }
        }
    }
    // Runs on one line that face opposite ways must stay apart, since the cladding takes its
    // direction from `wall`.
    return Joined(runs, [](const Run& a, const Run& b) { return a.wall == b.wall; });
}

/// How far the outside of a run reaches past one of its ends: round an outer corner, or short of an inner one.
float Overrun(const FloorPlan& plan, const Run& run, float beyondEnd) {
    // The probe lies on the outer face, half a wall past the end. A room there means that another
    // wall comes forward at an inner corner, and the cladding has to stop at its face.
    const Vec3 probe = run.line.Point({beyondEnd, 0}) - Inwards(run.wall) * HalfWall;
    return plan.HasRoomAt(OnPlan(probe), run.storey) ? -HalfWall : HalfWall;
}

Shape Downpipe(const Run& run, float along) {
    constexpr float Radius = 0.045f;
    // On the ground floor the pipe goes down past the plinth to the ground; on upper storeys it
    // starts at floor level, where the pipe below ends.
    const Vec3 foot = run.line.Point({along, run.storey == 0 ? 0 : run.area.min.y});
    return Tube({foot, {foot.x, run.area.max.y, foot.z}}, {.radius = Radius, .sides = 4})
        .At(-Inwards(run.wall) * (HalfWall + Radius));
}

void CladWall(Model& cladding, const FloorPlan& plan, const Run& run) {
    constexpr float CornerBoard = 0.12f;
    constexpr float Proud = 0.02f;
    const WallSide side(plan, run.line, -Inwards(run.wall));
    const float start = run.area.min.x - Overrun(plan, run, run.area.min.x - HalfWall);
    const float end = run.area.max.x + Overrun(plan, run, run.area.max.x + HalfWall);
    const float bottom = run.area.min.y;
    const float top = run.area.max.y;

    const Finish& walls = plan.facade.WallsOf(run.storey);
    cladding.Add(walls, side.Covering({{start, bottom}, {end, top}}));
    if (walls.surface == Surface::Siding) {
        // Corner boards stand proud of the siding and reach as far past the end, so that those of
        // two walls meet at an outer corner.
        cladding.Add(
            plan.facade.trim,
            side.Covering({{start - Proud, bottom}, {start + CornerBoard, top}}).At(-Inwards(run.wall) * Proud));
        cladding.Add(plan.facade.trim,
                     side.Covering({{end - CornerBoard, bottom}, {end + Proud, top}}).At(-Inwards(run.wall) * Proud));
    }
    // A start before the run's own marks an outer corner. Only walls that run north and south get
    // a pipe, 0.24 from that corner and so clear of the 0.12 board.
    if (run.line.axis == 1 && start < run.area.min.x) {
        cladding.Add(Metal::Galvanised, Downpipe(run, start + 2 * CornerBoard));
    }
    if (run.storey == 0) {
        cladding.Add(Plinth, side.Covering({{start, 0}, {end, bottom}}));
    } else if (plan.facade.upperWalls) {
        // This covers the joint between two wall finishes, 0.08 to either side of the floor level.
        // At 0.03 it stands further out than the corner boards at 0.02.
        cladding.Add(plan.facade.trim, side.Board({{start, bottom - 0.08f}, {end, bottom + 0.08f}}, 1.5f * Proud));
    }
}

void BlockWall(Model& carcass, const FloorPlan& plan, const Run& run) {
    // Inwards can point along a negative axis; the absolute value keeps the minimum of the box
    // below its maximum.
    const Vec3 half = glm::abs(Inwards(run.wall)) * HalfWall;
    // Half a wall more at both ends fills the corners where walls meet, and the ground storey goes
    // down to the ground.
    const Area whole{{run.area.min.x - HalfWall, run.storey == 0 ? 0 : run.area.min.y},
                     {run.area.max.x + HalfWall, run.area.max.y}};
    for (const Area& strip : Strips(whole, GapsIn(plan, run.line))) {
        carcass.Block({run.line.Point(strip.min) - half, run.line.Point(strip.max) + half});
    }
}

void BlockSlab(Model& carcass, const Area& area, std::span<const Area> holes, int storey, Footing footing) {
    // The floor level is the top of the slab, and its thickness goes down from there.
    const float top = FloorLevel(storey);
    for (const Area& strip : Strips(area, holes)) {
        carcass.Block(strip.Between(top - SlabThickness, top), Blocks::Everything, footing);
    }
}

} // namespace

Model Lining(const FloorPlan& plan, const RoomPlan& room, const Decor& decor) {
    Model lining;
    for (const Wall wall : AllWalls) {
        const Run run = RunOf(room, wall);
        const WallSide side(plan, run.line, Inwards(wall));
        // With a dado the upper finish starts where the dado ends, so the two do not overlap.
        lining.Add(decor.walls, side.Covering(Band(run, decor.dado ? DadoHeight : 0, CeilingHeight)));
        if (decor.dado) {
            lining.Add(*decor.dado, side.Covering(Band(run, 0, DadoHeight)));
        }
    }
    const Area inside = room.area.Padded(-HalfWall);
    for (const Area& cell : Cells(inside, room.floorHoles)) {
        lining.Add(decor.floor, LevelFace(cell, FloorLevel(room.storey)));
    }
    for (const Area& cell : Cells(inside, room.ceilingHoles)) {
        lining.Add(Ceiling, LevelFace(cell, FloorLevel(room.storey) + CeilingHeight, Axis::Down));
    }
    return lining;
}

Model Mouldings(const FloorPlan& plan, const RoomPlan& room, const Decor& decor) {
    Shape boards;
    for (const Wall wall : AllWalls) {
        const Run run = RunOf(room, wall);
        const WallSide side(plan, run.line, Inwards(wall));
        // Doorways are cut from the floor and interrupt the skirting, while a window with a sill
        // of 0.9 does not. The dado rail, from 1.02 to 1.08, breaks at such a window but runs on
        // beneath one with a sill of 1.3.
        boards += side.Board(Band(run, 0, 0.13f), 0.02f);
        if (decor.dado) {
            boards += side.Board(Band(run, DadoHeight - 0.03f, DadoHeight + 0.03f), 0.015f);
        }
    }
    return Model().Add(decor.trim, boards.CrossGrained());
}

Model Cladding(const FloorPlan& plan) {
    Model cladding;
    for (const Run& run : OutsideRuns(plan)) {
        CladWall(cladding, plan, run);
    }
    return cladding;
}

Model Carcass(const FloorPlan& plan) {
    Model carcass;
    std::vector<Run> runs;
    for (const RoomPlan& room : plan.rooms) {
        for (const Wall wall : AllWalls) {
            runs.push_back(RunOf(room, wall));
        }
        BlockSlab(carcass, room.area, room.floorHoles, room.storey,
                  room.decor ? FootingOf(room.decor->floor.surface) : Footing::Wood);
        // A room without decor is not furnished for entry, so it is filled from floor to ceiling.
        if (!room.decor) {
            carcass.Block(room.area.Between(FloorLevel(room.storey), FloorLevel(room.storey) + CeilingHeight));
        }
        // A room above brings its own floor slab, with its holes. Without one, this slab closes
        // the top.
        if (!plan.HasRoomAt(room.area.Centre(), room.storey + 1)) {
            BlockSlab(carcass, room.area, {}, room.storey + 1, Footing::Wood);
        }
    }
    // Here it does not matter which way a run faces: the two sides of a shared wall become one
    // solid.
    for (const Run& run : Joined(runs, [](const Run&, const Run&) { return true; })) {
        BlockWall(carcass, plan, run);
    }
    return carcass;
}

} // namespace Content

/*
 * Lays out the grounds around the house in the house's own coordinates, with x running east, z
 * running north and the front wall at z = 0. One Plot built from the house's transform serves both
 * halves, the front down to the pavement and the yard behind. Besides placing things, both halves
 * fill lists in site.places and mark named spots, and the yard also adds the pool's pit.
 */
#include "content/street/furniture/lamps.h"
#include "content/street/homes/homes.h"
#include "content/street/homes/our_rooms.h"
#include "content/street/land/landscaping.h"
#include "content/street/outdoors/garden.h"
#include "content/street/outdoors/plants.h"
#include "content/street/outdoors/roadside.h"

namespace Content {
namespace {

// The house and garage take up x from 0 to 18.2, which leaves 7 of garden to the west and 5.8 to
// the east.
constexpr float WestEdge = -7;
constexpr float EastEdge = 24;
constexpr float BackEdge = 29;

void LayOutFront(Site& site, const Plot& plot) {
    // Comes to -9.4, which is 0.6 inside the pavement edge at -10.
    constexpr float FenceLine = 0.6f - FrontGarden;
    // Centred on x = 6.8, where the front door is, and ends 0.3 short of the porch, which is 2
    // deep. Moving the entrance means moving this path and the fence gap from 5.7 to 7.9.
    plot.Pave({{6.1f, -FrontGarden}, {7.5f, -2.3f}}, Surface::Paving);
    plot.Pave({{12.4f, -FrontGarden}, {17.6f, -1.4f}}, Surface::Concrete);
    plot.Line(PicketFence, {{WestEdge, 4}, {WestEdge, FenceLine}, {5.7f, FenceLine}});
    plot.Line(PicketFence, {{7.9f, FenceLine}, {11.2f, FenceLine}});
    // The opening from 11.2 to 18.6 leaves room for the drive, which runs from 12.4 to 17.6.
    plot.Line(LowHedge, {{18.6f, FenceLine}, {EastEdge, FenceLine}, {EastEdge, -1}});

    site.Put(Mailbox(), plot.At(8.4f, FenceLine - 0.35f, 180), &StreetProps::mailbox);
    site.Put(Bin(), plot.At(11.8f, FenceLine + 0.2f, 180), &StreetProps::bin);
    site.Put(HidingHedge(), plot.At(-2.6f, -5.2f, 75), &StreetProps::hidingSpots);

    plot.PlantWatchingTree(BareTree, -4.5f, -1.5f);
    plot.PlantWatchingTree(LeafyTree, 21.5f, -3.5f);
    // These x values keep the bushes off the porch, which spans 5 to 8.6, and off the drive.
    for (const float x : {0.6f, 4.1f, 9.7f, 11.2f}) {
        plot.Plant(Bush, x, -0.95f);
    }
    plot.Strew(Weeds, {{WestEdge, FenceLine}, {5.5f, FenceLine + 0.6f}}, 24);
    plot.Put(Gnome(), 4.6f, -3, 160);
    plot.Put(Tricycle(), 9.6f, -5.5f, 130);

    site.places.trash.push_back(plot.At(19.2f, 1).position);
    site.places.trash.push_back(plot.At(2.4f, -2.4f).position);
    site.Mark("our house", plot.At(-1, -15.5f), On(plot.At(8, 0), 1.8f));
    site.Mark("porch", plot.At(5.4f, -6.5f), On(plot.At(7.2f, 0), 0.8f));
    site.Mark("mailbox", plot.At(6.5f, -11.6f), plot.At(11, -8));
    site.Mark("hedge", plot.At(2.5f, -4), plot.At(-2.6f, -5.2f));
}

void LayOutYard(Site& site, const Plot& plot) {
    // Both sides and the gap in the back fence stay open, so that the yard is never a trap.
    plot.Line(BoardFence, {{WestEdge, 4}, {WestEdge, BackEdge}, {3, BackEdge}});
    // Starts at 5.4 where the other run stopped at 3, which makes the gap 2.4 wide.
    plot.Line(BoardFence, {{5.4f, BackEdge}, {EastEdge, BackEdge}, {EastEdge, 4}});
    // Centred on x = 3.2 like the stoop behind the living room, then turns east towards the pool.
    plot.Pave({{2.6f, 14.6f}, {3.8f, 20.6f}}, Surface::Paving);
    plot.Pave({{2.6f, 20.6f}, {7.3f, 21.8f}}, Surface::Paving);

    const Transform pool = plot.At(12, 21);
    site.Put(Pool(), pool, &StreetProps::pool);
    // Shares the pool's transform, so that the pit moves with the water.
    site.pits.push_back(Bounds::Around(pool.position, PoolSize));
    site.Put(Shed(), plot.At(-4, 26, 150), &StreetProps::hidingSpots);
    site.Put(Roundabout(), plot.At(-2.4f, 18.5f), &StreetProps::roundabout);
    site.Put(Item(ItemKind::BigBomb), plot.At(-1.2f, 27.4f, 30), &StreetProps::bigBomb);
    plot.Put(Dimmed(GardenLamp(), 0.7f), 6.6f, 24.4f);
    plot.Put(Dimmed(GardenLamp(), 0.5f), 17.6f, 17.4f);
    plot.Put(Dimmed(GardenLamp(), 0.3f), -6, 22.6f);

    plot.Put(PatioSet(), 8.4f, 14.4f, 10);
    plot.Put(Barbecue(), -0.6f, 13.4f);
    plot.Put(Kennel(), 22.6f, 9, -100);
    plot.Put(Lounger(), 18.2f, 20.4f, -85);
    plot.Put(Lounger(), 18.3f, 22, -100);
    plot.Put(WashingLine(), 18.5f, 12.5f, 15);
    plot.Put(SwingSet(), 11, 27);
    plot.Put(Woodpile(), -0.45f, 5.5f, 90);
    plot.PlantWatchingTree(BareTree, 21, 26);
    plot.PlantWatchingTree(LeafyTree, -4.8f, 12);
    plot.Strew(Bush, {{14, 27.6f}, {20, 28.2f}}, 4);
    plot.Strew(Weeds, {{WestEdge, BackEdge - 1.2f}, {EastEdge, BackEdge}}, 50);

    site.places.trash.push_back(plot.At(0.6f, 25.5f).position);
    site.places.trash.push_back(plot.At(15.4f, 8.4f).position);
    // The middle of the gap in the back fence, (3 + 5.4) / 2 = 4.2. Move it if the gap moves.
    site.places.haunts.push_back({plot.At(4.2f, BackEdge).position});
    site.Mark("yard", plot.At(19.5f, 25), On(plot.At(6, 12), 0.6f));
    site.Mark("pool", plot.At(5.5f, 17.5f), On(pool, -1));
    site.Mark("shed", plot.At(1, 21), plot.At(-4, 25));
    site.Mark("roundabout", plot.At(1.5f, 15.8f), On(plot.At(-2.4f, 19.5f), -0.5f));
}

} // namespace

// Expects the same transform as the house, since paths and fence gaps are matched to its doors by
// number.
void LayOutOurGarden(Site& site, const Transform& at) {
    const Plot plot(site, at);
    LayOutFront(site, plot);
    LayOutYard(site, plot);
}

} // namespace Content

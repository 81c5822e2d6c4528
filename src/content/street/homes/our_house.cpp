/*
 * Assembles the player's house from a shared grid of wall lines, one rectangle per room and a
 * decor for each. Rooms are added to the House and handed to the functions that furnish them, then
 * come the entrance, garage door, stoops, lanterns and roofs, and Raise follows once the house has
 * been given all its parts. The garden is laid out last from the same transform. Along the way the
 * player's waking place and the porch light are stored in site.places.
 */
#include "content/street/building/porch.h"
#include "content/street/furniture/lamps.h"
#include "content/street/homes/homes.h"
#include "content/street/homes/our_rooms.h"

//   ground floor                            upstairs
//   +--------+-----------+                  +---------+-----+------+
//   | living | kitchen   |                  | bedroom |     | bath |
//   |        +-----+-----+--------+         +---------+land-+------+
//   +--------+     |laun.|        |         |         | ing |      |
//   | dining | hall+-----+ garage |         | spare   |     |      |
//   |        |     | WC  |        |         |         |     |      |
//   +--------+-----+-----+--------+         +---------+-----+------+

namespace Content {
namespace {

using enum Wall;

// Wall lines in metres-like house units from the south-west corner, x east and z north.
// Neighbouring rooms use the same line, so moving one keeps them touching, but doors placed along
// the walls have to be checked again.
constexpr float HallWest = 5.6f;
constexpr float HallEast = 9.2f;
constexpr float Width = 11.8f;
constexpr float GarageEast = 18.2f;
constexpr float HallNorth = 7.4f;
constexpr float Depth = 12;

constexpr Facade Outside{.walls = {Surface::Siding, 0xd8dcd8}, .shutters = Finish(Surface::Siding, 0x34484c)};

constexpr Finish Boards{Surface::Floorboards};
// Walls come first, then the floor, then an optional third finish. GarageDecor passes an empty
// third one only to reach the fourth.
constexpr Decor HallDecor{{Surface::StripedPaper, 0xc8bc94}, Boards, Finish(Surface::Panelling)};
constexpr Decor DiningDecor{{Surface::DamaskPaper, 0xb07868}, Boards};
constexpr Decor LivingDecor{{Surface::DiamondPaper, 0xbcc098}, Boards};
constexpr Decor KitchenDecor{{Surface::Plaster, 0xd8cc94}, {Surface::Linoleum}};
constexpr Decor ToiletDecor{{Surface::FloralPaper, 0xd8b8b0}, {Surface::Linoleum}, Finish(Surface::Tile, 0xe0c4bc)};
constexpr Decor LaundryDecor{{Surface::Plaster, 0xa8bcb4}, {Surface::Tile, 0x9c7c68}};
constexpr Decor GarageDecor{{Surface::Brick, 0xb8b8b8}, {Surface::Concrete}, {}, Wood::Weathered};
constexpr Decor LandingDecor{{Surface::StripedPaper, 0xc8bc94}, Boards};
constexpr Decor BedroomDecor{{Surface::StripedPaper, 0x9cb0c4}, {Surface::Carpet, 0x8c8478}};
constexpr Decor SpareDecor{{Surface::FloralPaper, 0xc8c0a8}, Boards.Shaded(0.8f)};
constexpr Decor BathroomDecor{{Surface::Plaster, 0xc4d0c8}, {Surface::Tile, 0xc8ccc4}, Finish(Surface::Tile, 0x8cbcb0)};

} // namespace

void LayOutOurHouse(Site& site, const Transform& at) {
    House house(site, at, Outside);

    // Hall, living room and garage are kept by name because the stairs, entrance, garage door,
    // stoops, lanterns and chimney are placed from them further down.
    const Room hall = house.AddRoom({{HallWest, 0}, {HallEast, HallNorth}}, HallDecor);
    const Room living = house.AddRoom({{0, 4.2f}, {HallWest, Depth}}, LivingDecor);
    const Room garage = house.AddRoom({{Width, 0}, {GarageEast, HallNorth}}, GarageDecor);
    FurnishHall(hall);
    FurnishLivingRoom(living);
    FurnishGarage(garage);
    FurnishDiningRoom(house.AddRoom({{0, 0}, {HallWest, 4.2f}}, DiningDecor));
    FurnishKitchen(house.AddRoom({{HallWest, HallNorth}, {Width, Depth}}, KitchenDecor));
    FurnishToilet(house.AddRoom({{HallEast, 0}, {Width, 2.6f}}, ToiletDecor));
    FurnishLaundry(house.AddRoom({{HallEast, 2.6f}, {Width, HallNorth}}, LaundryDecor));

    // The last argument is the storey. The landing runs the full depth of 12, over the hall and
    // part of the kitchen.
    const Room landing = house.AddRoom({{HallWest, 0}, {HallEast, Depth}}, LandingDecor, 1);
    // Needs both rooms, so it has to wait until the landing has been added.
    hall.Staircase(-1.5f, landing, {Surface::Carpet, 0x843438});
    FurnishLanding(landing);
    site.places.spawn = FurnishBedroom(house.AddRoom({{0, 6.8f}, {HallWest, Depth}}, BedroomDecor, 1));
    FurnishSpareRoom(house.AddRoom({{0, 0}, {HallWest, 6.8f}}, SpareDecor, 1));
    FurnishBathroom(house.AddRoom({{HallEast, HallNorth}, {Width, Depth}}, BathroomDecor, 1));
    // No door leads to the room behind this window, yet its light is on.
    house.AddClosedPart({{HallEast, 0}, {Width, HallNorth}}, 1).Window(South, 0, LitWindow);

    // The hall's middle is at x = 7.4, so -0.6 puts the door at 6.8, in line with the garden path.
    site.places.porchLight =
        house
            .AddEntrance(hall, {.along = -0.6f, .number = 6, .paint = Painted::Red, .porch = {3.6f, 2}},
                         &StreetProps::leaves)
            .lantern;
    house.AddGarageDoor(garage, 4.6f, Painted::White);
    // Centred at x = 2.8 + 0.4 = 3.2 and 4.6 wide, so it reaches from 0.9 to 5.5 and takes in the
    // sliding door at 3.4.
    site.Put(Stoop({4.6f, 2.2f}, Finish(Surface::Decking)), living.Outside(North, 0.4f));
    site.Put(Dimmed(PorchLantern(), 0.4f), On(living.Outside(North, 2.2f), FloorLevel(0)));
    site.Put(Stoop({1.5f, 1}, Finish(Surface::Concrete)), garage.Outside(North, -2.2f));
    site.Put(Dimmed(PorchLantern(), 0.35f, 0xc8e0d0), On(garage.Outside(North, -1.2f), FloorLevel(0)));

    house.AddRoof({.area = {{0, 0}, {Width, Depth}}, .storeys = 2, .pitch = 0.55f});
    // The garage is a storey lower, and its roof meets the main house on its west side.
    house.AddRoof({.area = {{Width, 0}, {GarageEast, HallNorth}}, .pitch = 0.45f, .abuts = West});
    site.Put(Chimney(9.2f), living.Outside(West, 0.5f, 0.35f));
    // Half of Depth is the middle of the main roof from front to back.
    site.Put(Aerial(), house.At({8, 9.4f, Depth / 2}, 30), SeenAcrossTheRoad);
    house.Raise();

    LayOutOurGarden(site, at);
}

} // namespace Content

/*
 * Casts the neighbours: builds a controller for each house, stages who answers its door, and lists
 * who is about on which night. Casting's constructor adds the houses in the order of the
 * entrances, so a Home's number is the index into entrances, households and controllers alike.
 * AddNight then turns an appearance either into an answer at the door or into a talker, who is
 * made once and reused. SetUpNeighbours needs the main camera to exist, and has to run before
 * SetUpNight copies the housesManager it sets.
 */
#include "content/interface/conversation_box.h"
#include "content/interface/marker.h"
#include "content/scenes/gameplay/doors.h"
#include "content/scenes/gameplay/neighbour_nights.h"
#include "content/scenes/gameplay/stage.h"
#include "content/sounds/sources.h"
#include "engine/physics/collider.h"
#include "game/neighbours/house_npc.h"
#include "game/neighbours/houses_manager.h"
#include "game/neighbours/npc_door_controller.h"
#include "game/neighbours/standing_npc.h"

#include <map>

namespace Content {

using namespace Hollenby;

namespace {

/// Farther away than this, nobody can see a neighbour breathe.
constexpr float AnimatedRange = 35;
/// Whoever answers comes this far out of the doorway: nearer to the caller than is polite.
constexpr float Overstep = 0.15f;

// Every spot other than Sitting and Lying counts as standing, the ruin included. Include and
// AddTalker both ask here, so a neighbour's component and the list he is put in agree.
Stance StanceAt(Spot spot) {
    if (spot == Spot::Sitting) {
        return Stance::Sitting;
    }
    return spot == Spot::Lying ? Stance::Lying : Stance::Standing;
}

/// Puts the neighbours into the street, each one once however many nights he appears on.
class Casting {
public:
    explicit Casting(const Stage& gameplay) : stage(gameplay) {
        for (std::size_t house = 0; house < stage.props.entrances.size(); ++house) {
            AddHouse(static_cast<Home>(house));
        }
    }

    void AddNight(int night, bool isEvil) {
        HousesManager::NightConfig& config = manager.nightConfigs.emplace_back();
        config.nightNumber = night;
        for (const Appearance& appearance : AppearancesOn(night, isEvil)) {
            const int house = static_cast<int>(appearance.home);
            auto data = std::ranges::find(config.houses, house, &HouseNightData::houseIndex);
            if (data == config.houses.end()) {
                // The iterator is taken from insert because the old one may no longer be valid.
                // Two appearances in house 3 on one night share a single entry, and a house
                // without appearances gets none.
                data = config.houses.insert(data, {.houseIndex = house});
            }
            Include(appearance, *data);
        }
    }

    HousesManager& Manager() const { return manager; }

private:
    const Household& PlacesOf(Home home) const { return stage.props.places.households.at(static_cast<int>(home)); }
    HouseController& HouseOf(Home home) const { return *manager.houseControllers.at(static_cast<int>(home)); }

    void AddHouse(Home home) {
        auto& house = manager.Object().AddChild(PlacesOf(home).name).Add<HouseController>();
        // Must come before StageAnswer, which finds this house through HouseOf: with the
        // controller not yet in the list, the lookup would fail.
        manager.houseControllers.emplace_back(house);

        const Leaf& entrance = stage.props.entrances.at(static_cast<int>(home));
        Lanecrest::SimpleOpenClose& leaf = AnimateLeaf(entrance, stage.sounds.doors.entrance);
        leaf.isLocked = true;
        leaf.isEntranceDoor = true;

        house.doorController = entrance.object->Add<NPCDoorController>();
        house.doorController->knockSource = AddPlacedSource(*entrance.object);
        house.doorController->knockSounds = stage.sounds.neighbours.knocks;
        StageAnswer(*house.doorController, home);
    }

    void StageAnswer(NPCDoorController& door, Home home) const {
        const Household& places = PlacesOf(home);
        GameObject& house = HouseOf(home).Object();
        // The offset stands on the right of the product, so it follows the doorway's own forward:
        // where that points along world X, he stands 0.15 further along X.
        const Transform tooClose = places.inDoorway * Transform{Axis::Forward * Overstep};
        door.npcStartPos = house.AddChild("Behind the Door", places.behindDoor);
        door.npcEndPos = house.AddChild("In the Doorway", tooClose);
        door.playerStandPos = house.AddChild("Caller", places.caller);
        door.jumpscareSource = house.Add<AudioSource>();
        door.jumpscareSource->clip = stage.sounds.neighbours.answer;

        GameObject& householder = house.AddChild("Householder", tooClose);
        const NeighbourBody body = AddBody(householder, HouseholderOf(home), Stance::Standing);
        door.doorNpcObject = householder;
        // The player is left looking at the very place where the face will be.
        door.playerLookAt = house.AddChild("Face", {body.face->Position()});
        door.locatorObject = AddMarker(*door.playerLookAt, Icon::Speech, Ink::White);
        // Has to come last. He is created in the doorway so that his face can be measured there,
        // and the Face object is a child of the house, so it stays put when he is moved back. Only
        // his position changes; he keeps the rotation of the doorway.
        householder.SetPosition(places.behindDoor.position);
    }

    void Include(const Appearance& appearance, HouseNightData& data) {
        if (appearance.spot == Spot::AtTheDoor) {
            // The householder from StageAnswer does the talking, so no body is added. A second
            // answer for the same house and night would replace the first conversation.
            data.canAnswer = true;
            data.doorConversation = appearance.conversation;
            return;
        }
        // A conversation not met before yields an empty Ref, which is then filled. Later nights
        // get the same object back, placed as on the first, so a conversation must keep its
        // person, home and spot throughout.
        Ref<GameObject>& neighbour = byConversation[appearance.conversation];
        if (!neighbour) {
            neighbour = AddTalker(appearance);
        }
        const bool isStanding = StanceAt(appearance.spot) == Stance::Standing;
        (isStanding ? data.activeStandingNpcs : data.activeHouseNpcs).push_back(neighbour);
    }

    GameObject& AddTalker(const Appearance& appearance) const {
        HouseController& house = HouseOf(appearance.home);
        const Stance stance = StanceAt(appearance.spot);
        GameObject& object = house.Object().AddChild(std::string(appearance.conversation), PlaceOf(appearance));
        object.layer = Layer::Interaction;
        object.Add<BoxCollider>(AddBody(object, appearance.person, stance).bounds);

        if (stance == Stance::Standing) {
            house.standingNpcs.emplace_back(object.Add<StandingNPC>())->conversationName = object.name;
        } else {
            HouseNPC& neighbour = *house.houseNpcs.emplace_back(object.Add<HouseNPC>());
            neighbour.conversationName = object.name;
            neighbour.startingPosition =
                stance == Stance::Sitting ? HouseNPCPosition::Sitting : HouseNPCPosition::LayingAgainstWall;
        }
        return object;
    }

    /// Away until a night calls for him. Whoever stands never takes his eyes off the player.
    NeighbourBody AddBody(GameObject& object, Person person, Stance stance) const {
        object.SetActive(false);
        NeighbourBody body = stage.characters.AddNeighbour(object, person, stance);
        body.animator->visibleRange = AnimatedRange;
        if (stance == Stance::Standing) {
            body.look->objectToFollow = eyes;
        }
        return body;
    }

    Transform PlaceOf(const Appearance& appearance) const {
        const Household& places = PlacesOf(appearance.home);
        switch (appearance.spot) {
        case Spot::Sitting:
            return places.sitting;
        case Spot::Lying:
            return places.lying;
        // The ruin is a place of the street and not of a household, yet AddTalker still registers
        // him with the controller of his own home.
        case Spot::AtTheRuin: {
            const Place& ruin = stage.props.places.Named("ruin");
            return {ruin.position, LookRotation(Flat(ruin.position - ruin.lookAt))};
        }
        default:
            return places.standing;
        }
    }

    const Stage& stage;
    // Members are initialised in the order of declaration, so stage has to stay above those that
    // use it.
    HousesManager& manager = stage.AddManager<HousesManager>("Neighbours");
    GameObject* eyes = stage.scene.FindTagged(Tag::MainCamera);
    std::map<std::string_view, Ref<GameObject>> byConversation;
};

} // namespace

void SetUpNeighbours(const Stage& stage) {
    Casting casting(stage);
    const std::vector<int> evilNights = EvilNights();
    for (int night = 1; night <= LastNightWithNeighbours; ++night) {
        // The search needs ascending nights, which EvilNights yields because its gaps are all
        // positive.
        casting.AddNight(night, std::ranges::binary_search(evilNights, night));
    }
    stage.gameManager.housesManager = casting.Manager();
    AddConversationBox(stage.hud.panels);
}

} // namespace Content

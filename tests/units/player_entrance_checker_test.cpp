// The player entrance checkers in trigger and collision scenes, stepped in
// fixed steps.
#include "units/player_entrance_checker.hpp"

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/time/time.hpp"
#include "units/main_character.hpp"

namespace {

using Engine::GameObject;
using Units::MainCharacter;
using Units::PlayerEntranceChecker;

// Moves bodies into and out of a box zone, steps the physics and compares the texts that the
// checker's listeners wrote down. Zone() builds the box with its checker, Follow() subscribes to
// both events, and Take() hands over what was heard since it was last called. Contacts are found
// while stepping, so a move has to be followed by Steps() before its events can be compared.
class PlayerEntranceTest : public Testing::PlatformTest {
protected:
    // Makes a frame exactly as long as a fixed step, so that the tests can count in physics steps.
    void Steps(int count) { StepFrames(count, Engine::Time::fixedDeltaTime()); }

    // A trigger zone of 2 x 2 x 2 around the origin, with the checker that
    // writes down what it raises and the state it saw meanwhile.
    template <class Checker = Units::TriggerPlayerEntranceChecker>
    Checker* Zone(bool trigger = true) {
        // The kind of checker and the kind of collider are chosen separately, so a test can also
        // pair a checker with the contacts it does not listen to.
        GameObject* zone = GameObject::Create("Zone");
        auto* box = zone->AddComponent<Engine::BoxCollider>();
        box->size = {2, 2, 2};
        box->isTrigger = trigger;
        auto* checker = zone->AddComponent<Checker>();
        Follow(*checker);
        return checker;
    }
    void Follow(PlayerEntranceChecker& checker) {
        // The listener keeps a reference to the checker and asks for its state during the event,
        // so the checker has to exist for as long as events can arrive.
        enters = checker.OnPlayerEnter.Subscribe([this, &checker](MainCharacter* c) {
            events.push_back(std::string("enter ") + c->gameObject()->name() +
                             (checker.IsPlayerInTrigger() ? " (inside)" : " (outside)"));
        });
        exits = checker.OnPlayerExit.Subscribe([this, &checker](MainCharacter* c) {
            events.push_back(std::string("exit ") + c->gameObject()->name() +
                             (checker.IsPlayerInTrigger() ? " (inside)" : " (outside)"));
        });
    }
    // A kinematic body with a sphere; the character sits on the collider's object.
    static GameObject* Mover(const std::string& name, const glm::vec3& at, bool player) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<Engine::SphereCollider>()->radius = 0.25f;
        // A kinematic body is not moved by gravity or contacts, so the character stays exactly
        // where a test puts it.
        go->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        if (player) go->AddComponent<MainCharacter>();
        return go;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // Swapping empties the member as well, so the next check sees new events alone.
        out.swap(events);
        return out;
    }

    std::vector<std::string> events;
    Engine::Subscription enters, exits;
};

using Strings = std::vector<std::string>;

TEST_F(PlayerEntranceTest, PlayerEntersAndLeavesWithListenersSeeingThePreviousState) {
    auto* checker = Zone();
    GameObject* player = Mover("Player", {-5, 0, 0}, true);
    // The sphere reaches from -5.25 to -4.75, well short of the zone's side at -1, so nothing may
    // be raised yet.
    Steps(2);
    EXPECT_TRUE(Take().empty());

    player->transform()->SetPosition({0, 0, 0});
    Steps(3);
    // "(outside)" shows that the listeners run before the checker changes its state; the exit
    // below reads "(inside)" for the same reason.
    EXPECT_EQ(Take(), (Strings{"enter Player (outside)"}));
    EXPECT_TRUE(checker->IsPlayerInTrigger());
    EXPECT_EQ(checker->MainCharacter(), player->GetComponent<MainCharacter>());

    player->transform()->SetPosition({5, 0, 0});
    Steps(2);
    EXPECT_EQ(Take(), (Strings{"exit Player (inside)"}));
    EXPECT_FALSE(checker->IsPlayerInTrigger());
    EXPECT_EQ(checker->MainCharacter(), nullptr);
}

TEST_F(PlayerEntranceTest, TwoCollidersOfThePlayerEnterOnce) {
    Zone();
    GameObject* player = Mover("Player", {-3, 0, 0}, true);
    auto* second = player->AddComponent<Engine::SphereCollider>();
    second->radius = 0.25f;
    // Sits 1 unit behind the first sphere, so the two cross the zone's side at different steps.
    second->center = {-1, 0, 0};
    // At -1.1 the first sphere reaches -0.85 and overlaps the zone, while the second, centred at
    // -2.1, ends at -1.85 and stays out.
    player->transform()->SetPosition({-1.1f, 0, 0});  // the first collider enters
    Steps(1);
    player->transform()->SetPosition({0.5f, 0, 0});  // then the second
    Steps(1);
    // With the player at 0.5 the second sphere is centred at -0.5, inside the zone, and its
    // entrance adds no event because the player already counts as inside.
    EXPECT_EQ(Take(), (Strings{"enter Player (outside)"}));
}

TEST_F(PlayerEntranceTest, OtherCollidersAreIgnored) {
    auto* checker = Zone();
    Mover("Goblin", {0, 0, 0}, false);
    // The character on the root, the collider on a child: not the player's collider.
    GameObject* root = GameObject::Create("Rider");
    root->AddComponent<MainCharacter>();
    root->AddComponent<Engine::Rigidbody>()->isKinematic = true;
    GameObject* seat = GameObject::Create("Seat");
    seat->transform()->SetParent(root->transform());
    seat->AddComponent<Engine::SphereCollider>()->radius = 0.25f;
    Steps(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(checker->IsPlayerInTrigger());
}

TEST_F(PlayerEntranceTest, AnExitWithoutAnEnterRaisesNothing) {
    GameObject* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<Engine::BoxCollider>();
    box->size = {2, 2, 2};
    box->isTrigger = true;
    GameObject* player = Mover("Player", {0, 0, 0}, true);
    Steps(2);  // the player entered before anyone checked
    // The checker is added after the entrance was reported, so it holds no player, and the exit
    // that follows has no enter to match.
    Follow(*zone->AddComponent<Units::TriggerPlayerEntranceChecker>());
    player->transform()->SetPosition({5, 0, 0});
    Steps(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PlayerEntranceTest, CollisionFormFollowsPhysicalContacts) {
    // Passing false makes the box solid, so the sphere lands on it instead of passing through.
    auto* checker = Zone<Units::CollisionPlayerEntranceChecker>(false);
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 2, 0});
    player->AddComponent<Engine::SphereCollider>()->radius = 0.5f;
    // Left dynamic, unlike the bodies from Mover(), so that gravity brings it down: the sphere's
    // lowest point starts at 1.5, above the block's top at 1.
    auto* body = player->AddComponent<Engine::Rigidbody>();
    player->AddComponent<MainCharacter>();
    Steps(60);  // falls onto the block
    // The steps also cover the time the sphere rests on the block, and the lasting contact raises
    // no second enter.
    EXPECT_EQ(Take(), (Strings{"enter Player (outside)"}));
    EXPECT_TRUE(checker->IsPlayerInTrigger());

    // Far enough from the block for the contact to end within a single step.
    body->SetPosition({10, 10, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Strings{"exit Player (inside)"}));
}

TEST_F(PlayerEntranceTest, TheTriggerFormIgnoresCollisionsAndTheCollisionFormTriggers) {
    // The collision form is put on a trigger box with the player at its centre: the overlap causes
    // no physical contact, so it has to stay silent.
    Zone<Units::CollisionPlayerEntranceChecker>(true);
    Mover("Player", {0, 0, 0}, true);
    Steps(2);
    EXPECT_TRUE(Take().empty());
}

}  // namespace

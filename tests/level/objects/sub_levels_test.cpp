// Sub-levels and teleport points in a running level: the teleport's steps
// from the shop into its cellar and back, where the cellar's record lives,
// the arrival points, the queries, the points' remote records and repair
// switch, failed interactions, content errors, and a scene reload inside
// the teleport's own callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/interaction/character_interaction_component.hpp"
#include "level/level_runtime_fixture.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/objects/sub_levels_level_controller.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/teleports/teleport_point.hpp"
#include "level_objects/teleports/teleport_points_helper.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"

namespace Testing {
namespace {

using Level::SubLevelsLevelController;
using LevelObjects::TeleportPoint;
using LevelObjects::TeleportPointExit;

// A reference, not a copy: what a test sets through it, such as the current location, is what
// later calls read back.
Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }

// Tests build a level in a fixed order: Enter makes it bare, the Make and Add helpers fill it,
// Start runs it, and then come Use and the queries. The savings outlive Enter, which is how an
// arrival key written in the shop reaches the cellar.
class SubLevelsTest : public LevelRuntimeTest {
protected:
    void SetUp() override {
        LevelRuntimeTest::SetUp();
        hero->Add<Behaviour::CharacterInteractionComponent>();
        SetLocation(false, false, {"shop_01"});
        SetLevelRemote("");
        // A location other than Shop to begin with, so that a Shop found after running the shop
        // must have been written by the level and is not left over from here.
        Savings().SetCurrentLocation(WorldMap::LocationType::Hospital);
        Enter("shop_01");
    }
    void TearDown() override {
        // The remote config is changed through static calls and does not go away with the fixture
        // object, so records set by one test are taken out here.
        SetLevelRemote("");
        LevelRuntimeTest::TearDown();
    }
    // The remote settings of shop_01: its teleport records' JSON list ("" for
    // no record).
    static void SetLevelRemote(const std::string& records) {
        // The records go in verbatim, so the argument must be a whole JSON array with its
        // brackets. With "" the infos list itself is empty; there is no shop_01 entry holding an
        // empty list.
        const std::string text =
            records.empty()
                ? std::string(R"({"infos":[]})")
                : R"({"infos":[{"levelLink":{"levelKey":"shop_01"},"teleportPointRemoteInfos":)" + records + "}]}";
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.levels_difficulty = text; });
        // Dropped after the config has changed, so that the next manager is made from the new
        // text. Tests set their records before Start for the same reason.
        Level::LevelRemotesManager::Dispose();
    }

    // A new level of the key, waiting for its objects; the one before goes.
    void Enter(const std::string& key) {
        // The old level goes before the new one is made, so the two are never alive together.
        // Everything made by Place is its child and goes with it.
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
        level = MakeLevel();
        level->levelKey = key;
        // Both pointers led into the level just destroyed. Null makes SubLevels() and Objects()
        // build new controllers at their next call; kept, they would hand out dead components.
        subLevels = nullptr;
        objects = nullptr;
    }
    Engine::GameObject* Place(const std::string& name, glm::vec3 at = {}) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // Being a child of the level gives the object the level's lifetime, and lets a test find
        // it by name through the level's transform.
        object->transform()->SetParent(level->transform());
        object->transform()->SetPosition(at);
        return object;
    }
    Level::LevelObjectsController* Objects() {
        if (objects == nullptr) {
            objects = Place("Objects")->AddComponent<Level::LevelObjectsController>();
            level->levelControllers.emplace_back(objects);
        }
        return objects;
    }
    SubLevelsLevelController* SubLevels(const std::string& parent = "") {
        // The parent counts only in the first call after Enter. Later calls return the same
        // controller and ignore their argument, so a sub-level has to name its parent before any
        // helper calls SubLevels() without one.
        if (subLevels == nullptr) {
            subLevels = Place("SubLevels")->AddComponent<SubLevelsLevelController>();
            subLevels->isSubLevel = !parent.empty();
            subLevels->parentLevelLink.levelKey = parent;
            level->levelControllers.emplace_back(subLevels);
        }
        return subLevels;
    }
    // A point of the objects controller; listed by the sub-levels
    // controller when it has a target.
    TeleportPoint* AddPoint(const std::string& key, const std::string& target = "", const std::string& exit = "") {
        auto* point = Place(key)->AddComponent<TeleportPoint>();
        point->saveKey = key;
        Objects()->teleportPoints.emplace_back(point);
        // Without a target there is no entry, and SubLevels() is not called either. A level built
        // only from such points therefore has no sub-levels controller at all.
        if (!target.empty()) {
            Level::SubLevelTeleportPointsInfo entry;
            entry.targetLevelLink.levelKey = target;
            entry.teleportPoint = point;
            // The exit key names an arrival point of the target level, not of this one: the shop's
            // entry holds "cellar_in", which MakeCellar places.
            entry.teleportPointExit = exit;
            SubLevels()->subLevelTeleportPointsInfos.push_back(entry);
        }
        return point;
    }
    TeleportPointExit* AddExit(const std::string& key, glm::vec3 at) {
        auto* exit = Place(key, at)->AddComponent<TeleportPointExit>();
        exit->saveKey = key;
        SubLevels()->teleportPointExits.emplace_back(exit);
        return exit;
    }
    // The shop with its cellar door and the arrival point by it.
    TeleportPoint* MakeShop() {
        SubLevels();
        AddExit("door_out", {8, 0, 1});
        return AddPoint("tp_cellar", "shop_01_cellar", "cellar_in");
    }
    // The cellar, a sub-level of the shop, with its way back.
    TeleportPoint* MakeCellar() {
        // Has to come first: AddExit below would otherwise create the controller with no parent,
        // and the cellar would be a main level.
        SubLevels("shop_01");
        AddExit("cellar_in", {1, 0, 9});
        return AddPoint("tp_up", "shop_01", "door_out");
    }
    void Use(TeleportPoint* point, bool isSuccess = true) { point->DoAction(&Character(), isSuccess); }
    // Counts over the whole test, since Enter does not clear the event lines. A test with several
    // visits reads the running total.
    int Reloads() const { return static_cast<int>(std::count(events.lines.begin(), events.lines.end(), "reload")); }

    // Plain pointers that own nothing: the level's objects hold the components, and Enter resets
    // both.
    SubLevelsLevelController* subLevels = nullptr;
    Level::LevelObjectsController* objects = nullptr;
};

// ---- the teleport's steps

TEST_F(SubLevelsTest, TheShopLeadsIntoTheCellarAndTheCellarBackToTheDoor) {
    TeleportPoint* down = MakeShop();
    Start();
    Use(down);
    EXPECT_EQ(Reloads(), 1);
    EXPECT_EQ(Savings().CurrentTeleportPointExit(), "cellar_in");
    EXPECT_EQ(Savings().LevelToLoadSaveData().currentGameLevelKey, "shop_01_cellar");
    EXPECT_EQ(Savings().LastLoadedParentLevelKey(), "shop_01");
    EXPECT_EQ(Savings().CurrentLocation(), WorldMap::LocationType::Shop);
    EXPECT_NE(Savings().GetLevelSaveData("shop_01"), nullptr) << "the shop is saved before it is left";

    // The reload is only logged here, so the test plays the scene change itself: it enters the
    // level that the savings now name and builds its objects before Start reads the arrival key.
    Enter("shop_01_cellar");
    TeleportPoint* up = MakeCellar();
    Start();
    EXPECT_EQ(Character().Position(), glm::vec3(1, 0, 9)) << "the player arrives at cellar_in";
    EXPECT_EQ(Savings().CurrentTeleportPointExit(), "") << "the arrival key is read once";
    Saver().Save(false);
    // The cellar's record is an entry of the shop's; its own key holds none.
    EXPECT_EQ(Savings().GetLevelSaveData("shop_01_cellar"), nullptr);
    const auto shop = Savings().GetLevelSaveData("shop_01");
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->subLevelSaveDatas.size(), 1u);
    EXPECT_EQ(shop->subLevelSaveDatas[0].levelKey, "shop_01_cellar");
    EXPECT_NE(shop->subLevelSaveDatas[0].saveData, nullptr);
    EXPECT_NE(Savings().GetPermanentLevelSaveData("shop_01_cellar"), nullptr)
        << "the cellar's permanent part lives under its own key";

    // The shop visit left Shop here. Going back to Hospital makes the check below tell a location
    // left alone from one set to Shop again.
    Savings().SetCurrentLocation(WorldMap::LocationType::Hospital);
    Use(up);
    EXPECT_EQ(Savings().LastLoadedParentLevelKey(), "") << "going back clears the last parent";
    EXPECT_EQ(Savings().CurrentLocation(), WorldMap::LocationType::Hospital) << "a sub-level keeps the location";
    EXPECT_EQ(Savings().LevelToLoadSaveData().currentGameLevelKey, "shop_01");

    Enter("shop_01");
    MakeShop();
    Start();
    EXPECT_EQ(Character().Position(), glm::vec3(8, 0, 1)) << "the player stands at the door's arrival point";
}

TEST_F(SubLevelsTest, APointNoEntryListsDoesNothing) {
    MakeShop();
    // Known to the objects controller, but with no target and so in none of the sub-levels
    // controller's entries.
    TeleportPoint* stray = AddPoint("tp_stray");
    Start();
    // Set after Start, because Start reads the arrival key and clears it. Set earlier, "kept"
    // would be gone before the two calls it is meant to watch.
    Savings().SetCurrentTeleportPointExit("kept");
    SubLevels()->UseTeleport(stray);
    SubLevels()->UseTeleport(nullptr);
    EXPECT_EQ(Reloads(), 0);
    EXPECT_EQ(Savings().CurrentTeleportPointExit(), "kept");
    EXPECT_EQ(Savings().GetLevelSaveData("shop_01"), nullptr) << "nothing is saved";
}

TEST_F(SubLevelsTest, AnArrivalKeyNoExitHasLeavesThePlayerAtTheStart) {
    MakeShop();
    Savings().SetCurrentTeleportPointExit("nowhere");
    Start();
    EXPECT_EQ(Character().Position(), glm::vec3(3, 0, 4));
    // The key is cleared even when no exit matches it, so a wrong key does not carry over into the
    // next level.
    EXPECT_EQ(Savings().CurrentTeleportPointExit(), "");
    EXPECT_EQ(CountLogsContaining("no teleport exit"), 1);
}

TEST_F(SubLevelsTest, ASubLevelNamingNoParentKeepsItsRecordAsANormalLevel) {
    Enter("shop_01_cellar");
    // Set by hand, as the helper raises the flag only together with a parent key. The flag alone
    // does not make a sub-level: the record below lands under the level's own key, where the real
    // cellar's key held nothing.
    SubLevels()->isSubLevel = true;
    Start();
    EXPECT_FALSE(level->IsSubLevel());
    EXPECT_EQ(CountLogsContaining("names no parent level"), 1);
    Saver().Save(false);
    EXPECT_NE(Savings().GetLevelSaveData("shop_01_cellar"), nullptr);
}

// ---- the queries

TEST_F(SubLevelsTest, TheQueriesAnswerFromTheEntries) {
    Enter("shop_01_cellar");
    SubLevels("shop_01");
    AddExit("cellar_in", {1, 0, 9});
    AddExit("cellar_back", {2, 0, 9});
    TeleportPoint* up = AddPoint("tp_up", "shop_01", "door_out");
    TeleportPoint* hatch = AddPoint("tp_hatch", "shop_01", "hatch_out");
    TeleportPoint* deeper = AddPoint("tp_deeper", "hospital_01", "");
    // Switched off, yet the hospital_01 row still expects it in the list: the lookup goes by the
    // entries, not by which points are active.
    deeper->gameObject()->SetActive(false);
    Start();
    SubLevelsLevelController& c = *SubLevels();

    EXPECT_EQ(c.TeleportPointExitsKeys(), (std::vector<std::string>{"cellar_in", "cellar_back"}));
    EXPECT_EQ(c.GetExitTransform("cellar_back"), level->transform()->Find("cellar_back"));
    EXPECT_EQ(c.GetExitTransform("none"), nullptr);
    EXPECT_EQ(c.ParentLevelKey(), "shop_01");
    EXPECT_EQ(c.GetTeleportPointToParentLevel(), (std::vector<TeleportPoint*>{up, hatch}));

    struct Row {
        std::string target;
        std::vector<TeleportPoint*> points;
        std::map<std::string, bool> pointsToSubLevel;
    };
    const std::vector<Row> rows = {
        {"shop_01", {up, hatch}, {{"tp_up", true}, {"tp_hatch", true}}},
        {"hospital_01", {deeper}, {{"tp_deeper", false}}},
        {"player_base", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        // Starts with a point already in it, so a query that only appended would fail: hospital_01
        // would give up and deeper instead of deeper alone, and player_base would give up instead
        // of nothing.
        std::vector<TeleportPoint*> found = {up};
        EXPECT_EQ(c.HasTeleportPointsToLevel(row.target, found), !row.points.empty());
        EXPECT_EQ(found, row.points) << "a new list each time";
        EXPECT_EQ(c.GetPointsToSubLevel(row.target), row.pointsToSubLevel);
    }

    Enter("shop_01");
    MakeShop();
    Start();
    EXPECT_TRUE(SubLevels()->GetTeleportPointToParentLevel().empty()) << "a main level has no parent";
}

// ---- the points

TEST_F(SubLevelsTest, ALevelWithoutTheControllerShowsNoPoint) {
    TeleportPoint* point = AddPoint("tp_cellar");
    Start();
    EXPECT_FALSE(point->gameObject()->activeSelf());
    EXPECT_TRUE(Objects()->GetTeleportPointsHelper()->ActiveTeleportPoints().empty());
}

TEST_F(SubLevelsTest, ARemoteRecordSwitchesItsPointAndOthersKeepTheirAuthoredState) {
    SetLevelRemote(R"([{"id":"tp_cellar","isActive":false},{"id":"tp_attic","isActive":true}])");
    TeleportPoint* cellar = MakeShop();
    TeleportPoint* attic = AddPoint("tp_attic", "shop_01_cellar", "cellar_in");
    // Authored off while its record says on, the reverse of the cellar door. With tp_shed, which
    // has no record, the three cover off, on and untouched.
    attic->gameObject()->SetActive(false);
    TeleportPoint* shed = AddPoint("tp_shed", "shop_01_cellar", "cellar_in");
    Start();
    EXPECT_FALSE(cellar->gameObject()->activeSelf());
    EXPECT_TRUE(attic->gameObject()->activeSelf());
    EXPECT_TRUE(shed->gameObject()->activeSelf());
    // The active points keep the order in which they were added: cellar, attic, shed without the
    // cellar leaves attic at 0 and shed at 1.
    const auto& active = Objects()->GetTeleportPointsHelper()->ActiveTeleportPoints();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0].Get(), attic);
    EXPECT_EQ(active[1].Get(), shed);

    const auto records = LevelObjects::TeleportPointsHelper::GetTeleportPointsRemoteInfo({cellar, attic});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].id, "tp_cellar");
    EXPECT_FALSE(records[0].isActive);
    EXPECT_TRUE(records[1].isActive);
    // Called directly with its own record list, after Start has applied the remote one. The cellar
    // was already off by then, so it must not be switched back on for lack of a record.
    LevelObjects::TeleportPointsHelper::TrySetOverridenTeleportPoints({cellar, shed}, {{"tp_shed", false}});
    EXPECT_FALSE(shed->gameObject()->activeSelf());
    EXPECT_FALSE(cellar->gameObject()->activeSelf()) << "a point without a record is left alone";
}

TEST_F(SubLevelsTest, APointBehindABrokenDoorIsUsableOnlyAfterTheRepairOnEveryVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Enter("shop_01");
        TeleportPoint* down = MakeShop();
        Start();
        // Each visit builds a new point, so the broken state has to be told to it again; nothing
        // of it stays from the visit before.
        down->ObjectNotFixed(visit == 1);  // the door found broken, the second time from its record
        EXPECT_FALSE(down->CanInteract());
        Use(down);
        EXPECT_EQ(Reloads(), 0);
    }
    Enter("shop_01");
    TeleportPoint* down = MakeShop();
    Start();
    down->ObjectNotFixed(true);
    down->ObjectFixed(false);
    Use(down);
    EXPECT_EQ(Reloads(), 1);
}

TEST_F(SubLevelsTest, ThePlayerWalkingIntoAPointIsOfferedItsInteractionOnlyWhileItCanBeUsed) {
    TeleportPoint* down = MakeShop();
    Start();
    auto* interaction = Character().GetUnitComponent<Behaviour::CharacterInteractionComponent>();
    ASSERT_NE(interaction, nullptr);
    auto* body = Character().gameObject()->AddComponent<Engine::BoxCollider>();

    // The trigger methods are called by hand with the hero's collider, so no physics step is
    // needed. The body leaves before the repair, which makes the second entry a fresh one.
    down->ObjectNotFixed(true);
    down->OnTriggerEnter(body);
    EXPECT_FALSE(interaction->HasInteraction()) << "a point behind a broken door offers nothing";
    down->OnTriggerExit(body);

    down->ObjectFixed(false);
    down->OnTriggerEnter(body);
    EXPECT_TRUE(interaction->HasInteraction());
    EXPECT_EQ(down->InteractionComponent(), interaction);
    down->OnTriggerExit(body);
    EXPECT_FALSE(interaction->HasInteraction()) << "leaving withdraws the request";
    // Walking in only offers the interaction; the teleport itself waits for DoAction.
    EXPECT_EQ(Reloads(), 0);
}

TEST_F(SubLevelsTest, AnInteractionThatEndsWithoutSuccessOrWithoutAnInteractingUnitDoesNotTeleport) {
    TeleportPoint* down = MakeShop();
    Start();
    // Each of the two calls lacks one condition: the first has a unit but no success, the second
    // success but no unit. The empty arrival key afterwards shows that neither got as far as
    // writing it.
    Use(down, false);
    down->DoAction(nullptr, true);
    EXPECT_EQ(Reloads(), 0);
    EXPECT_EQ(Savings().CurrentTeleportPointExit(), "");
    EXPECT_EQ(down->InteractionType(), Behaviour::InteractionType::Teleporting);
    EXPECT_EQ(down->InteractedObjectData(), down->InteractedObjectData()) << "built once";
}

TEST_F(SubLevelsTest, AnEntryToALevelOutsideTheCatalogueIsAContentErrorAndTeleportsNowhere) {
    SubLevels();
    TeleportPoint* lost = AddPoint("tp_lost", "no_such_level", "x");
    Start();
    EXPECT_EQ(CountLogsContaining("Content error: teleport entry 0 of Level leads to the level no_such_level"), 1);
    Use(lost);
    EXPECT_EQ(Reloads(), 0);
    EXPECT_EQ(Savings().CurrentTeleportPointExit(), "");
    // Counted after the use as well, so trying the point adds no second message to the one given
    // for its entry.
    EXPECT_EQ(CountLogsContaining("which the catalogue does not list; it is not used"), 1);
}

// ---- lifetime

TEST_F(SubLevelsTest, TheSceneReloadedInsideTheTeleportsCallbackEndsSafely) {
    TeleportPoint* down = MakeShop();
    Start();
    // The reload destroys the level while the point's DoAction is still running, and the point and
    // its controller are children of that level. Code that runs after the reload call must not
    // touch either one, nor may the test use down after Use.
    api->onReload = [this] {
        Engine::DestroyImmediate(level->gameObject());
        level = nullptr;
    };
    Use(down);
    EXPECT_EQ(Reloads(), 1);
    EXPECT_EQ(level.Get(), nullptr);
    // The arrival key must be written before the reload is asked for, since the controller that
    // writes it is gone once the callback returns.
    EXPECT_EQ(Savings().CurrentTeleportPointExit(), "cellar_in");
    // The callback reads level, which is null by now, so it is removed before another reload could
    // run it.
    api->onReload = nullptr;
}

}  // namespace
}  // namespace Testing

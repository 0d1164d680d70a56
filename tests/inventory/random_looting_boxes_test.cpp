// Random looting boxes: a controller places its boxes at distinct spawn
// points from the catalogue's templates, once; the looting handler restores
// them from the level record with the same points, templates and keys, and
// their contents (the template's and the drawn items) come back by their
// save keys on the next visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "containers_fixture.hpp"
#include "core/ids/objects_id_generator.hpp"
#include "level/level.hpp"
#include "level/model/level_save_data.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/objects/looting_objects_helper.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/looting/looting_objects_controller.hpp"
#include "level_objects/looting/unlock_with_items_looting_object.hpp"
#include "level_objects/looting/unpredictable_loot_component.hpp"
#include "level_objects/model/looting_objects_links.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/util/random.hpp"

namespace {

using LevelObjects::LootingObject;
using LevelObjects::LootingObjectsController;

// Checks how a looting controller places its boxes, both called directly through TryInitialize and
// driven by a saver and a helper over several visits. Tests of the first kind build a level with
// MakeLevel and destroy it themselves; Visit builds the level and lets the helper fill it. The
// kept record is the one thing that passes from visit to visit, since EndVisit writes it and then
// destroys the level. References into a level are therefore dead once the next Visit begins.
class RandomLootingBoxesTest : public Testing::ContainersTest {
protected:
    // Ends an open visit while the base fixture is still up. A test that stopped at a failed
    // ASSERT leaves its root set, and this destroys it too.
    void TearDown() override {
        EndVisit();
        ContainersTest::TearDown();
    }
    // The name goes through KeyOf here and in the expectations, so both sides speak of the same
    // item key.
    static Inventory::ItemData Entry(const std::string& name, int amount) {
        return Inventory::ItemData(KeyOf(name), amount, Inventory::BackpackItemType::None, false, "");
    }
    // A level root with a controller of `points` spawn points.
    LootingObjectsController& MakeLevel(int points, int boxes,
                                        std::vector<std::string> templates = {"boxes/wooden", "boxes/metal"}) {
        // Overwrites root without destroying what it held, so a caller that builds several levels
        // has to destroy the previous one first.
        root = Engine::GameObject::Create("Level");
        Engine::GameObject* object = Engine::GameObject::Create("Boxes");
        object->transform()->SetParent(root->transform(), false);
        auto* controller = object->AddComponent<LootingObjectsController>();
        // Stays the same from visit to visit and equals the key that Visit hands to the helper.
        controller->saveKey = "boxes_1";
        controller->neededLootBoxCount = boxes;
        controller->lootingObjectsTemplateIds = std::move(templates);
        for (int i = 0; i < points; ++i) {
            Engine::GameObject* point = Engine::GameObject::Create("Point" + std::to_string(i));
            point->transform()->SetParent(object->transform(), false);
            // Points are appended in creation order, so PointN sits at index N, the number that a
            // box's spawnPointIndex is compared with.
            controller->lootingObjectSpawnPoints.emplace_back(point->transform());
        }
        return *controller;
    }
    // One visit over the kept record.
    LootingObjectsController& Visit(int points, int boxes) {
        // The previous visit has to be saved before the new saver starts, because that saver loads
        // through the record that this call writes.
        EndVisit();
        LootingObjectsController& controller = MakeLevel(points, boxes);
        controller.mandatoryItems = {Entry("kit", 2)};
        saver = std::make_unique<Level::LevelSaver>(
            nullptr, Level::LevelSaveInfo{}, [this] { return record; },
            [this](const std::shared_ptr<Level::LevelSaveData>& written) { record = written; });
        // The helper below is given this saver as a raw pointer, so the saver is made ready first
        // and has to outlive it.
        saver->Initialize();
        // No test calls TryInitialize to fill a visit: the boxes are there once the helper is
        // built, drawn on the first visit and restored later. The two empty lists mean that the
        // level has no listed containers besides the controller's.
        helper = std::make_unique<Level::LootingObjectsHelper>(
            std::vector<LootingObject*>{}, std::vector<Level::LootingObjectRemoteInfo>{}, std::vector<std::string>{},
            saver.get(), std::vector<LootingObjectsController*>{&controller}, std::vector<std::string>{"boxes_1"});
        return controller;
    }
    // The order matters: the helper goes before the saver it was given, and the save runs while
    // the level's objects still exist. Each part is checked for null, so the call does nothing
    // when no visit is open and may be repeated.
    void EndVisit() {
        if (helper) helper->Dispose();
        helper.reset();
        if (saver) saver->Save(false);
        saver.reset();
        if (root != nullptr) Engine::DestroyImmediate(root);
        root = nullptr;
    }
    // Relies on a box being a direct child of its spawn point; a box without a parent would be a
    // null dereference here.
    static std::string PointOf(const LootingObject& box) { return box.transform()->parent()->gameObject()->name(); }
    // "Point2 FromController - RandomBoxWooden <key> wood:3" per box, sorted.
    static std::vector<std::string> Boxes(const LootingObjectsController& controller) {
        std::vector<std::string> boxes;
        for (const LootingObject* box : controller.SpawnedLootingObjects())
            boxes.push_back(PointOf(*box) + " " + box->gameObject()->name() + " " + box->SaveKey() + " " +
                            Describe(box->GetItems()));
        // Sorting makes two visits comparable even if their boxes are listed in another order.
        std::sort(boxes.begin(), boxes.end());
        return boxes;
    }

    Engine::GameObject* root = nullptr;
    std::shared_ptr<Level::LevelSaveData> record;
    std::unique_ptr<Level::LevelSaver> saver;
    std::unique_ptr<Level::LootingObjectsHelper> helper;
};

TEST_F(RandomLootingBoxesTest, AsManyBoxesAsPointsFillEachPointOnce) {
    // Three independent draws from three points would all differ in only 6 of 27 cases, so twenty
    // seeds would almost surely expose a draw that can repeat a point.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        LootingObjectsController& controller = MakeLevel(3, 3);
        Core::ObjectsIdGenerator generator;
        ASSERT_TRUE(controller.TryInitialize(generator));
        // Sets drop duplicates, so a repeated point or key shows up as a missing element below.
        std::set<int> points;
        std::set<std::string> keys;
        for (const LevelObjects::LootingObjectData& data : controller.SpawnedLootingObjectsData()) {
            points.insert(data.spawnPointIndex);
            keys.insert(data.generatedLootingObjectSaveKey);
            EXPECT_TRUE(data.lootObjectTemplateId == "boxes/wooden" || data.lootObjectTemplateId == "boxes/metal");
        }
        EXPECT_EQ(points, (std::set<int>{0, 1, 2}));
        EXPECT_EQ(keys.size(), 3u);
        EXPECT_EQ(controller.SpawnedLootingObjects().size(), 3u);
        EXPECT_FALSE(controller.TryInitialize(generator)) << "a second placing does nothing";
        EXPECT_EQ(controller.SpawnedLootingObjects().size(), 3u);
        Engine::DestroyImmediate(root);
        // Cleared so that TearDown does not destroy the same level a second time.
        root = nullptr;
    }
}

TEST_F(RandomLootingBoxesTest, EachFailureIsLoggedAndPlacesNothingOrSkipsTheBox) {
    // A template id is split at its slash: "crates/wooden" fails on the group "crates", while
    // "boxes/golden" finds its group and fails on the id "golden". With no ids the group is empty,
    // which is why that expected line has two spaces in a row.
    const struct {
        const char* name;
        int points;
        int boxes;
        std::vector<std::string> templates;
        const char* line;
        std::size_t made;
    } rows[] = {
        {"too few points",
         2,
         3,
         {"boxes/wooden"},
         "NeededLootBoxCount is bigger than LootingObjectSpawnPoints count",
         0},
        {"no box", 2, 0, {"boxes/wooden"}, "NeededLootBoxCount is less or equal 0", 0},
        {"an unknown group", 2, 1, {"crates/wooden"}, "Looting object with group id crates not found", 0},
        {"an unknown id", 2, 1, {"boxes/golden"}, "Looting object with id golden not found", 0},
        {"no template ids", 2, 1, {}, "Looting object with group id  not found", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LootingObjectsController& controller = MakeLevel(row.points, row.boxes, row.templates);
        Core::ObjectsIdGenerator generator;
        // Cleared after the level is built, so the count below covers only what TryInitialize logs
        // for this row.
        ClearLogs();
        EXPECT_FALSE(controller.TryInitialize(generator));
        EXPECT_EQ(CountLogsContaining(row.line), 1);
        EXPECT_EQ(controller.SpawnedLootingObjects().size(), row.made);
        EXPECT_TRUE(controller.SpawnedLootingObjectsData().empty());
        Engine::DestroyImmediate(root);
        root = nullptr;
    }
}

TEST_F(RandomLootingBoxesTest, TheChancesAreTheHighestPerKeyAndOneForAMandatoryItem) {
    LootingObjectsController& controller = MakeLevel(1, 1);
    // Wood is listed twice, so its higher chance counts: 0.6 and not 0.2. Kit has 0.5 here but is
    // mandatory as well, which lifts it to 1; scrap is only mandatory and still gets an entry.
    controller.lootingObjectsSettings = {{Entry("wood", 1), 0.2f}, {Entry("wood", 3), 0.6f}, {Entry("kit", 1), 0.5f}};
    controller.mandatoryItems = {Entry("kit", 1), Entry("scrap", 1)};
    const std::map<std::string, float> chances = controller.GetObjectChances();
    EXPECT_FLOAT_EQ(chances.at(KeyOf("wood")), 0.6f);
    EXPECT_FLOAT_EQ(chances.at(KeyOf("kit")), 1.0f);
    EXPECT_FLOAT_EQ(chances.at(KeyOf("scrap")), 1.0f);
}

TEST_F(RandomLootingBoxesTest, PlacedBoxesAndTheirContentsComeBackOnTheNextVisit) {
    Engine::Random::InitState(3);
    LootingObjectsController& first = Visit(3, 2);
    const std::vector<std::string> placed = Boxes(first);
    ASSERT_EQ(placed.size(), 2u);
    int kits = 0;
    for (const LootingObject* box : first.SpawnedLootingObjects()) {
        // Starts at 0 for each box, so a box without the item adds nothing.
        int held = 0;
        box->Backpack().Contain(KeyOf("kit"), held);
        kits += held;
    }
    // The mandatory entry is a stack of 2. If both boxes received it, the sum would be 4.
    EXPECT_EQ(kits, 2) << "the mandatory item reaches one box on top of its template";
    EXPECT_EQ(helper->LootingObjects().size(), 2u) << "the boxes join the handler's containers";
    int opened = 0;
    int all = 0;
    helper->GetOpenedLootingObjectsCount(opened, all);
    // The helper got an empty list of looting objects, so the total stays 0 although two boxes
    // exist.
    EXPECT_EQ(all, 0) << "and are not counted among the listed ones";

    // Taken from in the first visit: the change is in the box's record.
    LootingObject* taken = first.SpawnedLootingObjects().front();
    taken->RemoveItem(taken->GetItems().front(), 1, "", false);
    // Kept as strings because the next Visit destroys these boxes; first and taken must not be
    // used after it.
    const std::vector<std::string> afterTaking = Boxes(first);

    // The random state is not seeded again, so equal boxes come from the record and not from a
    // repeated draw.
    LootingObjectsController& second = Visit(3, 2);
    EXPECT_EQ(Boxes(second), afterTaking) << "the same points, templates, keys and contents";
    EXPECT_EQ(second.SpawnedLootingObjectsData().size(), 2u);
    Core::ObjectsIdGenerator generator;
    // Restored boxes count as placed, so even a fresh generator cannot start a second placing.
    EXPECT_FALSE(second.TryInitialize(generator));
}

// The sample loot level: its controller places two of its three points,
// one box with the mandatory bandage, and its surprise crate holds its
// zombie's preset; its special chest waits for two stacks.
TEST_F(RandomLootingBoxesTest, TheSampleLevelPlacesItsBoxesAndHidesAZombieInACrate) {
    Engine::Random::InitState(5);
    // Held in root so that TearDown destroys it. No saver or helper is made here, and EndVisit
    // skips both.
    root = Engine::Instantiate(Engine::Resources::LoadTemplate("levels/SampleLootLevel"));
    ASSERT_NE(root, nullptr);
    auto* level = root->GetComponent<Level::Level>();
    ASSERT_NE(level, nullptr);
    // Places the controller's boxes as part of starting the level; the test never calls the
    // controller's TryInitialize.
    level->Initialize();
    auto* controller = root->GetComponentInChildren<LootingObjectsController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->SpawnedLootingObjects().size(), 2u);
    int bandages = 0;
    for (const LootingObject* box : controller->SpawnedLootingObjects()) {
        // rfind with position 0 tests only the start of the name: it gives 0 for "FromController -
        // RandomBoxWooden" and npos for a name that begins otherwise.
        EXPECT_EQ(box->gameObject()->name().rfind("FromController - RandomBox", 0), 0u) << box->gameObject()->name();
        int held = 0;
        box->Backpack().Contain("medicine_bandage", held);
        bandages += held;
    }
    EXPECT_EQ(bandages, 1);
    const auto* objects = root->GetComponentInChildren<Level::LevelObjectsController>();
    ASSERT_NE(objects, nullptr);
    LootingObject* crate = objects->GetLootObject("sample_surprise_crate");
    ASSERT_NE(crate, nullptr);
    // Has to stop the test on failure, because element 0 is read next.
    ASSERT_EQ(crate->unpredictableLootComponents.size(), 1u);
    auto* surprise =
        dynamic_cast<LevelObjects::UnpredictableLootComponent*>(crate->unpredictableLootComponents[0].Get());
    ASSERT_NE(surprise, nullptr);
    EXPECT_TRUE(surprise->CanBePerformed());

    // A dynamic_cast of null gives null, so a missing chest and one of another type both stop at
    // the ASSERT below.
    auto* special =
        dynamic_cast<LevelObjects::UnlockWithItemsLootingObject*>(objects->GetLootObject("sample_special_chest"));
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->NeededItems().size(), 2u);
    EXPECT_NE(special->unlockCollider.Get(), nullptr);
    EXPECT_NE(special->openCollider.Get(), nullptr);
    EXPECT_NE(special->unlockWithItemsObjectViewTemplate.Get(), nullptr);
    EXPECT_FALSE(special->WasOpenedOnce());
}

}  // namespace

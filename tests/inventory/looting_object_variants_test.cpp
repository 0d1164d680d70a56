// The looting object's kinds: a permanent container writes the permanent
// part; a body's containers share their interaction id and follow the body
// with their UI point; the lost backpack's slots follow the death record,
// its record and arrows follow its contents and it shows the clothes it
// holds; the storage chest's operations reach the player's storages, VIP
// additions only while VIP is active.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/model/i_body_looting_object.hpp"
#include "combat/equipment/cloth.hpp"
#include "inventory/model/lost_backpack_looting_info.hpp"
#include "level/model/level_save_data.hpp"
#include "level/objects/looting_objects_helper.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/body_looting_object.hpp"
#include "level_objects/looting/permanent_looting_object.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "level_objects/player_storage_chest.hpp"
#include "offers/vip/vip_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/resources/resources.hpp"
#include "player_storage_fixture.hpp"
#include "progression/markers_manager.hpp"

namespace {

using Inventory::StorageType;
using LevelObjects::LootingObject;

// Shared base of the fixtures below. It builds on the player storage fixture because the lost
// backpack and the storage chest tests move pieces into or within the player's storages.
class LootingObjectVariantsTest : public Testing::PlayerStorageTest {
protected:
    // Builds the stored form of an item, as used by storedItems and SetInfo, whereas Item makes
    // the live piece that TryAddItem takes.
    static Inventory::ItemData Entry(const std::string& name, int amount) {
        return Inventory::ItemData(KeyOf(name), amount, Inventory::BackpackItemType::None, false, "");
    }
    // The component lives on a newly created game object, and the returned reference does not own
    // it: it is valid only until that object is destroyed.
    template <class T>
    static T& Make(const std::string& name) {
        return *Engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(LootingObjectVariantsTest, APermanentContainerWritesThePermanentPart) {
    auto& plain = Make<LootingObject>("crate");
    plain.saveKey = "crate";
    plain.storedItems = {Entry("wood", 2)};
    auto& permanent = Make<LevelObjects::PermanentLootingObject>("safe");
    permanent.saveKey = "safe";
    permanent.storedItems = {Entry("scrap", 2)};
    std::shared_ptr<Level::LevelSaveData> record;
    // The two callbacks read and write the local record, so whatever the saver stores stays inside
    // this test. The record starts as null, which means there is no earlier visit to restore.
    Level::LevelSaver saver(
        nullptr, Level::LevelSaveInfo{}, [&record] { return record; },
        [&record](const std::shared_ptr<Level::LevelSaveData>& written) { record = written; });
    saver.Initialize();
    // The helper ties the containers to the saver, so it has to exist before the pieces are taken
    // out below; otherwise those changes would not reach the save data.
    Level::LootingObjectsHelper helper({&plain, &permanent}, {}, {}, &saver);
    for (LootingObject* crate : {static_cast<LootingObject*>(&plain), static_cast<LootingObject*>(&permanent)})
        crate->RemoveItem(crate->GetItems().front(), 1, "", false);

    const auto& data = saver.GetLevelSaveData();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->PermanentLevelSaveData(), nullptr);
    // The same lookup is made for both containers in the visit's part and finds only the plain
    // one. The permanent one is then found in the nested permanent data, with 2 - 1 = 1 scrap.
    EXPECT_NE(data->GetData<Level::LootingObjectSavedData>(plain, false), nullptr);
    EXPECT_EQ(data->GetData<Level::LootingObjectSavedData>(permanent, false), nullptr) << "not in the visit's part";
    const auto kept = data->PermanentLevelSaveData()->GetData<Level::LootingObjectSavedData>(permanent, false);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->storedItems.size(), 1u);
    EXPECT_EQ(kept->storedItems[0].itemAmount, 1);
    // Disposed while the saver and both containers are still alive.
    helper.Dispose();
}

TEST_F(LootingObjectVariantsTest, ABodysContainersShareTheIdAndTheirPointFollowsTheBody) {
    auto id = std::make_shared<const ::Behaviour::InteractionId>();
    auto& body = Make<LevelObjects::BodyLootingObject>("body");
    auto& part = Make<LevelObjects::BodyLootingObject>("arm");
    body.SetMainInteractionId(id);
    part.SetMainInteractionId(id);
    EXPECT_EQ(body.GetInteractionComponentInfo().interactableId, part.GetInteractionComponentInfo().interactableId);
    // The interaction info carries the address of the shared id object, so containers count as one
    // target only when they hold the same pointer, not merely an equal id.
    EXPECT_EQ(body.GetInteractionComponentInfo().interactableId, id.get());

    Engine::GameObject* point = Engine::GameObject::Create("point");
    body.progressUiTransform = point->transform();
    body.uiPointOffset = glm::vec3(0.0f, 1.5f, 0.0f);
    body.transform()->SetPosition(glm::vec3(2.0f, 0.0f, 3.0f));
    // Switching the collider on starts the following, and the next frame moves the point: (2, 0,
    // 3) plus the offset (0, 1.5, 0) gives (2, 1.5, 3).
    body.EnableCollider();
    StepFrames(1);
    EXPECT_EQ(point->transform()->position(), glm::vec3(2.0f, 1.5f, 3.0f)) << "followed from the collider's switch-on";
    // Despawning ends the following, so the move to (5, 0, 5) must leave the point where it was.
    body.OnDespawn();
    body.transform()->SetPosition(glm::vec3(5.0f, 0.0f, 5.0f));
    StepFrames(1);
    EXPECT_EQ(point->transform()->position(), glm::vec3(2.0f, 1.5f, 3.0f)) << "not followed in the pool";
    // A followed body destroyed: the loop no longer calls it.
    part.EnableCollider();
    // The part is destroyed while still followed, without OnDespawn. The frames after it would
    // reach a dead component if destruction did not also end the following. The reference part
    // must not be used from here on.
    Engine::DestroyImmediate(part.gameObject());
    StepFrames(2);

    body.uiName = "Zombie";
    body.SetInfo({Entry("scrap", 2), Entry("kit", 1)}, "");
    EXPECT_EQ(body.uiName, "Zombie") << "an empty title keeps the name";
    // SetInfo replaces the contents instead of adding to them: after this call the scrap and the
    // kit of the first one are gone and only wood:1 is left.
    body.SetInfo({Entry("wood", 1)}, "Runner");
    EXPECT_EQ(body.uiName, "Runner");
    EXPECT_EQ(Describe(body.GetItems()), "wood:1");
}

// Keeps the lost backpack and the player's death record side by side. The tests change only the
// backpack and then read the record back from the level savings.
class LostBackpackObjectTest : public LootingObjectVariantsTest {
protected:
    // The level key is filled in so that a later reset shows: a record that merely lost its items
    // would still carry it.
    static void StoreDeathRecord(const std::vector<std::string>& tokens) {
        Core::PlayerDeathInfo record;
        record.deathLevelKey = "shop_01";
        for (const std::string& token : tokens) record.backpackItems.push_back(Item(token));
        Persistence::SaveManager::LevelSavings().SetPlayerDeathInfo(record);
    }
    // Reads the savings anew at each call, so the result shows what is stored at that moment.
    static std::string RecordItems() {
        return Describe(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().backpackItems);
    }
    // The order matters: the slot count is taken from the death record, so the record must be
    // stored before Initialize, and the items can go in only once the slots exist. Item is called
    // again for each token, so the container is not filled with the very pointers the record was
    // given.
    LevelObjects::LostBackPackLootingObject& MakeBackpack(const std::vector<std::string>& tokens) {
        StoreDeathRecord(tokens);
        auto& lost = Make<LevelObjects::LostBackPackLootingObject>("lost_backpack");
        lost.saveKey = "lost_backpack";
        lost.Initialize();
        Items items;
        for (const std::string& token : tokens) items.push_back(Item(token));
        lost.TryAddItems(items);
        return lost;
    }
};

TEST_F(LostBackpackObjectTest, TheSlotsFollowTheDeathRecordAtEachOpening) {
    LevelObjects::LostBackPackLootingObject& lost = MakeBackpack({"wood:3", "scrap:2", "kit", "book", "vest", "hat"});
    EXPECT_EQ(lost.MaxChestSlots(), 6);
    // Taking the wood out rewrites the record at once, from six entries to five, while the slots
    // are made again only when the window is next shown.
    lost.RemoveItem(lost.GetItems()[0], -1, "", false);
    EXPECT_EQ(RecordItems(), "scrap:2 kit:1 book:1 vest:1 hat:1");
    // The opening reads the record again and makes five slots for its five entries. The contents
    // must come through this unchanged, with nothing lost or doubled.
    lost.ShowWindow();
    EXPECT_EQ(lost.MaxChestSlots(), 5) << "made again at the opening";
    EXPECT_EQ(Describe(lost.GetItems()), "scrap:2 kit:1 book:1 vest:1 hat:1");
}

TEST_F(LostBackpackObjectTest, EmptiedItResetsTheRecordRemovesItsArrowsAndSavesTheStorage) {
    LevelObjects::LostBackPackLootingObject& lost = MakeBackpack({"wood:3", "scrap:2"});
    Progression::MarkersManager::RegisterMarkersUser(Inventory::LostBackpackLootingInfo::ARROW_KEY, 50, {}, {}, true);
    // Checked first, because the final check that the marker is gone would prove nothing if it had
    // never been registered.
    ASSERT_TRUE(Progression::MarkersManager::IsRegistered("lost_backpack"));
    // One of three pieces goes, so the record must show wood:2. While anything is left in the
    // backpack, the marker has to stay.
    lost.RemoveItem(lost.GetItems()[0], 1, "", false);
    EXPECT_EQ(RecordItems(), "wood:2 scrap:2") << "a taken piece leaves the record";
    EXPECT_TRUE(Progression::MarkersManager::IsRegistered("lost_backpack"));
    while (!lost.GetItems().empty()) lost.RemoveItem(lost.GetItems()[0], -1, "", false);
    // Read after the loop has taken the last stack, since that last removal is what swaps the old
    // record for an empty one and drops the marker.
    const Core::PlayerDeathInfo record = Persistence::SaveManager::LevelSavings().PlayerDeathInfo();
    EXPECT_TRUE(record.backpackItems.empty());
    EXPECT_TRUE(record.deathLevelKey.empty()) << "a new, empty record";
    EXPECT_FALSE(Progression::MarkersManager::IsRegistered("lost_backpack"));
}

TEST_F(LostBackpackObjectTest, WornClothesAreShownAndRemovedAndAnItemWithoutALookIsLogged) {
    LevelObjects::LostBackPackLootingObject& lost = MakeBackpack({"clothes_cap", "bag", "wood:2"});
    // Messages from building the backpack are dropped, so the count below covers only the
    // equipping loop.
    ClearLogs();
    // Every item is offered, wearable or not. Equipping only shows a model: it takes nothing out,
    // so the contents below are the same as before the loop.
    for (const ItemPtr& item : lost.GetItems()) lost.TryEquipItem(item);
    EXPECT_NE(lost.EquippedCloth(Combat::EquipmentType::Hat), nullptr) << "the cap's model";
    EXPECT_EQ(lost.EquippedCloth(Combat::EquipmentType::Backpack), nullptr) << "the bag has no look of its own";
    EXPECT_EQ(CountLogsContaining("VisualEquipmentInfo is null for equipment type Backpack"), 1);
    EXPECT_EQ(Describe(lost.GetItems()), "clothes_cap:1 bag:1 wood:2") << "the bag stays in the container";

    const Engine::Ref<Combat::Cloth> cap(lost.EquippedCloth(Combat::EquipmentType::Hat));
    // Index 0 is the cap. Taking it out must also take its model off, and since the bag never got
    // one, the count of worn clothes falls to zero.
    lost.RemoveItem(lost.GetItems()[0], -1, "", false);
    EXPECT_EQ(lost.EquippedCloth(Combat::EquipmentType::Hat), nullptr);
    EXPECT_EQ(lost.EquippedClothesCount(), 0u);
    EXPECT_EQ(RecordItems(), "bag:1 wood:2");
}

TEST_F(LostBackpackObjectTest, TheTemplateShowsTheBareLookAndCanBeOpenedByThePlayer) {
    Engine::GameObject* made = Engine::Instantiate(Engine::Resources::LoadTemplate("level_objects/LostBackpack"));
    ASSERT_NE(made, nullptr);
    auto* lost = made->GetComponent<LevelObjects::LostBackPackLootingObject>();
    ASSERT_NE(lost, nullptr);
    ASSERT_NE(lost->skinnedMeshRenderer.Get(), nullptr);
    // The template comes with a renderer but no mesh; Initialize is what assigns the bare one.
    EXPECT_EQ(lost->skinnedMeshRenderer->sharedMesh.Get(), nullptr);
    lost->Initialize();
    EXPECT_NE(lost->skinnedMeshRenderer->sharedMesh.Get(), nullptr) << "the bare look";
    // This comparison counts only together with the null check before it, as two null meshes would
    // also be equal.
    EXPECT_EQ(lost->skinnedMeshRenderer->sharedMesh.Get(), lost->nakedMesh.Get());
    EXPECT_NE(lost->backpackParent.Get(), nullptr);
    EXPECT_NE(lost->pickTrigger.Get(), nullptr);
    EXPECT_TRUE(lost->CheckContent().empty());
}

// Taking the lost backpack back piece by piece: after every step the
// pockets and the death record hold the first totals between them, and the
// record holds what the lost backpack holds.
TEST_F(LostBackpackObjectTest, EveryStepOfTakingBackKeepsTheTotals) {
    using Totals = std::map<std::string, int>;
    // Sums by item name, so a different split into stacks does not matter: wood:2 and wood:1 in
    // two slots count as 3. Empty slots are null and are skipped.
    auto add = [](Totals& totals, const Items& items) {
        for (const ItemPtr& item : items)
            if (item) totals[NameOf(item->Key())] += item->Amount();
    };
    // The lambda returns the list by value, so each call gives its own copy of the list in the
    // record at that moment.
    auto record = [] { return Persistence::SaveManager::LevelSavings().PlayerDeathInfo().backpackItems; };
    LevelObjects::LostBackPackLootingObject& lost = MakeBackpack({"wood:3", "scrap:2", "kit"});
    Totals first;
    // The record alone gives the first totals, because the pockets hold nothing yet.
    add(first, record());
    int step = 0;
    while (!lost.GetItems().empty()) {
        SCOPED_TRACE(step++);
        const ItemPtr slot = lost.GetItems().front();
        // At most two pieces go per step, so partial removals are covered too: wood:3 takes two
        // steps (2, then 1), scrap:2 one and the kit one, four in all.
        const int amount = std::min(2, slot->Amount());
        // The amount is set on a clone; setting it on the slot's own item would change the
        // backpack before RemoveItem is called.
        ItemPtr taken = slot->Clone();
        taken->SetAmount(amount);
        // The pieces enter the pockets first and leave the backpack second. If the pockets refuse
        // them, the test stops here with the backpack still whole.
        ASSERT_TRUE(Storage::TryAddItem(taken, StorageType::Player, "lose_backpack"));
        lost.RemoveItem(slot, amount, "lose_backpack", false);
        Totals now;
        add(now, Storage::PocketBackpack()->StackedBackpackItemsNonCached());
        add(now, record());
        // Pockets and record together must equal the start. After the first step that is wood 2 +
        // 1, with scrap and kit still in the record.
        EXPECT_EQ(now, first);
        Totals inBackpack;
        Totals inRecord;
        add(inBackpack, lost.GetItems());
        add(inRecord, record());
        // Holds after the last step as well, where the backpack is empty and the record has been
        // reset, so both maps are empty.
        EXPECT_EQ(inBackpack, inRecord);
    }
    EXPECT_TRUE(Persistence::SaveManager::LevelSavings().PlayerDeathInfo().deathLevelKey.empty());
}

// Adds a VIP manager to the storages, because a storage chest asks it whether additions are
// allowed.
class StorageChestTest : public LootingObjectVariantsTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so the manager is made in an environment that is already
        // set up.
        LootingObjectVariantsTest::SetUp();
        vip = std::make_unique<Vip::VipManager>(nullptr, nullptr);
    }
    LevelObjects::PlayerStorageChest& MakeChest(StorageType type) {
        auto& chest = Make<LevelObjects::PlayerStorageChest>("chest");
        chest.storageType = type;
        // The chest gets a plain pointer and the fixture keeps ownership, so the manager has to
        // live as long as the chest is used. The storage type is set beforehand.
        chest.Construct(vip.get());
        return chest;
    }
    std::unique_ptr<Vip::VipManager> vip;
};

// Places prints pockets, base storage and VIP storage in that order, split by " | ", the same
// order FillStorages takes them in. Comparing the whole line also shows that the other two
// storages were not touched.
TEST_F(StorageChestTest, EveryOperationReachesTheStorage) {
    FillStorages("", "wood:4 kit", "book");
    LevelObjects::PlayerStorageChest& base = MakeChest(StorageType::BaseStorage);
    // Starts at -1 so that the zero expected below must have been written by the call.
    int notAdded = -1;
    Items added;
    EXPECT_TRUE(base.TryAddItem(Item("scrap:3"), notAdded, added, "chest", true));
    EXPECT_EQ(notAdded, 0);
    EXPECT_EQ(Places(), " | wood:4 kit:1 scrap:3 | book:1");
    int left = -1;
    // Tops up the stack at index 0: 4 + 2 = 6 wood, without using a new slot.
    EXPECT_TRUE(base.TryAddItemInExistedSlot(base.GetItems()[0], 2, left, "chest"));
    EXPECT_EQ(Places(), " | wood:6 kit:1 scrap:3 | book:1");
    EXPECT_TRUE(base.CanDivideItem(*base.GetItems()[0]));
    // An even stack splits in equal halves, 6 into 3 and 3, and the new one goes directly behind
    // the old, pushing kit and scrap back. Combining then brings it back to 6.
    base.DivideItem(*base.GetItems()[0]);
    EXPECT_EQ(Places(), " | wood:3 wood:3 kit:1 scrap:3 | book:1");
    base.CombineSameItems();
    EXPECT_EQ(Places(), " | wood:6 kit:1 scrap:3 | book:1");
    // Only the first and third slots change places; the kit between them keeps its index.
    EXPECT_TRUE(base.TrySwapItems(*base.GetItems()[0], 2));
    EXPECT_EQ(Places(), " | scrap:3 kit:1 wood:6 | book:1");
    base.RemoveItem(base.GetItems()[0], 1, "chest", false);
    EXPECT_EQ(Places(), " | scrap:2 kit:1 wood:6 | book:1");
    base.CheckItems(true);
    // The pieces live in the player's storage, and this call has to cope with null for both
    // arguments.
    base.SetupSavedData(nullptr, nullptr);
    EXPECT_EQ(base.ChestMoveEventPlacement(), "player_storage_chest");
}

TEST_F(StorageChestTest, TheVipChestTakesItemsOnlyWhileVipIsActive) {
    FillStorages("", "", "book");
    LevelObjects::PlayerStorageChest& chest = MakeChest(StorageType::VipStorage);
    int notAdded = -1;
    Items added;
    EXPECT_FALSE(chest.CanAddItem(*Item("wood")));
    EXPECT_FALSE(chest.TryAddItem(Item("wood:2"), notAdded, added, "chest", true));
    // A refusal reports the full amount as not added, so the caller knows that both pieces are
    // still to be placed.
    EXPECT_EQ(notAdded, 2);
    EXPECT_EQ(Places(), " |  | book:1");
    // Only the flag in the model changes, and the same chest then accepts the wood: the state is
    // asked at each addition and not fixed when the chest is constructed.
    vip->model.SetVipActive(true);
    EXPECT_TRUE(chest.CanAddItem(*Item("wood")));
    EXPECT_TRUE(chest.TryAddItem(Item("wood:2"), notAdded, added, "chest", true));
    EXPECT_EQ(Places(), " |  | book:1 wood:2");
    chest.RemoveItem(chest.GetItems()[0], -1, "chest", false);
    EXPECT_EQ(Places(), " |  | wood:2") << "taking out needs no VIP";
}

}  // namespace

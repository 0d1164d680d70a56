// The loot a dead unit keeps on its body: when its looting objects appear,
// what they share, what closing their loot window does, and the settings
// that overriding data and respawns change.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "behaviour/model/loot_body_overriding_data.hpp"
#include "behaviour/outline_unit_component.hpp"
#include "death_fixture.hpp"
#include "fixtures/backpack_items.hpp"
#include "inventory/model/i_backpack.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/resources/resources.hpp"

namespace {

using Behaviour::IBodyLootingObject;
using Behaviour::LootBodyUnitComponent;
using Testing::DeathTest;
using Units::Enemy;

// Spawns units whose loot body is configured first, kills them and steps game time past the delay
// after which looting objects appear. The tests then close loot windows by raising the looting
// object's own event, and watch the object list, the pool, the hiding block, the loot events and
// the outline. A unit with stored items has its body hiding blocked until the shared container is
// emptied and a window closes. The later tests cover overriding records, respawns, unknown items
// and a unit that has no death component.
Inventory::ItemData Item(const std::string& key, int amount) {
    return Inventory::ItemData(std::make_shared<Testing::TestBackpackItem>(key, amount));
}

class LootBodyTest : public DeathTest {
protected:
    // The fixture unit with its loot body set up by `configure` before the
    // unit initialises.
    static Enemy* SpawnWith(const std::function<void(LootBodyUnitComponent&)>& configure) {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Resources::LoadTemplate("unit"), glm::vec3(0.0f),
                                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* unit = copy->GetComponent<Enemy>();
        // A null configure makes an empty std::function, which tests false here, so the template's
        // own loot settings stay. The configuring must come before the calls below, since
        // initialising already works on the stored items, as the unknown item test shows.
        if (configure) configure(*copy->GetComponent<LootBodyUnitComponent>());
        unit->InitializeRuntimeComponents();
        unit->Initialize(nullptr);
        unit->UnitSpawned(false);
        return unit;
    }
    static LootBodyUnitComponent* Loot(Enemy* unit) { return unit->GetUnitComponent<LootBodyUnitComponent>(); }
    void Kill(Enemy* unit) { Hit(unit, Attacker(), 1000, {1, 0, 0}); }
    // What the chest window does when the player closes it.
    static void CloseWindow(IBodyLootingObject* object) {
        auto* looting = dynamic_cast<LevelObjects::LootingObject*>(object);
        // ASSERT_NE returns from this helper only. A failed cast is recorded, the Raise below is
        // not reached with a null pointer, and the calling test goes on.
        ASSERT_NE(looting, nullptr);
        looting->OnLootWindowClosed.Raise(*looting);
    }
    static int Amount(IBodyLootingObject* object, const std::string& key) { return object->Backpack().GetAmount(key); }
};

TEST_F(LootBodyTest, ABodyWithoutLootUnblocksItsHidingAtDeathAndPlaysTheDeathAnimation) {
    Enemy* unit = SpawnWith(nullptr);
    EXPECT_FALSE(Death(unit)->IsBodyHidingBlocked());
    Hides hides;
    hides.Follow(Death(unit));
    Kill(unit);
    auto* outline = unit->GetUnitComponent<Behaviour::OutlineUnitComponent>();
    // With no loot to wait for, the death animation starts in the kill itself. A body with loot
    // has no animator playing at this point.
    EXPECT_EQ(outline->CurrentPlayedAnimator(), &outline->deathAnimator) << "the callback said false";
    StepSeconds(2.0);
    EXPECT_TRUE(Loot(unit)->BodyLootingObjects().empty());
    // Ten seconds after the death in all; the count of 1 shows that hiding started, and only once.
    StepSeconds(8.0);
    EXPECT_EQ(hides.started, 1);
}

// After the delay: one object on the main body, one on each added part;
// a sliced body (main loot off) gets parts only. All share one container
// and one id, and emptying through any of them removes all.
TEST_F(LootBodyTest, TheLootingObjectsAppearAfterTheDelayAndShareOneChest) {
    struct Case {
        const char* name;
        bool mainBodyLoot;
        int parts;
        int objects;
    };
    // The expected count is one for the main body, if its loot is on, plus one for each part: 1 +
    // 0, 1 + 2 and 0 + 2.
    for (const Case& c :
         {Case{"whole", true, 0, 1}, Case{"broken parts attached", true, 2, 3}, Case{"sliced", false, 2, 2}}) {
        Enemy* unit = SpawnWith([](LootBodyUnitComponent& loot) {
            loot.storedItems = {Item("collectable_scrap", 3), Item("medicine_bandage", 1)};
            loot.overridenTitleInLootingObject = "";
        });
        LootBodyUnitComponent* loot = Loot(unit);
        // The block is there while the unit still lives, as soon as it has been spawned with
        // stored items.
        EXPECT_TRUE(Death(unit)->IsBodyHidingBlocked()) << c.name;
        // The parts and the main body flag are set before the kill, so they are in place when the
        // delay ends and the objects are made.
        for (int i = 0; i < c.parts; ++i) loot->AddAdditionalLootingBodyPart(nullptr, unit->transform(), {0, 1, 0});
        loot->SetMainBodyLootAvailable(c.mainBodyLoot);
        Kill(unit);
        // 0.9 s falls just short of the delay and the next step reaches 1.1 s, so the two checks
        // enclose it from both sides.
        StepSeconds(0.9);
        EXPECT_TRUE(loot->BodyLootingObjects().empty()) << c.name << ": waiting";
        StepSeconds(0.2);
        // The list is copied because the loot body's own list is empty after the chest is emptied,
        // while the loop at the end still needs these pointers.
        const std::vector<IBodyLootingObject*> objects = loot->BodyLootingObjects();
        ASSERT_EQ(static_cast<int>(objects.size()), c.objects) << c.name;
        for (IBodyLootingObject* object : objects) {
            // Addresses are compared, not contents: two containers holding equal items would fail
            // here.
            EXPECT_EQ(&object->Backpack(), &objects.front()->Backpack()) << c.name;
            EXPECT_EQ(object->MainInteractionId(), objects.front()->MainInteractionId()) << c.name;
            EXPECT_EQ(dynamic_cast<LevelObjects::LootingObject*>(object)->uiName, "") << "the empty title is kept";
        }
        EXPECT_EQ(Amount(objects.back(), "collectable_scrap"), 3) << c.name;
        // The clearing comes before the close because the close is where the loot body acts on
        // what is left. Items still inside would keep the objects and the hiding block. With parts
        // present the last object is not the first one, so this also shows that any sharer can end
        // the loot.
        objects.back()->Backpack().ClearItems();
        CloseWindow(objects.back());
        EXPECT_TRUE(loot->BodyLootingObjects().empty()) << c.name;
        EXPECT_FALSE(Death(unit)->IsBodyHidingBlocked()) << c.name;
        for (IBodyLootingObject* object : objects)
            EXPECT_FALSE(Engine::ObjectPool::IsSpawned(object->LootingGameObject())) << c.name << ": back in the pool";
    }
}

TEST_F(LootBodyTest, TheLootedBubbleShowsOnceAlsoWhenItemsRemain) {
    Enemy* unit = SpawnWith([](LootBodyUnitComponent& loot) {
        loot.storedItems = {Item("collectable_scrap", 3)};
        loot.lootedBubbleTextKey.key = "bubble_dead";
    });
    LootBodyUnitComponent* loot = Loot(unit);
    std::vector<std::string> heard;
    // The three handlers write into one list, so the check below covers their order as well as
    // their number.
    Engine::Subscription a = loot->OnLoot.Subscribe([&](LootBodyUnitComponent&) { heard.push_back("loot"); });
    Engine::Subscription b = loot->OnTextBubblesShown.Subscribe(
        [&](LootBodyUnitComponent&, bool again) { heard.push_back(again ? "bubble, again" : "bubble"); });
    Engine::Subscription c = loot->OnLootAll.Subscribe([&](LootBodyUnitComponent&) { heard.push_back("all"); });
    Kill(unit);
    StepSeconds(1.1);
    ASSERT_EQ(loot->BodyLootingObjects().size(), 1u);
    CloseWindow(loot->BodyLootingObjects().front());
    // The second close raises the loot event again but shows no bubble, and OnLootAll stays silent
    // throughout because the container still holds the scrap.
    CloseWindow(loot->BodyLootingObjects().front());
    EXPECT_EQ(heard, (std::vector<std::string>{"loot", "bubble", "loot"}));
    EXPECT_FALSE(loot->CanShowBubbleText());
    EXPECT_TRUE(Death(unit)->IsBodyHidingBlocked()) << "items remain";
}

TEST_F(LootBodyTest, TheDropTypeFollowsTheFlagAndAWeaponlessLootKeepsIt) {
    struct Case {
        bool equip;
        Units::DropWeaponType before;
        Units::DropWeaponType after;
    };
    // Without the equip flag Destroy becomes Drop. With the flag set but only scrap in the loot
    // there is no weapon to equip, and None stays None.
    for (const Case& c : {Case{false, Units::DropWeaponType::Destroy, Units::DropWeaponType::Drop},
                          Case{true, Units::DropWeaponType::None, Units::DropWeaponType::None}}) {
        Enemy* unit = SpawnWith([&c](LootBodyUnitComponent& loot) {
            loot.storedItems = {Item("collectable_scrap", 1)};
            loot.shouldEquipContainedWeapon = c.equip;
        });
        unit->dropWeaponType = c.before;
        // SpawnWith has already spawned the unit once, before the drop type was set. Spawning
        // again lets the loot body act on the type given by the case.
        unit->UnitSpawned(false);
        EXPECT_EQ(unit->GetDropWeaponType(), c.after) << "equip " << c.equip;
    }
}

TEST_F(LootBodyTest, AnIgnoredRecordChangesNothingAndAnAppliedOneResetsTheLoot) {
    Enemy* unit = SpawnWith([](LootBodyUnitComponent& loot) { loot.storedItems = {Item("collectable_scrap", 1)}; });
    LootBodyUnitComponent* loot = Loot(unit);
    Behaviour::LootBodyOverridingData record;
    record.storedItems = {Item("medicine_bandage", 2), Item("collectable_wood", 4)};
    record.shouldEquipContainedWeapon = true;
    record.shouldUndressContainedClothes = true;
    record.lootedBubbleTextKey.key = "bubble_dead";
    // Only the clone is marked as ignored, so the original record can still be applied further
    // down.
    auto ignored = std::static_pointer_cast<Behaviour::LootBodyOverridingData>(record.Clone());
    ignored->IgnoreLevelData();
    loot->TryApplyOverridingData(ignored.get());
    ASSERT_EQ(loot->ChestItems().size(), 1u);
    EXPECT_EQ(loot->ChestItems()[0].itemKey, "collectable_scrap");
    EXPECT_TRUE(loot->CurrentBubbleTextKey().key.empty());

    loot->TryApplyOverridingData(&record);
    // Applying replaces the stored items and does not add to them: the single scrap is gone and
    // the record's two items are there in their order.
    ASSERT_EQ(loot->ChestItems().size(), 2u);
    EXPECT_EQ(loot->ChestItems()[1].itemKey, "collectable_wood");
    EXPECT_TRUE(loot->shouldEquipContainedWeapon);
    // The names differ on the two sides: the record's shouldUndressContainedClothes arrives in the
    // component's shouldDressContainedClothes.
    EXPECT_TRUE(loot->shouldDressContainedClothes);
    EXPECT_EQ(loot->CurrentBubbleTextKey().key, "bubble_dead");
    auto current = loot->GetCurrentOverridingData(Units::UnitType::None);
    EXPECT_TRUE(record.IsEqual(current.get()) == false) << "the current record carries no bubble";
    auto* back = dynamic_cast<Behaviour::LootBodyOverridingData*>(current.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->storedItems.size(), 2u);
    // Filling in the bubble key is enough to make the records equal, so it was the only difference
    // that IsEqual saw.
    back->lootedBubbleTextKey.key = "bubble_dead";
    EXPECT_TRUE(record.IsEqual(back));
    // One more bandage, 3 against the record's 2, with the same keys.
    back->storedItems[0].itemAmount = 3;
    EXPECT_FALSE(record.IsEqual(back)) << "amounts count";
}

// A respawn returns the last life's looting objects to the pool: the living
// unit carries no chests, and its hiding is blocked again for the new loot.
TEST_F(LootBodyTest, ARespawnRemovesTheLootingObjectsOfTheLastLife) {
    Enemy* unit = SpawnWith([](LootBodyUnitComponent& loot) { loot.storedItems = {Item("collectable_scrap", 1)}; });
    LootBodyUnitComponent* loot = Loot(unit);
    Kill(unit);
    StepSeconds(1.1);
    ASSERT_EQ(loot->BodyLootingObjects().size(), 1u);
    // The pointer is taken before the respawn, since the list that leads to it is empty
    // afterwards.
    Engine::GameObject* placed = loot->BodyLootingObjects().front()->LootingGameObject();
    unit->Respawn();
    unit->UnitSpawned(false);
    EXPECT_TRUE(loot->BodyLootingObjects().empty());
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(placed));
    EXPECT_TRUE(Death(unit)->IsBodyHidingBlocked());
    // The stored items outlive the life they were set for, so the next death has loot again.
    EXPECT_EQ(loot->ChestItems().size(), 1u);
}

TEST_F(LootBodyTest, AnUnknownItemIsSkippedWithOneErrorAndTheRestStays) {
    Enemy* unit = SpawnWith([](LootBodyUnitComponent& loot) {
        loot.storedItems = {Inventory::ItemData("no_such_item", 1, Inventory::BackpackItemType::None, false, ""),
                            Item("collectable_scrap", 2)};
    });
    // The item key and the unit's name are looked for separately, so the checks hold for one
    // message with both or for one message each.
    EXPECT_EQ(CountLogsContaining("no store knows the item no_such_item"), 1);
    EXPECT_EQ(CountLogsContaining("LootBodyUnitComponent of " + unit->gameObject()->name()), 1);
    ASSERT_EQ(Loot(unit)->ChestItems().size(), 1u);
    EXPECT_EQ(Loot(unit)->ChestItems()[0].itemKey, "collectable_scrap");
}

TEST_F(LootBodyTest, ALootBodyWithoutADeathComponentLogsOnceAndBlocksNothing) {
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    auto* alone = bare->AddComponent<LootBodyUnitComponent>();
    alone->storedItems = {Item("collectable_scrap", 1)};
    // The cast gives the null pointer a type, so that the call selects the Initialize taking a
    // BaseObject.
    alone->Initialize(static_cast<Units::BaseObject*>(nullptr));
    EXPECT_EQ(CountLogsContaining("the unit has no death component"), 1);
    EXPECT_TRUE(alone->CanLoot());
    // The respawn is a second occasion to notice the missing component, and the count must stay at
    // 1.
    alone->Respawn();
    EXPECT_EQ(CountLogsContaining("the unit has no death component"), 1) << "reported once";
}

// The outline: the loot outline while the body holds loot; once emptied,
// the loot outline back, then the death animation.
TEST_F(LootBodyTest, TheOutlineRunsTheLootOutlineThenBackThenTheDeathAnimation) {
    Enemy* unit = SpawnWith([](LootBodyUnitComponent& loot) { loot.storedItems = {Item("collectable_scrap", 1)}; });
    auto* outline = unit->GetUnitComponent<Behaviour::OutlineUnitComponent>();
    Kill(unit);
    EXPECT_EQ(outline->CurrentPlayedAnimator(), nullptr) << "waiting for the looting objects";
    // Just past the delay of about 1 s, so the loot outline has started but is still running.
    StepSeconds(1.05);
    EXPECT_EQ(outline->CurrentPlayedAnimator(), &outline->lootAnimator);
    EXPECT_FALSE(outline->lootAnimator.CurrentRenderers().empty()) << "the unit's renderers";
    // Longer than one run of the loot outline. No animator is current after it, although the body
    // still holds loot.
    StepSeconds(0.6);
    EXPECT_EQ(outline->CurrentPlayedAnimator(), nullptr) << "the loot outline stays on";
    LootBodyUnitComponent* loot = Loot(unit);
    loot->BodyLootingObjects().front()->Backpack().ClearItems();
    // Closing the emptied chest starts the same loot animator again, this time backwards; the
    // death animation has to wait until that run ends.
    CloseWindow(loot->BodyLootingObjects().front());
    EXPECT_EQ(outline->CurrentPlayedAnimator(), &outline->lootAnimator) << "running back";
    StepSeconds(0.6);
    EXPECT_EQ(outline->CurrentPlayedAnimator(), &outline->deathAnimator);
    StepSeconds(0.6);
    EXPECT_EQ(outline->CurrentPlayedAnimator(), nullptr);
}

TEST_F(LootBodyTest, ARendererAddedMidRunJoinsItAndASecondDeathAnimatesTheBodyAgain) {
    Enemy* unit = SpawnWith(nullptr);
    auto* outline = unit->GetUnitComponent<Behaviour::OutlineUnitComponent>();
    Kill(unit);
    ASSERT_EQ(outline->CurrentPlayedAnimator(), &outline->deathAnimator);
    // Counted while the animation runs, so that the new part can be seen to join this run: one
    // renderer more, before + 1.
    const std::size_t before = outline->deathAnimator.CurrentRenderers().size();
    ASSERT_GT(before, 0u);
    Engine::GameObject* part = Engine::GameObject::Create("SlicedPart");
    part->transform()->SetParent(unit->transform(), false);
    auto* renderer = part->AddComponent<Engine::MeshRenderer>();
    unit->AddCharacterRenderer(renderer);
    EXPECT_EQ(outline->deathAnimator.CurrentRenderers().size(), before + 1);
    StepSeconds(0.6);
    EXPECT_EQ(outline->CurrentPlayedAnimator(), nullptr);
    // A second death in the same life, the object never disabled between.
    outline->StartKillAnimation(false);
    EXPECT_EQ(outline->CurrentPlayedAnimator(), &outline->deathAnimator);
    // At least the earlier count and not an exact one, because the added part may be among the
    // renderers this time.
    EXPECT_GE(outline->deathAnimator.CurrentRenderers().size(), before) << "the body again, not the template's alone";
}

}  // namespace

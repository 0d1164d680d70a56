// The two damage blockers: armour (share, pool, the float rounding, the
// clamp of the blocked part, the bar over the unit) and clothes (block share by armour amount and
// coefficient, wear, crash and the unequip after the event, the coefficient
// fallback, the start pack once per save and its armour conversion over the
// three storages).
#include <gtest/gtest.h>

#include "app/item_services.hpp"
#include "behaviour/unit_ui/progress_bar_view.hpp"
#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "combat/backpack_clothes_item.hpp"
#include "combat/clothes_helper.hpp"
#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "combat/equipment_dresser.hpp"
#include "combat/model/clothes_remote_config_list.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/clothes_config.hpp"
#include "fixtures/remote_config.hpp"
#include "inventory/items/backpack_armor_item.hpp"
#include "inventory/model/item_additional_info.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/in_game_notification_manager.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/model/clothes_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/resources/resources.hpp"
#include "units/armor_unit_component.hpp"
#include "units/clothes_unit_component.hpp"
#include "units/damage_notification_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Units::ArmorDamageInfo;
using Units::ArmorType;
using Units::DamageableInfo;

// Builds a zombie whose damage goes through one chosen blocker, armour or clothes, and counts what
// gets past it. Hit sends damage through the damageable component, which leads to the blocker, the
// health, the OnHit event and the damage number. Each BuildZombie replaces the pointers, counters
// and subscriptions, so they speak of the latest zombie only. The fixtures for the armour bar and
// for clothes build on it.
class BlockersTest : public PlatformTest {
public:
    // Adds the blocker given as the template argument and returns it. The setup runs on the
    // component before the spawn, so it can change defaults that are read there.
    template <class Blocker>
    Blocker* BuildZombie(const std::function<void(Blocker&)>& setup = {}) {
        UnitBuilder<Units::Enemy> builder("Zombie");
        builder.unit->unitType = Units::UnitType::Zombie;
        builder.unit->rotationTransform = builder.AddChild("Upper");
        if (withUiAnchor) builder.unit->uiTransform = builder.AddChild("UiAnchor");
        unitModel = builder.AddModel();
        health = builder.Add<Units::HealthUnitComponent>();
        // Far more than any hit in these tests takes, so no zombie dies unless a test kills it.
        health->defaultHealthCount = 1000;
        damageable = builder.Add<Units::DamageableUnitComponent>();
        auto* blocker = builder.template Add<Blocker>();
        // Makes the blocker the one the unit uses against damage; merely adding the component
        // would not set this field.
        builder.unit->damageBlockComponentIfClothesEnabled = blocker;
        numbers = builder.Add<Units::DamageNotificationUnitComponent>();
        auto* managerObject = Engine::GameObject::Create("Notifications");
        manager = managerObject->AddComponent<Level::InGameNotificationManager>();
        numbers->SetManager(manager);
        // Set to 0 before subscribing to the new manager, so a zombie built later in the same test
        // starts its own count.
        damageNumbers = 0;
        registrations = manager->OnDamageRegistered.Subscribe(
            [this](Units::DamageNotificationUnitComponent*, const Level::DamagedUnitInfo&) { ++damageNumbers; });
        // Has to come before Spawn, where the component takes up its defaults and, for armour, may
        // already make its bar.
        if (setup) setup(*blocker);
        zombie = builder.Spawn();
        hits = 0;
        hitSubscription = damageable->OnHit.Subscribe([this](const DamageableInfo&) { ++hits; });
        return blocker;
    }
    // The damage info only views the list through a span. Taking the list by value keeps it alive
    // until TryDealDamage returns; nothing may hold on to the info after that.
    void Hit(int damage, std::vector<ArmorDamageInfo> infos = {}) {
        DamageableInfo info(damage, false, nullptr, glm::vec3(0), glm::vec3(0, 0, 1), 0.5f, nullptr, true,
                            Units::ModificatorType::None, Units::DamageType::Base,
                            std::span<const ArmorDamageInfo>(infos));
        damageable->TryDealDamage(info);
    }

    Units::Enemy* zombie = nullptr;
    Units::UnitModel* unitModel = nullptr;
    Units::HealthUnitComponent* health = nullptr;
    Units::DamageableUnitComponent* damageable = nullptr;
    Units::DamageNotificationUnitComponent* numbers = nullptr;
    Level::InGameNotificationManager* manager = nullptr;
    // Read while the zombie is built, so it has to be set before BuildZombie; changing it later
    // has no effect on that zombie.
    bool withUiAnchor = false;
    int hits = 0;
    Engine::Subscription hitSubscription;
    // The damage numbers registered with the manager.
    int damageNumbers = 0;
    Engine::Subscription registrations;
};

// One hit and what it leaves: the damage that reaches the health, the pool afterwards, and how
// many times the amount event was raised.
struct ArmorCase {
    const char* name;
    float share;
    float pool;
    bool infinite;
    int hit;
    int passes;
    float poolAfter;
    int events;
};

TEST_F(BlockersTest, ArmourBlocksTheRoundedUpShareAndSpendsItsPool) {
    // The blocked part is the share of the hit rounded up and held between 0 and the hit: 0.25 of
    // 1 becomes 1, and 1.5 of 10 stays 10, not 15. The pool does not limit it: a pool of 1 still
    // blocks 5 and ends at -4. Only an empty pool that is not infinite lets the hit through and
    // raises no event, while a negative share raises one though it blocks 0.
    const ArmorCase cases[] = {
        {"share 0.3, pool 50, hit 10", 0.3f, 50, false, 10, 7, 47, 1},
        {"0.3f x 10 is 3 in float (3.0000001 in double)", 0.3f, 50, false, 10, 7, 47, 1},
        {"a pool smaller than the blocked part goes below 0", 0.5f, 1, false, 10, 5, -4, 1},
        {"a hit blocked whole", 0.25f, 50, false, 1, 0, 49, 1},
        {"an empty pool lets it pass", 0.5f, 0, false, 10, 10, 0, 0},
        {"infinite armour keeps blocking", 0.5f, 0, true, 10, 5, -5, 1},
        {"a share above 1 blocks the hit, never heals", 1.5f, 50, false, 10, 0, 40, 1},
        {"a negative share blocks nothing", -0.5f, 50, false, 10, 10, 50, 1},
    };
    for (const ArmorCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* armour = BuildZombie<Units::ArmorUnitComponent>([&](Units::ArmorUnitComponent& a) {
            a.defaultDamageBlock = c.share;
            a.defaultArmorCount = c.pool;
            a.isInfiniteArmor = c.infinite;
        });
        std::vector<float> events;
        auto changed = armour->OnArmorCountChanged().Subscribe([&](ArmorType type, float amount) {
            EXPECT_EQ(type, ArmorType::Default);
            events.push_back(amount);
        });
        // Taken after the build, so the check is on what this one hit took.
        const float healthBefore = health->CurrentHealth();
        Hit(c.hit);
        EXPECT_FLOAT_EQ(healthBefore - health->CurrentHealth(), static_cast<float>(c.passes));
        EXPECT_FLOAT_EQ(armour->CurrentAmount(), c.poolAfter);
        EXPECT_EQ(static_cast<int>(events.size()), c.events);
        // Both counts depend on what passes, not on what was dealt: the hit of 1 blocked whole
        // leaves them at 0 although the pool changed.
        EXPECT_EQ(hits, c.passes > 0 ? 1 : 0) << "a hit blocked whole raises no OnHit";
        EXPECT_EQ(damageNumbers, c.passes > 0 ? 1 : 0) << "nor a damage number";
    }
    // Guards the type used for the product. In float 0.3f * 10 comes out as exactly 3; in double a
    // tiny rest remains and the rounding up makes it 4. Moving the sum to double would block a
    // point more and drain the pool faster.
    EXPECT_EQ(Units::ArmorUnitComponent::BlockedPart(0.3f, 10), 3);
    EXPECT_EQ(static_cast<int>(std::ceil(0.3f * 10.0)), 4) << "the same product in double rounds up";
}

TEST_F(BlockersTest, AShareOutsideZeroToOneIsLoggedWhenTheTemplateLoads) {
    // No hit is dealt, so the one message has to come from building the unit.
    BuildZombie<Units::ArmorUnitComponent>([](Units::ArmorUnitComponent& a) { a.defaultDamageBlock = 1.5f; });
    EXPECT_EQ(CountLogsContaining("outside 0..1"), 1);
}

TEST_F(BlockersTest, AnArmourItemGivesThePoolAndTakingItOffLeavesTheDefaults) {
    // Done before the vest is made: its pool of 100 and share of 0.5 are not given in this test
    // but come with the item.
    Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
    auto* armour = BuildZombie<Units::ArmorUnitComponent>([](Units::ArmorUnitComponent& a) {
        a.defaultDamageBlock = 0.1f;
        a.defaultArmorCount = 20;
    });
    auto vest = std::make_shared<Character::Inventory::BackpackArmorItem>("armor_vest", 1, "");
    armour->TryEquipItem(vest);
    // The item's pool takes the place of the default 20; adding the two would give 120.
    EXPECT_FLOAT_EQ(armour->CurrentAmount(), 100);
    EXPECT_FLOAT_EQ(armour->BlockDamagePercent(), 0.5f);
    // Half of 10 is blocked, so the pool falls from 100 to 95 and the factor to 0.95.
    Hit(10);
    EXPECT_FLOAT_EQ(vest->CurrentArmorAmount(), 95) << "the item follows the pool";
    EXPECT_FLOAT_EQ(armour->CurrentFactor(), 0.95f);
    armour->AddAdditionalArmor("skill", 4);
    armour->TryUnEquipItem(vest);
    // The default maximum and share come back, but the pool is not filled up again: without the
    // vest only the skill's 4 are left, not 20 or 24.
    EXPECT_FLOAT_EQ(armour->CurrentAmount(), 4) << "the additional armour only";
    EXPECT_FLOAT_EQ(armour->MaxArmor(), 20);
    EXPECT_FLOAT_EQ(armour->BlockDamagePercent(), 0.1f);
}

// ---- The armour bar ----

// A zombie with a UI anchor whose armour (share 0.5, pool 100) shows the
// sample bar.
class ArmourBarTest : public BlockersTest {
public:
    // The factor is the highest part of the pool at which the bar is shown: 0.5 hides it above
    // half, and 1 shows it from the start. The choice of anchor is stored first, as BuildZombie
    // reads it.
    Units::ArmorUnitComponent* Build(float factorForShow, bool withUi = true) {
        withUiAnchor = withUi;
        auto* barTemplate =
            Engine::Resources::LoadTemplate("units/ArmorBar")->GetComponent<Behaviour::ProgressBarView>();
        return BuildZombie<Units::ArmorUnitComponent>([&](Units::ArmorUnitComponent& a) {
            a.defaultDamageBlock = 0.5f;
            a.defaultArmorCount = 100;
            a.armorBarTemplate = barTemplate;
            a.factorForShowBar = factorForShow;
        });
    }
    // Null both when the controller is gone and when it has no bar yet, so tests that must tell
    // these apart check BarViewController as well.
    static Behaviour::ProgressBarView* Bar(const Units::ArmorUnitComponent& armour) {
        const Units::ArmorBarViewController* controller = armour.BarViewController();
        return controller != nullptr ? dynamic_cast<Behaviour::ProgressBarView*>(controller->Bar()) : nullptr;
    }
    // Goes through the zombie's current holder. A test that needs the holder after a kill has to
    // take the pointer before it.
    Behaviour::UnitObjectUi* Ui() const { return dynamic_cast<Behaviour::UnitObjectUi*>(zombie->UnitObjectUi()); }
};

TEST_F(ArmourBarTest, TheBarFollowsThePoolAndShowsOnlyWithinTheFactor) {
    Units::ArmorUnitComponent* armour = Build(0.5f);
    ASSERT_NE(armour->BarViewController(), nullptr);
    EXPECT_EQ(Bar(*armour), nullptr) << "a full pool is above 0.5: no bar yet";
    // The reduction is applied on top of the steps before it; the rest is what the bar has to read
    // after it.
    struct Step {
        const char* name;
        float reduce;
        int amount;
        float factor;
        bool shown;
    };
    // The pool runs 100, 90, 39.5, 50, 0, -5. The 39.5 is written as 40 while the factor stays the
    // exact 0.395. The negative reduction adds 10.5 to land on the limit itself, which still shows
    // the bar; an empty or negative pool hides it although it is below the limit.
    const Step steps[] = {
        {"above the factor: made, hidden", 10, 90, 0.9f, false}, {"within it: shown", 50.5f, 40, 0.395f, true},
        {"at the factor itself: shown", -10.5f, 50, 0.5f, true}, {"an empty pool: hidden", 50, 0, 0, false},
        {"below 0: still hidden", 5, -5, -0.05f, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        armour->ReduceArmorAmount(step.reduce);
        Behaviour::ProgressBarView* bar = Bar(*armour);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->Amount(), step.amount) << "the pool rounded up";
        EXPECT_NEAR(bar->Factor(), step.factor, 1e-5f);
        EXPECT_EQ(bar->IsShown(), step.shown);
    }
    // Each change has to reuse the bar made at the first one; making another would leave several
    // over the unit.
    EXPECT_EQ(Ui()->ElementCount(), 1) << "one bar, refreshed";
}

// The bar made on first need is the copy its controller kept parked from
// the unit's spawn; the reservation goes with the bar's making, or with the
// kill of a unit that never needed one.
TEST_F(ArmourBarTest, TheFirstNeedTakesTheCopyKeptParkedSinceTheSpawn) {
    auto* barTemplate = Engine::Resources::LoadTemplate("units/ArmorBar");
    Units::ArmorUnitComponent* armour = Build(0.5f);
    // Looked up after the build, since it is the unit's spawn that reserves a copy.
    Engine::GameObjectPool* pool = Engine::ObjectPool::FindPool(barTemplate);
    ASSERT_NE(pool, nullptr) << "reserved at the spawn";
    EXPECT_EQ(pool->Reservations(), 1);
    EXPECT_EQ(pool->ParkedCount(), 1);
    // The number of copies before the first need; if it stays the same, the bar was taken from the
    // parked one.
    const int copies = pool->Count();
    // The pool of 90 is still above half, so the bar stays hidden, but the first change already
    // makes it and uses up the reservation.
    armour->ReduceArmorAmount(10);
    ASSERT_NE(Bar(*armour), nullptr);
    EXPECT_EQ(pool->Count(), copies) << "the parked copy, no new one";
    EXPECT_EQ(pool->ParkedCount(), 0);
    EXPECT_EQ(pool->Reservations(), 0);

    // A second unit that is never hit, so its reservation can't end by the making of a bar and has
    // to be given back by the kill.
    Units::ArmorUnitComponent* unhit = Build(0.5f);
    EXPECT_EQ(pool->Reservations(), 1);
    ASSERT_NE(unhit->BarViewController(), nullptr);
    zombie->Kill("k", nullptr, DamageableInfo());
    EXPECT_EQ(pool->Reservations(), 0) << "given back at the kill";
    Build(1.0f);
    EXPECT_EQ(pool->Reservations(), 0) << "a bar made at the spawn needs none";
}

TEST_F(ArmourBarTest, ABarShownAtSpawnReadsThePoolAndAUnitWithoutUiHasNone) {
    // A full pool has a factor of 1, which is not above the limit of 1, so no change is needed for
    // the bar to be made.
    Units::ArmorUnitComponent* armour = Build(1.0f);
    Behaviour::ProgressBarView* bar = Bar(*armour);
    ASSERT_NE(bar, nullptr) << "a factor of 1 is within 1: made and shown at spawn";
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->Amount(), 100) << "not 0 over a full pool";
    // With a share of 0.5, 5 of the 10 are blocked and spent, which leaves 95.
    Hit(10);
    EXPECT_EQ(bar->Amount(), 95) << "a blocked hit refreshes it";

    Units::ArmorUnitComponent* noUi = Build(1.0f, false);
    // The controller is there even without an anchor, so the missing bar below comes from the
    // missing UI and not from a missing controller.
    ASSERT_NE(noUi->BarViewController(), nullptr);
    noUi->ReduceArmorAmount(30);
    EXPECT_EQ(Bar(*noUi), nullptr) << "no UI anchor: no bar";
}

TEST_F(ArmourBarTest, ABarDroppedByTheUiIsRemadeAndTheKillTakesItAway) {
    Units::ArmorUnitComponent* armour = Build(1.0f);
    Behaviour::ProgressBarView* first = Bar(*armour);
    ASSERT_NE(first, nullptr);
    // Taken before the kill, because the count of elements is still read after it.
    Behaviour::UnitObjectUi* ui = Ui();
    // The UI drops the bar without asking the controller, which has to forget its pointer or the
    // next change would write to a bar no longer shown.
    ui->RemoveUnitUiElement(first);
    EXPECT_EQ(Bar(*armour), nullptr) << "forgotten when the UI drops it";
    armour->ReduceArmorAmount(20);
    ASSERT_NE(Bar(*armour), nullptr) << "made again on the next change";
    EXPECT_EQ(Bar(*armour)->Amount(), 80);
    EXPECT_EQ(ui->ElementCount(), 1);

    zombie->Kill("k", nullptr, DamageableInfo());
    EXPECT_EQ(armour->BarViewController(), nullptr) << "disposed at the kill";
    EXPECT_EQ(ui->ElementCount(), 0);
    // The armour component outlives the kill and can still be changed; with its controller gone
    // this must not make a bar over a dead unit.
    armour->ReduceArmorAmount(20);
    EXPECT_EQ(ui->ElementCount(), 0) << "a change after the kill shows nothing";
}

TEST_F(ArmourBarTest, NothingIsCalledOnTheBarOrTheControllerAfterTheirObjectsWent) {
    Units::ArmorUnitComponent* armour = Build(1.0f);
    ASSERT_NE(Bar(*armour), nullptr);
    // The UI holder goes first: the next change makes a bar on a new holder.
    Engine::DestroyImmediate(Ui()->gameObject());
    armour->ReduceArmorAmount(10);
    ASSERT_NE(Bar(*armour), nullptr);
    EXPECT_EQ(Bar(*armour)->Amount(), 90);
    // The armour goes with its object while its bar is shown.
    Engine::GameObject* object = zombie->gameObject();
    // A reference that can be tested after its object went; a plain pointer to the bar could not
    // be checked once the zombie is destroyed.
    Engine::Ref<Behaviour::ProgressBarView> bar(Bar(*armour));
    Engine::DestroyImmediate(object);
    StepFrames(2);
    // Accepts each proper end of the bar: destroyed, hidden, or no longer active in the hierarchy.
    EXPECT_FALSE(bar && bar->IsShown() && bar->gameObject()->activeInHierarchy()) << "not left showing";
}

// ---- Clothes ----

class ClothesTest : public BlockersTest {
public:
    void SetUp() override {
        BlockersTest::SetUp();
        unequipped.clear();
        // What comes off the equipment slots comes off the body, as the
        // character's clothes initializer has it.
        takenOff = Combat::EquipmentDresser::OnUnEquipped().Subscribe([this](const ItemPtr& item) {
            unequipped.push_back(item->Key());
            // The pointer is read when the event comes, so this one subscription serves each
            // wearer a test builds, and null covers the time before the first. The item has to be
            // the very object the body wears, as Wear arranges.
            if (clothes != nullptr) clothes->TryUnEquipItem(item);
        });
    }
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;

    // A cloth with a Default (and optionally Gas) entry, in the equipment
    // slots and on the body.
    ItemPtr Wear(const std::string& key, float durability, float defaultArmor, float durabilityPercent = 1,
                 Combat::EquipmentType type = Combat::EquipmentType::Body) {
        // The durability and armour of a piece come from this record and not from the item, which
        // carries only its saved percent.
        auto modification = std::make_shared<Combat::DamageBlockClothModification>();
        modification->maxDurability = durability;
        modification->armorInfos.push_back({defaultArmor, ArmorType::Default});
        // One remote record per key: the latest modification of the key.
        std::erase_if(remoteModifications, [&key](const auto& entry) { return entry.first == key; });
        remoteModifications.emplace_back(key, modification);
        // Sets the whole list again, so records of pieces put on earlier stay. It has to be done
        // before the piece goes on the body, where the modification is looked up by key.
        SetRemoteClothModifications(remoteModifications);
        auto item = std::make_shared<Character::Inventory::BackpackClothesItem>(
            key, 1, Inventory::ClothesAdditionalInfo(durabilityPercent).GetSavedData(), type);
        // The equipment wears a copy; the body wears what the equipment holds.
        ItemPtr worn = EquipThroughDresser(item);
        if (worn == nullptr) worn = item;
        // Needs a wearer, so BuildWearer has to run before the first Wear. Returning the worn
        // object lets a test read the saved data that durability changes write.
        clothes->TryEquipItem(worn);
        return worn;
    }
    void BuildWearer() {
        // The coefficients in the remote clothes configuration (none: no
        // remote clothes configuration).
        ChangeRemoteConfig([this](NuvoKit::NuvoKitGameConfig& config) {
            Combat::ClothesRemoteConfigList list;
            if (coefficients) {
                list.clothesDamageCoefficient = coefficients->clothes;
                list.gasDamageCoefficient = coefficients->gas;
            }
            // An empty text stands for no configuration at all, which is not the same as a list
            // whose coefficients are 0.
            config.clothes_remote_configs = coefficients ? Persistence::FyrnJson::ToJson(list, true) : "";
        });
        Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
        clothes = BuildZombie<Units::ClothesUnitComponent>([this](Units::ClothesUnitComponent& c) {
            // The value used when the remote coefficient is missing or not positive.
            c.fallbackClothesDamageCoefficient = 70;
            // The body's skinned mesh, which visuals are put on.
            unitModel->meshRenderer = unitModel->gameObject()->AddComponent<Engine::SkinnedMeshRenderer>();
        });
    }

    // The two coefficients c of the clothes' block share a / (a + c).
    struct Coefficients {
        float clothes;
        float gas;
    };
    // Read by BuildWearer, so a test that wants other values sets them before building.
    std::optional<Coefficients> coefficients = Coefficients{70, 10};
    std::vector<std::string> unequipped;
    ClothModifications remoteModifications;
    Engine::Subscription takenOff;
    Units::ClothesUnitComponent* clothes = nullptr;
};

// The expected number is the damage that passes, not the part that is blocked.
struct BlockCase {
    const char* name;
    float coefficient;
    float defaultArmor;     // of the worn cloth
    float additionalArmor;  // "skill_crowd_defence"
    bool withGasInfo;
    std::string clothKey;  // clothes_jacket has a visual, clothes_plain none
    int damage;
    int expected;
};

TEST_F(ClothesTest, ClothesBlockBySharesOfTheirArmourWhileAVisualIsWorn) {
    // Each type in the hit takes its share of the full damage, and the blocked parts are added.
    // Armour 20 gives 20 / 90 of 50 for Default, or 11.1, and 20 / 30 of 50 for Gas, or 33.3; the
    // 5.6 left are rounded up to 6. Taking one share after the other would leave 13. In the fifth
    // case 9.5 and 9 together exceed the 10, so the result stops at 0.
    const BlockCase cases[] = {
        {"armour 30, coefficient 70: 15 of 50 blocked", 70, 30, 0, false, "clothes_jacket", 50, 35},
        {"a Gas info without gas armour blocks nothing more", 70, 30, 0, true, "clothes_jacket", 50, 35},
        {"additional armour counts for every type: 50 - 11.1 - 33.3", 70, 0, 20, true, "clothes_jacket", 50, 6},
        {"7.5 left rounds up to 8", 30, 10, 0, false, "clothes_jacket", 10, 8},
        {"a sum above the damage gives 0", 10, 90, 90, true, "clothes_jacket", 10, 0},
        {"no visual worn: the hit passes whole", 70, 30, 20, true, "clothes_plain", 50, 50},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        coefficients = Coefficients{c.coefficient, 10};
        BuildWearer();
        Wear(c.clothKey, 100, c.defaultArmor);
        if (c.additionalArmor > 0)
            clothes->AddAdditionalArmor(Units::ClothesUnitComponent::CROWD_DEFENCE_OWNER, c.additionalArmor);
        std::vector<ArmorDamageInfo> infos{{1, ArmorType::Default}};
        if (c.withGasInfo) infos.push_back({1, ArmorType::Gas});
        // Asked of the clothes directly: the result is the damage left for the health, and no
        // health changes here.
        EXPECT_EQ(clothes->TryBlockDamage(c.damage, infos), c.expected);
        const float durability = clothes->Clothers().front()->CurrentDurability();
        // One point of wear comes from the 1 in the Default info. It stays at one point in the
        // cases with a Gas info, as the worn cloth has no Gas entry.
        EXPECT_FLOAT_EQ(durability, c.clothKey == "clothes_plain" ? 100 : 99) << "wear only while a visual is worn";
    }
}

TEST_F(ClothesTest, AWornOutClothCrashesAndComesOffAfterTheDurabilityEvent) {
    BuildWearer();
    std::vector<std::string> order;
    // The hit below wears each piece by 10: more than the 5 of the jacket, which breaks, while the
    // cap goes from 40 to 30.
    auto jacket = Wear("clothes_jacket", 5, 10);
    auto cap = Wear("clothes_cap", 40, 10, 1, Combat::EquipmentType::Hat);
    ASSERT_NE(clothes->EquippedVisual(Combat::EquipmentType::Body), nullptr);
    auto durability = clothes->OnDurabilityChanged.Subscribe([&] { order.push_back("durability"); });
    // Subscribed on the visual while it is still worn; after the crash the body slot has none to
    // ask.
    auto crash =
        clothes->EquippedVisual(Combat::EquipmentType::Body)->OnCrashed.Subscribe([&] { order.push_back("crash"); });
    auto off = clothes->OnItemUnequipped.Subscribe([&] { order.push_back("unequipped"); });
    const std::vector<ArmorDamageInfo> infos{{10, ArmorType::Default}};
    // The wear comes from the 10 in the info, not from the damage of 20, and each piece takes all
    // of it rather than a part.
    clothes->TryBlockDamage(20, infos);
    // Taking a piece off shortens the list of clothes, so it comes last: listeners of the
    // durability event still find the broken piece in place.
    EXPECT_EQ(order, (std::vector<std::string>{"durability", "crash", "unequipped"}));
    // Recorded by the handler from SetUp, which shows that the piece left the equipment slots as
    // well as the body.
    EXPECT_EQ(unequipped, (std::vector<std::string>{"clothes_jacket"}));
    ASSERT_EQ(clothes->Clothers().size(), 1u);
    EXPECT_FLOAT_EQ(clothes->Clothers().front()->CurrentDurability(), 30);
    // 30 of 40 is saved as 0.75.
    EXPECT_EQ(cap->AdditionalSaveData(), Inventory::ClothesAdditionalInfo(0.75f).GetSavedData());
    // Both pieces gave 10, so 20 before the break and 10 after it.
    EXPECT_FLOAT_EQ(clothes->GetArmorAmount(ArmorType::Default), 10) << "the broken cloth's armour is gone";
    EXPECT_EQ(clothes->EquippedVisual(Combat::EquipmentType::Body), nullptr);
}

TEST_F(ClothesTest, TheItemSavedRightAfterEachDurabilityChangeHoldsTheNewPercent) {
    BuildWearer();
    auto jacket = Wear("clothes_jacket", 100, 30);
    // Refers to the model in the list of worn clothes, so it holds only while the jacket stays on.
    Combat::ClothModel& model = *clothes->Clothers().front();
    // The saved form of the item, read back as a load would.
    auto savedPercent = [&] {
        // Goes through the text and back instead of reading the item's field, so a change that had
        // not reached the saved form would show.
        const std::string saved =
            Persistence::FyrnJson::ToJson(static_cast<const Character::Inventory::BackpackClothesItem&>(*jacket), true);
        auto loaded = Persistence::FyrnJson::GetFromJson(saved, Character::Inventory::BackpackClothesItem{}, true);
        return Inventory::BackpackHelper::CreateAdditionalInfo<Inventory::ClothesAdditionalInfo>(
                   loaded.additionalSaveData)
            .durabilityPercent;
    };
    const std::vector<ArmorDamageInfo> infos{{1, ArmorType::Default}};
    clothes->TryBlockDamage(50, infos);
    EXPECT_FLOAT_EQ(savedPercent(), 0.99f) << "a hit";
    // Texts of other lengths, shorter ones after longer ones: the reused
    // storage holds the new text only, byte for byte the fresh form.
    for (float durability : {33.3f, 50.0f, 100.0f, 12.34567f, 0.0f}) {
        SCOPED_TRACE(durability);
        model.SetCurrentDurability(durability);
        // Worked out just as it is saved, durability over the maximum of 100, since the texts are
        // compared exactly.
        const float percent = durability / 100;
        EXPECT_EQ(jacket->AdditionalSaveData(), Inventory::ClothesAdditionalInfo(percent).GetSavedData());
        EXPECT_FLOAT_EQ(savedPercent(), percent);
    }
}

TEST_F(ClothesTest, ADurabilityIsReadFromTheItemAndAMissingVisualIsLogged) {
    BuildWearer();
    // Cleared after the build, so the one message counted is from putting the helmet on.
    ClearLogs();
    // Saved at half, so it starts with 40 of its 80.
    Wear("clothes_helmet", 80, 5, 0.5f);
    EXPECT_EQ(CountLogsContaining("VisualEquipmentInfo is null for equipment type Body"), 1);
    ASSERT_EQ(clothes->Clothers().size(), 1u);
    EXPECT_FLOAT_EQ(clothes->Clothers().front()->CurrentDurability(), 40);
    EXPECT_FLOAT_EQ(clothes->GetArmorAmount(ArmorType::Default), 5) << "its effect still applies";
    // The armour amount counts the helmet, but with no visual on the body its armour would block
    // nothing.
    EXPECT_FALSE(clothes->HasVisuals());
}

TEST_F(ClothesTest, ANonPositiveOrMissingCoefficientFallsBackToTheTemplateSetting) {
    struct CoefficientCase {
        std::optional<Coefficients> remote;
        float expected;
        int errors;
    };
    // A coefficient of 0 would make the share a / a = 1 and block every hit whole, and -3 would
    // push it above 1 or divide by zero at an armour of 3. Both give way to 70, as does a missing
    // configuration, with one error each. The last case uses 50, so a remote value in use can't be
    // mistaken for the setting.
    for (const CoefficientCase& c :
         {CoefficientCase{std::nullopt, 70, 1}, CoefficientCase{Coefficients{0, 10}, 70, 1},
          CoefficientCase{Coefficients{-3, 10}, 70, 1}, CoefficientCase{Coefficients{50, 4}, 50, 0}}) {
        coefficients = c.remote;
        // Cleared before the build, so errors from building are counted along with those from the
        // questions below.
        ClearLogs();
        BuildWearer();
        EXPECT_FLOAT_EQ(clothes->Coefficient(ArmorType::Default), c.expected);
        EXPECT_EQ(CountLogsContaining("Clothes damage coefficient"), c.errors);
        EXPECT_LT(clothes->GetBlockDamagePercent(ArmorType::Default), 1.0f);
    }
}

TEST_F(ClothesTest, AClothsModificationIsItsFirstRemoteRecordsElseItsOwn) {
    struct Record {
        const char* key;
        float durability;  // of its modification; 0: the record has none
    };
    struct Case {
        const char* name;
        std::vector<Record> remote;
        float own;       // the cloth's own modification; 0: none
        float expected;  // 0: no modification
    };
    // The maximum durability marks where a modification came from: 5 is the cloth's own, other
    // values are remote. In the fourth case the first record has none and still settles the
    // matter, so the 70 behind it is passed over and the cloth's own 5 is used.
    const Case cases[] = {
        {"only its own", {}, 5, 5},
        {"a remote record wins", {{"clothes_jacket", 50}}, 5, 50},
        {"a remote record without one leaves its own", {{"clothes_jacket", 0}}, 5, 5},
        {"the first record of the key rules", {{"clothes_jacket", 0}, {"clothes_jacket", 70}}, 5, 5},
        {"another key's record is not its", {{"clothes_hat", 50}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeRemoteConfig([&c](NuvoKit::NuvoKitGameConfig& config) {
            Combat::ClothesRemoteConfigList list;
            for (const Record& record : c.remote) {
                // A record with a key but no modification, which is not the same as no record for
                // the key.
                Combat::ClothesRemoteConfig entry{record.key, nullptr};
                if (record.durability > 0) {
                    auto modification = std::make_shared<Combat::DamageBlockClothModification>();
                    modification->maxDurability = record.durability;
                    entry.clothModification = modification;
                }
                list.clothesRemoteConfigs.push_back(entry);
            }
            config.clothes_remote_configs = Persistence::FyrnJson::ToJson(list, true);
        });
        std::shared_ptr<Combat::DamageBlockClothModification> own;
        if (c.own > 0) {
            own = std::make_shared<Combat::DamageBlockClothModification>();
            own->maxDurability = c.own;
        }
        // Set in each case, with null when the cloth has none, so that the modification of the
        // case before does not stay in the store.
        ASSERT_TRUE(SetStoreClothModification("clothes_jacket", own));
        const auto modification = std::dynamic_pointer_cast<Combat::DamageBlockClothModification>(
            Combat::ClothesHelper::GetModification("clothes_jacket"));
        // No modification reads as 0, the mark for none in the cases.
        EXPECT_FLOAT_EQ(modification != nullptr ? modification->maxDurability : 0.0f, c.expected);
    }
}

TEST_F(ClothesTest, TakingOffOneOfTwoLikeAccessoriesRemovesThatVeryModel) {
    BuildWearer();
    auto first = Wear("clothes_ring", 10, 1, 1.0f);
    // Same key and so the same modification, but its own object and another saved percent: 3 of 10
    // instead of 10 of 10.
    auto second = std::make_shared<Character::Inventory::BackpackClothesItem>(
        "clothes_ring", 1, Inventory::ClothesAdditionalInfo(0.3f).GetSavedData(), Combat::EquipmentType::Accessory);
    // Put on the body directly and not through the equipment slots, so the first ring stays on and
    // both are worn.
    clothes->TryEquipItem(second);
    ASSERT_EQ(clothes->Clothers().size(), 2u);
    // Finding the piece by its key would take the first ring, which stands earlier in the list; it
    // has to be found by the item itself.
    clothes->TryUnEquipItem(second);
    ASSERT_EQ(clothes->Clothers().size(), 1u);
    EXPECT_EQ(clothes->Clothers().front()->backpackItem, first);
    // The 10 confirms which one is left; the second ring would read 3.
    EXPECT_FLOAT_EQ(clothes->Clothers().front()->CurrentDurability(), 10);
}
}  // namespace
}  // namespace Testing

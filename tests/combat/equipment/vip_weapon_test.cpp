// The VIP weapon on the fixture's clock: taking, holding, expiring and
// reloading; the state worked out again after the app was closed; a reload
// not longer than the holding time; VIP going off and on; full slots and
// containers; the equip condition and the durability ticks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/equipment/vip_weapon_controller.hpp"
#include "combat/equipment_dresser.hpp"
#include "core/application/application_events.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "core/timers/duration_settings.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/player_storage_fixture.hpp"
#include "offers/vip/vip_manager.hpp"
#include "platform/object/game_object.hpp"

namespace Testing {
namespace {

using Combat::EquipmentDresser;
using Combat::EquipmentType;
using Combat::VipWeaponState;
using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;
// The clock helpers take seconds, so spans are written as minutes times this: 24 * 60 * kMinute is
// 86400, one day.
constexpr float kMinute = 60;

class VipWeaponTest : public PlayerStorageTest {
protected:
    void SetUp() override {
        PlayerStorageTest::SetUp();
        DeviceClock();
        // The relay of the pause events, which the timers follow.
        Engine::GameObject::Create("ApplicationEvents")->AddComponent<Helper::ApplicationEvents::ApplicationEvents>();
        // The full-slots test equips exactly two crafted bats against these counts, so a change
        // here has to be matched in its loop.
        ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
            config.weapons_slots_remote_info = R"({"regularWeaponsCount":1,"craftWeaponsCount":2})";
        });
    }
    void TearDown() override {
        // The controller goes while the fixture's storage and clock still stand; the base TearDown
        // comes after it.
        controller.reset();
        PlayerStorageTest::TearDown();
    }
    // A VIP model whose remote record holds the weapon and its two periods.
    void MakeVip(int reloadMinutes, int durationMinutes, bool isActive = true) {
        auto remote = std::make_shared<Vip::Configs::VipRemoteConfig>();
        remote->isVipAvailable = true;
        remote->vipWeaponKey = "weapon_pistol";
        // The minutes go in the third place, so 24 * 60 is a reload of one day and 30 a holding
        // time of half an hour.
        remote->vipWeaponReloadTime = Core::DurationSettings(0, 0, reloadMinutes, 0);
        remote->weaponDuration = Core::DurationSettings(0, 0, durationMinutes, 0);
        model.remoteInfo = remote;
        model.isVipAvailable = true;
        model.isVipActive = isActive;
        // Empty save data stands for a weapon that was not taken yet, which is why the first start
        // reports Reloaded.
        model.SetVipSaveData({});
    }
    // Builds a new controller over the same model. The take time lives in the model's save data,
    // so a second Start after controller.reset() acts as a reopened app. OnInitialized has to come
    // first, as the activity change works on the model it was given.
    void Start() {
        controller = std::make_unique<Combat::VipWeaponController>();
        controller->OnInitialized(model);
        controller->OnVipActivityChanged(model.IsVipActive());
    }
    // Real time passes: the device clock and the frames together.
    void Pass(float seconds) {
        // The clock jumps by the whole span before the frames run, so the first frame already sees
        // the final time.
        DeviceClock().Advance(Engine::TimeSpan::FromSeconds(seconds));
        StepSeconds(seconds, 0.25f);
    }
    VipWeaponState State() const { return controller->WeaponModel()->State(); }
    // Asks the equipment slots and not the controller, so a state that changes without the weapon
    // really moving is caught.
    static bool Held() { return EquipmentDresser::HasEquippedItem("weapon_pistol", EquipmentType::Weapon); }

    Vip::VipModel model;
    // Declared after the model, so it is destroyed before the model it was initialized with.
    std::unique_ptr<Combat::VipWeaponController> controller;
};

TEST_F(VipWeaponTest, TheWeaponIsTakenHeldForItsPeriodAndRemovedThenTheReloadEnds) {
    MakeVip(24 * 60, 30);
    Start();
    EXPECT_EQ(State(), VipWeaponState::Reloaded) << "never taken: ready";
    ASSERT_TRUE(controller->TryApplyVipWeapon());
    EXPECT_EQ(State(), VipWeaponState::ReloadingWithWeapon);
    EXPECT_TRUE(Held());
    EXPECT_EQ(model.VipSaveData().lastTakeWeaponTime, FyrnCommon::CustomTypes::FyrnDateTime::Now());
    EXPECT_FALSE(controller->TryApplyVipWeapon()) << "not reloaded";

    // 29 of the 30 minutes leave the weapon in the slot; the 2 after them make 31 and end the
    // period.
    Pass(29 * kMinute);
    EXPECT_TRUE(Held());
    Pass(2 * kMinute);
    EXPECT_FALSE(Held()) << "the period is over";
    EXPECT_EQ(State(), VipWeaponState::ReloadingWithoutWeapon);
    EXPECT_TRUE(controller->WeaponModel()->ReloadTimer().IsTimerActive());

    // The reload counts from the take: 31 minutes have passed already, so a further day is past
    // its 24 hours. The frames after it let the controller notice.
    AppClosedForSeconds(24 * 60 * kMinute);
    StepFrames(2, 0.25f);
    EXPECT_EQ(State(), VipWeaponState::Reloaded) << "the reload counts the time away";
}

TEST_F(VipWeaponTest, AReopenWorksTheStateOutFromTheSavedTakeTime) {
    struct Case {
        const char* name;
        float minutesAgo;
        VipWeaponState state;
        bool held;
        float durability;
    };
    // With a 30 minute period, 25 minutes ago leaves 5, a durability of 5/30 or about 0.167; 40
    // minutes ago is past the period but well inside the day of reload.
    for (const Case& c : {Case{"reopened inside the period", 25, VipWeaponState::ReloadingWithWeapon, true, 5.0f / 30},
                          Case{"reopened after it", 40, VipWeaponState::ReloadingWithoutWeapon, false, 0}}) {
        SCOPED_TRACE(c.name);
        // Run by hand to give each case a fresh fixture: the first TearDown closes the framework's
        // own SetUp, and the last SetUp is closed by the framework's TearDown.
        TearDown();
        SetUp();
        MakeVip(24 * 60, 30);
        Start();
        ASSERT_TRUE(controller->TryApplyVipWeapon());
        // No controller exists while the clock moves and no frame runs, so the new one can work
        // only from the saved take time.
        controller.reset();
        DeviceClock().Advance(Engine::TimeSpan::FromSeconds(c.minutesAgo * kMinute));
        Start();
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(Held(), c.held) << "the start removes an expired weapon";
        if (c.held) {
            Combat::WeaponTimeDurability durability(controller->WeaponModel()->SharedWeaponTimer());
            EXPECT_NEAR(durability.Durability(), c.durability, 1e-3);
            EXPECT_NEAR(durability.LeftTime(), 5 * kMinute, 1);
        }
    }
}

TEST_F(VipWeaponTest, AReloadNotLongerThanTheHoldingTimeOpensTheRackWhenTheWeaponEnds) {
    // The reload of 10 minutes ends inside the 30 of holding. At 11 minutes the state is Reloaded
    // with the weapon still held; at 31 the weapon goes and the state must stay Reloaded.
    MakeVip(10, 30);
    Start();
    ASSERT_TRUE(controller->TryApplyVipWeapon());
    Pass(11 * kMinute);
    EXPECT_EQ(State(), VipWeaponState::Reloaded) << "the reload ended first";
    EXPECT_TRUE(Held());
    Pass(20 * kMinute);
    EXPECT_FALSE(Held());
    EXPECT_EQ(State(), VipWeaponState::Reloaded) << "worked out again: not stuck without a timer";
    EXPECT_TRUE(controller->TryApplyVipWeapon());
}

TEST_F(VipWeaponTest, VipGoingOffRemovesTheWeaponAndComingBackMakesItReady) {
    MakeVip(24 * 60, 30);
    Start();
    ASSERT_TRUE(controller->TryApplyVipWeapon());
    controller->OnVipActivityChanged(false);
    EXPECT_EQ(State(), VipWeaponState::VipNotActive);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(controller->WeaponModel()->WeaponTimer().IsTimerActive());
    // Hardly any of the day of reload has passed, so only the reset take time can make the weapon
    // ready here.
    controller->OnVipActivityChanged(true);
    EXPECT_EQ(State(), VipWeaponState::Reloaded) << "the take time is reset: ready at once";
    EXPECT_EQ(model.VipSaveData().lastTakeWeaponTime, Engine::DateTime::MinValue());
}

TEST_F(VipWeaponTest, FullSlotsAndFullContainersGiveFalseWithNothingMoved) {
    MakeVip(24 * 60, 30);
    Start();
    // Crafted bats take both craft slots set in SetUp; the wood below then fills the pocket,
    // leaving the pistol no place to go.
    for (int i = 0; i < 2; ++i) {
        ItemPtr previous;
        EquipmentType type = EquipmentType::None;
        ItemPtr bat = Inventory::ItemsFactory::CreateBackPackItem("weapon_bat", 1, "", false);
        ASSERT_NE(bat, nullptr);
        bat->SetCrafted();
        ASSERT_TRUE(
            EquipmentDresser::TryEquipItem(bat, previous, type, Persistence::ItemSourceType::Craft, false, false));
    }
    FillStorages("wood:10 wood:10 wood:10 wood:10");
    const auto before = EquipmentDresser::GetAllEquippedItems(EquipmentType::Weapon);
    EXPECT_FALSE(controller->CanTakeVipWeapon());
    EXPECT_FALSE(controller->TryApplyVipWeapon());
    EXPECT_EQ(EquipmentDresser::GetAllEquippedItems(EquipmentType::Weapon), before);
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "wood:10 wood:10 wood:10 wood:10");
    EXPECT_EQ(State(), VipWeaponState::Reloaded);
}

TEST_F(VipWeaponTest, TheConditionKeepsASecondCopyOutAndTheDurabilityTicksEverySecond) {
    MakeVip(24 * 60, 30);
    Start();
    // Each call starts with its own empty previous item and type, so one attempt can't influence
    // the next.
    auto tryEquip = [] {
        ItemPtr previous;
        EquipmentType type = EquipmentType::None;
        return EquipmentDresser::TryEquipItem(Item("pistol"), previous, type, Persistence::ItemSourceType::Backpack,
                                              false, false);
    };
    EXPECT_FALSE(tryEquip()) << "not while the period does not run";
    ASSERT_TRUE(controller->TryApplyVipWeapon());
    EXPECT_FALSE(tryEquip()) << "a copy is in the slots";
    // Frees the slot without ending the period, so the next attempt differs from the last one only
    // in that no copy is equipped.
    EquipmentDresser::UnEquipItem(EquipmentDresser::GetEquippedItem(EquipmentType::Weapon));
    EXPECT_TRUE(tryEquip()) << "back from the backpack while the period runs";

    Combat::WeaponTimeDurability durability(controller->WeaponModel()->SharedWeaponTimer());
    int ticks = 0;
    float last = 1;
    auto subscription = durability.OnDurabilityChanged().Subscribe([&](float value) {
        ++ticks;
        last = value;
    });
    Pass(10);
    EXPECT_EQ(ticks, 10);
    // Ten seconds of 1800 leave about 0.9944. One tick is worth about 0.00056, more than the
    // tolerance, so a value one tick early or late fails.
    EXPECT_NEAR(last, 1 - 10.0f / (30 * kMinute), 1e-4);
    // Only this reader is disposed; the weapon's period has most of its 30 minutes left, so ticks
    // would go on without it.
    durability.Dispose();
    Pass(5);
    EXPECT_EQ(ticks, 10) << "disposed: no more ticks";
}

}  // namespace
}  // namespace Testing

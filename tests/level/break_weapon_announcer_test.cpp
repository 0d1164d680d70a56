// The break-weapon notice: a zombie built by code carrying the announcer,
// weapons handed to it through its weapon-changed event, worn out by their
// attacks and destroyed, and the level's notification manager.
#include "inventory/notifications/break_weapon_announcer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "level/in_game_notification_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/enemy.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Inventory::BreakWeaponAnnouncerComponent;
using Inventory::BreakWeaponAnnouncerConfig;

class BreakWeaponAnnouncerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        notices = Engine::GameObject::Create("Notifications")->AddComponent<Level::InGameNotificationManager>();
        // The announcer's notice: an item under the manager, at the unit.
        noticeTemplate = Engine::GameObject::Create("Broken");
        noticeTemplate->SetActive(false);
        Inventory::WeaponItems::Instance()->breakWeaponNotificationItemTemplate = noticeTemplate;
        Testing::UnitBuilder<Units::Enemy> builder("Zombie");
        builder.gameObject->transform()->SetPosition({3, 0, 4});
        builder.unit->unitRuntimeComponentsConfigs =
            Units::BaseObject::RuntimeComponentConfigs{std::make_shared<BreakWeaponAnnouncerConfig>()};
        unit = builder.Spawn();
        announcer = unit->GetUnitRuntimeComponent<BreakWeaponAnnouncerComponent>();
    }
    void TearDown() override {
        Inventory::WeaponItems::Instance()->breakWeaponNotificationItemTemplate.Reset();
        PlatformTest::TearDown();
    }
    // The notices shown under the manager.
    std::vector<Engine::Transform*> Shown() const {
        std::vector<Engine::Transform*> shown;
        Engine::Transform* root = notices->transform();
        for (int i = 0; i < root->childCount(); ++i)
            if (root->GetChild(i)->gameObject()->activeSelf()) shown.push_back(root->GetChild(i));
        return shown;
    }
    // A weapon of `attacks` attacks, `used` of them spent.
    Combat::Weapon* MakeWeapon(int attacks, int used) {
        Engine::GameObject* go = Engine::GameObject::Create("Axe");
        auto* weapon = go->AddComponent<Combat::Weapon>();
        auto* attack = go->AddComponent<Combat::BaseAttackComponent>();
        attack->defaultAttacksCount = attacks;
        weapon->attackComponent = attack;
        for (int i = 0; i < used; ++i) attack->SpendAttack();
        return weapon;
    }
    void TakeUp(Combat::Weapon* weapon) {
        unit->OnWeaponChanged.Raise(nullptr, weapon, Units::AnimationType::None, false);
    }

    Engine::Ref<Level::InGameNotificationManager> notices;
    Engine::GameObject* noticeTemplate = nullptr;
    Engine::Ref<Units::Enemy> unit;
    BreakWeaponAnnouncerComponent* announcer = nullptr;
};

TEST_F(BreakWeaponAnnouncerTest, OnlyAWeaponDestroyedWornOutShowsTheNoticeAtTheUnit) {
    ASSERT_NE(announcer, nullptr);
    Combat::Weapon* spare = MakeWeapon(4, 1);
    Combat::Weapon* worn = MakeWeapon(2, 2);
    TakeUp(spare);
    TakeUp(worn);
    TakeUp(worn);  // taken up twice: watched once
    EXPECT_EQ(announcer->SubscribedWeaponsCount(), 2u);
    EXPECT_EQ(worn->OnDestroyed.Count(), 1u);

    spare->DestroyWeapon(false);  // destroyed with durability left
    EXPECT_TRUE(Shown().empty());
    worn->DestroyWeapon(false);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->position(), unit->Position());
    EXPECT_EQ(announcer->SubscribedWeaponsCount(), 0u);
}

TEST_F(BreakWeaponAnnouncerTest, DisposeLetsGoOfTheUnitAndTheWeaponsThatOutliveIt) {
    Combat::Weapon* dropped = MakeWeapon(1, 1);
    const std::size_t unitHandlers = unit->OnWeaponChanged.Count();
    TakeUp(dropped);
    announcer->Dispose();
    announcer->Dispose();  // twice is harmless
    EXPECT_EQ(dropped->OnDestroyed.Count(), 0u);
    EXPECT_EQ(unit->OnWeaponChanged.Count(), unitHandlers - 1);

    // The unit and its component die before the weapon lying in the world.
    Combat::Weapon* lying = MakeWeapon(1, 1);
    unit->InitializeRuntimeComponents();  // a new announcer, as at the next spawn
    TakeUp(lying);
    ASSERT_EQ(lying->OnDestroyed.Count(), 1u);
    Engine::DestroyImmediate(unit->gameObject());
    lying->DestroyWeapon(false);
    dropped->DestroyWeapon(false);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace

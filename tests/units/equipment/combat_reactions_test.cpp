// Stun, super hit and damage numbers.
#include <gtest/gtest.h>

#include "level/in_game_notification_manager.hpp"
#include "level/objects/super_hit_controller.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "units/damage_notification_unit_component.hpp"
#include "units/equipment/equipment_test_support.hpp"
#include "units/stun_unit_component.hpp"
#include "units/super_hit_component.hpp"

namespace Testing {
namespace {

// Builds a player by hand with a club and three reactions to combat, and drives them by direct
// calls: Fire reports an attack, TryStunUnit takes the draw as an argument, and damage is
// registered straight on the component. Results are read from the events raised and from flags on
// the unit, its weapon component and the club. BuildFighter has to run first, since the pointers
// are null until then, and it may run again for a new fighter.
class CombatReactionsTest : public EquipmentFixture {
public:
    // A player holding a melee weapon, with the three reactions.
    void BuildFighter() {
        UnitBuilder<Units::MainCharacter> builder("Player");
        builder.unit->unitType = Units::UnitType::Player;
        builder.AddModel();
        weapons = builder.Add<Units::UnitWeaponComponent>();
        club = MakeWeapon("club", builder.gameObject->transform(), true);
        // Set before Spawn, like the other fields here, so that the unit comes up already holding
        // the club.
        weapons->defaultWeapon = club;
        holster = builder.Add<Units::WeaponHolsterComponent>();
        holster->shouldSave = false;
        holster->shouldConnectToWeaponEquipper = false;  // the club's holster is chosen
        stun = builder.Add<Units::StunUnitComponent>();
        superHit = builder.Add<Units::SuperHitComponent>();
        // With 3, two attacks leave the super hit running and the third ends it; the tests below
        // count on this number.
        superHit->superHitsCount = 3;
        numbers = builder.Add<Units::DamageNotificationUnitComponent>();
        player = builder.Spawn();
        auto* levelObject = Engine::GameObject::Create("Level");
        manager = levelObject->AddComponent<Level::InGameNotificationManager>();
        // Binds the manager alone, which is what the damage number component needs. The container
        // ends with this function, so the injection has to be complete here.
        Engine::DI::DiContainer container;
        container.BindInstance<Level::InGameNotificationManager>(manager);
        container.Inject(*numbers);
        // The component's own controller: the holsters it is handed back.
        controller = superHit->Controller();
        disabledSubscription = controller->OnSuperHitDisabled.Subscribe(
            [this](Units::BaseWeaponHolster* holster) { disabledWith.push_back(holster); });
    }
    // Reads the club on each call, so it must not be used after a test has destroyed the club.
    Combat::BaseAttackComponent* Attack() const { return club->attackComponent.Get(); }
    // One attack of the club, reported as the attacks report it.
    void Fire(int damage) const {
        Attack()->SpendAttack();
        // The damage is handed over as a function that listeners call when they want the number.
        // It captures the value by copy, so it does not depend on Fire's argument staying alive.
        Attack()->InvokeOnFired(Combat::AttackDamageInfo(
            false, [damage] { return damage; }, Units::AnimationAttackType::FirstHit, false, false, false));
    }

    // This and the pointers below are plain ones into the built objects: they do not keep them
    // alive and are not reset when a test destroys one.
    Combat::Weapon* club = nullptr;
    Units::StunUnitComponent* stun = nullptr;
    Units::SuperHitComponent* superHit = nullptr;
    Units::DamageNotificationUnitComponent* numbers = nullptr;
    Level::SuperHitController* controller = nullptr;
    // Not cleared by BuildFighter, so a test that checks its size has to build only once.
    std::vector<Units::BaseWeaponHolster*> disabledWith;
    Engine::Subscription disabledSubscription;
    Level::InGameNotificationManager* manager = nullptr;
};

TEST_F(CombatReactionsTest, AStunIsDrawnAgainstItsChanceAndBlocksTheWeapon) {
    struct DrawCase {
        float chance, draw;
        bool stuns;
    };
    // A unit is stunned when the draw is not above the chance: 0.5 against 0.5 stuns, 0.51 does
    // not. The ends follow the same rule, so even a chance of 0 stuns on a draw of exactly 0.
    for (DrawCase c : {DrawCase{1, 1, true}, DrawCase{1, 0.99f, true}, DrawCase{0, 0, true}, DrawCase{0, 0.01f, false},
                       DrawCase{0.5f, 0.5f, true}, DrawCase{0.5f, 0.51f, false}}) {
        SCOPED_TRACE(testing::Message() << c.chance << " / " << c.draw);
        // A new fighter for each case, as a stun left from the case before would make a miss look
        // like a hit.
        BuildFighter();
        std::vector<bool> blocked;
        auto subscription = Attack()->OnShootingBlocked.Subscribe([&](bool on) { blocked.push_back(on); });
        stun->stunChance = c.chance;
        EXPECT_EQ(stun->TryStunUnit(c.draw), c.stuns);
        EXPECT_EQ(player->IsStunned(), c.stuns);
        EXPECT_EQ(Attack()->IsShootBlocked(), c.stuns);
        // A stun raises the event once with true, and a miss raises nothing, not even false.
        EXPECT_EQ(blocked, c.stuns ? std::vector<bool>{true} : std::vector<bool>{}) << "a stun blocks the weapon";
    }
}

TEST_F(CombatReactionsTest, AKillWhileStunnedUnblocksTheWeaponAndClearsTheFlag) {
    BuildFighter();
    // The draw of 0 is never above a chance of 0 or more, so the stun is certain whatever chance
    // the component has by default.
    ASSERT_TRUE(stun->TryStunUnit(0));
    player->Kill("test", nullptr, Units::DamageableInfo());
    EXPECT_FALSE(player->IsStunned());
    EXPECT_FALSE(Attack()->IsShootBlocked());
}

TEST_F(CombatReactionsTest, WithoutAnAnimationTheStunLastsUntilDisabled) {
    BuildFighter();
    ASSERT_TRUE(stun->TryStunUnit(0));
    // The fighter has no stun animation whose end could lift the stun, so this call leaves it on.
    // DisableStunStatus is what ends it here, clearing both the unit's flag and the block on the
    // weapon.
    stun->StopStunWithAnimation();
    EXPECT_TRUE(player->IsStunned());
    stun->DisableStunStatus();
    EXPECT_FALSE(player->IsStunned());
    EXPECT_FALSE(Attack()->IsShootBlocked());
}

TEST_F(CombatReactionsTest, ASuperHitCountsDamagingAttacksOnlyAndHandsTheHolsterBack) {
    BuildFighter();
    std::vector<bool> states;
    auto subscription = superHit->OnSuperHit.Subscribe([&](bool on) { states.push_back(on); });
    // Read before the super hit starts, as this is the holster the controller has to give back at
    // the end.
    Units::BaseWeaponHolster* before = holster->CurrentWeaponHolster();
    superHit->SetComboEnabled(true);
    // Already locked when the super hit is switched on, before the first attack, and unlocked
    // again when it ends.
    EXPECT_FALSE(weapons->CanPickWeapon);
    Fire(10);
    Fire(10);
    EXPECT_TRUE(superHit->IsSuperHitStarted());
    EXPECT_EQ(superHit->CurrentAttacksCount(), 2);
    // The third of 3 attacks: it ends the super hit by itself, without a call to
    // SetComboEnabled(false).
    Fire(10);
    EXPECT_FALSE(superHit->IsSuperHitStarted());
    EXPECT_TRUE(weapons->CanPickWeapon);
    // One true at the start and one false at the end; the attacks between raise nothing.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    ASSERT_EQ(disabledWith.size(), 1u);
    EXPECT_EQ(disabledWith[0], before);
    Fire(10);
    EXPECT_EQ(disabledWith.size(), 1u) << "off: attacks are not counted";
}

TEST_F(CombatReactionsTest, ASuperHitOutlivesItsWeaponAndTheControllerDiesWithIt) {
    BuildFighter();
    superHit->SetComboEnabled(true);
    Fire(10);
    Fire(10);
    Fire(10);
    EXPECT_FALSE(superHit->IsSuperHitStarted()) << "the super hit ends without a game window";
    superHit->SetComboEnabled(true);
    // The weapon goes while the super hit is on, so switching it off next has to cope with a club
    // that no longer exists. Nothing is expected after that: the test passes if both calls below
    // get through.
    Engine::DestroyImmediate(club->gameObject());
    superHit->SetComboEnabled(false);
    Engine::DestroyImmediate(player->gameObject());
}

TEST_F(CombatReactionsTest, DamageNumbersAreScaledByTheMultiplyFactor) {
    BuildFighter();
    struct ScaleCase {
        float factor, scale;
    };
    // The factor is held within 0 to 1 and then spread over 0.2 to 1, so 0.5 gives 0.2 + 0.5 * 0.8
    // = 0.6. Thus -1 gives the smallest scale and 3 the full one.
    for (ScaleCase c :
         {ScaleCase{0.5f, 0.6f}, ScaleCase{0, 0.2f}, ScaleCase{1, 1}, ScaleCase{3, 1}, ScaleCase{-1, 0.2f}})
        EXPECT_FLOAT_EQ(numbers->ScaleFor(c.factor), c.scale) << c.factor;
    Units::DamageableInfo info(12, true, nullptr, glm::vec3(0), glm::vec3(0, 0, 1), 0.5f, nullptr, true,
                               Units::ModificatorType::Fire, Units::DamageType::Extra);
    // Keeps copies, since the number comes by reference and is read after the event is over.
    std::vector<std::pair<Units::DamageNotificationUnitComponent*, Level::DamagedUnitInfo>> registered;
    auto registration = manager->OnDamageRegistered.Subscribe(
        [&](Units::DamageNotificationUnitComponent* component, const Level::DamagedUnitInfo& number) {
            registered.emplace_back(component, number);
        });
    numbers->RegisterNotification(info);
    ASSERT_EQ(registered.size(), 1u);
    const auto& [component, number] = registered[0];
    EXPECT_EQ(component, numbers);
    EXPECT_EQ(number.damageAmount, 12);
    EXPECT_TRUE(number.isCriticalDamage);
    EXPECT_EQ(number.modificatorType, Units::ModificatorType::Fire);
    // Comes from the 0.5 in the damage info, by the same scaling as in the cases above.
    EXPECT_FLOAT_EQ(number.scaleFactor, 0.6f);
    EXPECT_EQ(number.damageType, Units::DamageType::Extra);
    EXPECT_EQ(numbers->UnitType(), Units::UnitType::Player);
}

}  // namespace
}  // namespace Testing

// Thrown weapons at 1/64 s: the throw counts and the durability (a default
// of 0 too), the held throw (the facing and the target's life at the
// release, the ground keeping the count, a damaging hit spending a throw
// and the last one destroying the weapon, the layers, a dead unit hit, and
// hits reported without waste), and the pack (counted at the release, the
// fired event's count, the pack leaving the hand with its last item, the
// critical animation, an item that cannot hurt).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "combat/model/weapon_modificator.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "combat/weapon_components/boomerang_throw_component.hpp"
#include "combat/weapon_components/weapon_collide_damage_component.hpp"
#include "combat/weapon_components/weapon_pack_throw_component.hpp"
#include "combat/weapon_components/weapon_throw_component.hpp"
#include "combat/weapon_components/weapon_trigger_damage_component.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "combat/weapons/throw_test_support.hpp"
#include "core/extensions/layers.hpp"
#include "fixtures/recording_modificator.hpp"
#include "level/current_level.hpp"
#include "platform/object/layer_mask.hpp"

namespace Testing {
namespace {

using Combat::WeaponCollideDamageComponent;
using Combat::WeaponPackThrowComponent;
using Combat::WeaponThrowComponent;
using Units::AnimationAttackType;

// The fire modificator of every hit, as the remote list gives it.
using FireModificator = Testing::RecordingModificator;

// The counters add up over all weapons passed to Follow in one test, while `throwing` and
// `axeCollide` point at the parts of the axe made last. A test that loops over several axes must
// therefore reset the counters or expect running totals.
class ThrowWeaponsTest : public ThrowFixture {
public:
    void SetUp() override {
        ThrowFixture::SetUp();
        // The landing tests compare the thrown weapon's parent with this level's transform, so the
        // level is made before any weapon is equipped.
        level = MakeCurrentLevel();
    }

    // A throwing axe of `throws` throws that flies about 10 units a second.
    Combat::UniversalWeapon* MakeAxe(int throws) {
        Combat::UniversalWeapon* w = MakeUniversal("ThrowingAxe");
        throwing = w->gameObject()->AddComponent<WeaponThrowComponent>();
        Configure(*throwing, throws);
        // 640 acting for one step of 1/64 s gives 640 / 64 = 10, the speed named above. A change
        // to either the force or the step changes how many steps a flight takes, and the step
        // limits of the waits below rest on that.
        throwing->force = 640;
        axeCollide = w->gameObject()->AddComponent<WeaponCollideDamageComponent>();
        throwing->weaponCollideDamageComponent = axeCollide;
        w->attackComponent = throwing;
        // The collide component is wired twice: the throw reaches it through its own reference,
        // the weapon through its list of components.
        w->weaponBaseComponents = {Engine::Ref<Combat::WeaponBaseComponent>(axeCollide)};
        Follow(w);
        return w;
    }
    // Call it once for each weapon, before Equip, so that events raised while equipping are
    // counted too. A second call for the same weapon would count its events twice. The lambdas
    // write to the fixture, which also keeps the subscriptions.
    void Follow(Combat::Weapon* w) {
        subscriptions.push_back(w->OnShot.Subscribe([this](Combat::Weapon*, bool) { ++shots; }));
        subscriptions.push_back(w->OnHit.Subscribe([this](const std::vector<Combat::HitInfo>&) { ++hitEvents; }));
        subscriptions.push_back(w->OnFired.Subscribe([this](Combat::Weapon*) { ++firedEvents; }));
        subscriptions.push_back(w->OnDrop.Subscribe([this](Combat::Weapon*) { ++drops; }));
    }
    bool Flying(Combat::Weapon* w) const { return w->transform()->parent() != hand; }

    Level::Level* level = nullptr;
    WeaponThrowComponent* throwing = nullptr;
    WeaponCollideDamageComponent* axeCollide = nullptr;
    int shots = 0, hitEvents = 0, firedEvents = 0, drops = 0;
};

TEST_F(ThrowWeaponsTest, ThrowsLeftAndDurabilityConvertBothWays) {
    auto* object = Engine::GameObject::Create("Counts");
    auto* counts = object->AddComponent<WeaponThrowComponent>();
    // `left` is the whole count that `durability` turns into, and `read` is the durability
    // computed back from that count, so the two differ wherever rounding took place.
    struct Durability {
        int throws;
        float durability;
        int left;
        float read;
    };
    // The product is rounded to the nearest whole number, halves go to the even one, and the
    // result is at least 1. So 10 x 0.25 = 2.5 gives 2, 10 x 0.35 = 3.5 gives 4, and 10 x 0.01 =
    // 0.1 is raised to 1. A default of 0 still leaves one throw but reads back as 0, with no
    // division by zero.
    for (const Durability& row :
         {Durability{10, 0.01f, 1, 0.1f}, Durability{10, 0.25f, 2, 0.2f}, Durability{10, 0.35f, 4, 0.4f},
          Durability{10, 1.0f, 10, 1.0f}, Durability{4, 0.0f, 1, 0.25f}, Durability{0, 0.5f, 1, 0.0f}}) {
        SCOPED_TRACE(row.durability);
        // The default has to be in place before SetDurability, because the durability is a share
        // of it.
        counts->defaultBulletsCount = row.throws;
        counts->SetDurability(row.durability);
        EXPECT_EQ(counts->CurrentBulletsCount(), row.left);
        EXPECT_FLOAT_EQ(counts->GetDurability(), row.read);
    }
    struct Maximum {
        int throws, left, maximum, after;
    };
    // A new maximum keeps the share of throws left, rounded down: 3 of 4 becomes 3 of 5 (3.75), 1
    // of 3 becomes 2 of 7 (2.33), and a full 4 of 4 stays full at 5. The last row has a default of
    // 0, so there is no share to scale and the count becomes 0.
    for (const Maximum& row :
         {Maximum{4, 3, 5, 3}, Maximum{4, 4, 5, 5}, Maximum{10, 7, 10, 7}, Maximum{3, 1, 7, 2}, Maximum{0, 1, 6, 0}}) {
        SCOPED_TRACE(row.maximum);
        counts->defaultBulletsCount = row.throws;
        counts->SetCurrentBulletsCount(row.left);
        counts->SetMaxAttacksCount(row.maximum);
        EXPECT_EQ(counts->CurrentBulletsCount(), row.after);
        EXPECT_EQ(counts->GetDefaultAttacksCount(), row.maximum);
        EXPECT_FALSE(std::isnan(counts->GetDurability()));
    }
    ClearLogs();
    counts->defaultBulletsCount = 6;
    // NaN compares false with every number, so limits on the range alone would not catch it. It
    // has to end as the full count with one logged error, not as an undefined integer.
    counts->SetDurability(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(counts->CurrentBulletsCount(), 6) << "reads as full";
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(ThrowWeaponsTest, AThrowWeaponWithoutARigidbodyIsAContentErrorAndThrowsNothing) {
    auto* object = Engine::GameObject::Create("BareAxe");
    // The object stays inactive while its key and attack are filled in, and it is built by hand
    // instead of with MakeUniversal because it must lack a rigidbody.
    object->SetActive(false);
    auto* w = object->AddComponent<Combat::SimpleWeapon>();
    w->weaponKey = "weapon_bare_axe";
    throwing = object->AddComponent<WeaponThrowComponent>();
    Configure(*throwing, 3);
    w->attackComponent = throwing;
    Follow(w);
    // The log is cleared before Equip, as the expected error is looked for right after it, before
    // any step has run.
    ClearLogs();
    Equip(w);
    EXPECT_EQ(CountLogsContaining("Content error: the throw weapon weapon_bare_axe (BareAxe)"), 1);
    // The pack test further down sees a throw start and release within 10 + 20 steps. 40 steps
    // therefore leave time for an attack that would wrongly go ahead without the body.
    Step(40);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(w->transform()->parent(), hand);
    EXPECT_EQ(throwing->CurrentBulletsCount(), 3);
}

// The facing and the target's life are read again at the release, not just when the attack starts.
// Each pass lets the animation begin under good conditions and then spoils one of them.
TEST_F(ThrowWeaponsTest, AReleaseFacingAwayOrAtADeadTargetThrowsNothing) {
    for (int turnAway : {1, 0}) {
        SCOPED_TRACE(turnAway);
        Combat::UniversalWeapon* axe = MakeAxe(3);
        Equip(axe);
        // The shooter outlives both passes and its list of played animations keeps growing. The
        // wait therefore compares with the size before this attack, and the count expected below
        // is 1 in the first pass and 2 in the second.
        const std::size_t before = shooter->played.size();
        StepUntil([&] { return shooter->played.size() > before; }, 100);
        ASSERT_EQ(shooter->Played(AnimationAttackType::FirstHit), turnAway ? 1 : 2) << "fired by the loop";
        if (turnAway)
            shooter->transform()->SetRotation(glm::angleAxis(3.14159265f, glm::vec3(0.0f, 1.0f, 0.0f)));
        else
            target->IsAlive = false;
        // These steps run past the moment of release. A cancelled throw costs nothing: no shot is
        // raised, the weapon keeps its parent and the count stays at 3.
        Step(20);
        EXPECT_EQ(shots, 0);
        EXPECT_EQ(axe->transform()->parent(), hand) << "the weapon stays in the hand";
        EXPECT_EQ(throwing->CurrentBulletsCount(), 3);
        // The shooter and target are shared by both passes, so the turn and the death are undone
        // and the axe is removed before the next one is made.
        shooter->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        target->IsAlive = true;
        Engine::DestroyImmediate(axe->gameObject());
    }
}

TEST_F(ThrowWeaponsTest, AThrowThatLandsOnTheGroundKeepsItsCountAndLiesInTheLevel) {
    // At 30 units the target is out of the axe's reach: thrown at about 10 units a second, the axe
    // falls to the floor first.
    target->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 30.0f));
    // The position was written to the transform directly, so physics is brought up to date before
    // the first step.
    Engine::Physics::SyncTransforms();
    Combat::UniversalWeapon* axe = MakeAxe(3);
    Equip(axe);
    StepUntil([&] { return shots > 0; });
    ASSERT_EQ(shots, 1);
    // The throw itself takes the weapon out of the hand: the drop and the removal are both
    // reported by the time the shot is seen. The removal is of kind None, unlike the Destroy of an
    // emptied pack.
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(axe->transform()->parent(), level->transform()) << "under the current level";
    EXPECT_EQ(removals, (std::vector<Units::WeaponSwitchType>{Units::WeaponSwitchType::None}));
    ASSERT_NE(axe->MainCollider(), nullptr);
    EXPECT_EQ(axe->MainCollider()->gameObject()->layer(), Helper::Layers::Bullet()) << "a player's throw";
    // CanCollide turning false marks the end of the flight. The 60 steps after it, just under a
    // second, let the axe come to rest before its height is checked.
    StepUntil([&] { return !axeCollide->CanCollide(); }, 200);
    Step(60);
    EXPECT_EQ(axe->MainCollider()->gameObject()->layer(), Helper::Layers::GroundObjectLayer());
    // For a held weapon the count and OnFired belong to a damaging hit, not to the release. A
    // throw that meets just the ground leaves all 3 throws and raises neither event.
    EXPECT_EQ(throwing->CurrentBulletsCount(), 3);
    EXPECT_EQ(hitEvents, 0);
    EXPECT_EQ(firedEvents, 0);
    EXPECT_LT(axe->transform()->position().y, 0.5f) << "it lies on the floor";
    EXPECT_FALSE(axe->IsEquipped());
}

TEST_F(ThrowWeaponsTest, ADamagingHitSpendsAThrowAndTheLastDestroysTheWeapon) {
    // With 2 throws, durability 1.0 leaves two and 0.5 leaves one (2 x 0.5). The first pass thus
    // shows a weapon that survives its hit, the second one that is used up by it.
    for (float durability : {1.0f, 0.5f}) {
        SCOPED_TRACE(durability);
        shots = hitEvents = firedEvents = 0;
        damageTaken[target].clear();
        Combat::UniversalWeapon* axe = MakeAxe(2);
        // The raw pointers `axe`, `throwing` and `axeCollide` dangle once the weapon is destroyed.
        // This reference turns false at that point, so it has to be tested before any of them is
        // used.
        Engine::Ref<Combat::UniversalWeapon> ref(axe);
        Equip(axe);
        throwing->SetDurability(durability);
        const int before = throwing->CurrentBulletsCount();
        // The order of the tests matters: `!ref` comes first, so the collide component is not
        // touched after its weapon is gone. `shots > 0` keeps the wait from ending before the
        // release, when the axe may not be able to collide yet either.
        StepUntil([&] { return !ref || (!axeCollide->CanCollide() && shots > 0); }, 200);
        Step(2);
        EXPECT_EQ(damageTaken[target], (std::vector<int>{10}));
        EXPECT_EQ(hitEvents, 1);
        EXPECT_EQ(firedEvents, 1);
        // `before` was read ahead of the throw because the component that holds the count may no
        // longer exist here. In the surviving case 1 of 2 throws is left, hence the durability of
        // 0.5.
        if (before == 1) {
            EXPECT_FALSE(ref) << "the last throw destroys the weapon";
        } else {
            ASSERT_TRUE(ref);
            EXPECT_EQ(throwing->CurrentBulletsCount(), 1);
            EXPECT_FLOAT_EQ(axe->Durability(), 0.5f) << "written into the item";
            EXPECT_EQ(axe->transform()->parent(), level->transform());
            Engine::DestroyImmediate(axe->gameObject());
        }
    }
}

TEST_F(ThrowWeaponsTest, AZombiesThrowFliesOnTheEnemyBulletLayer) {
    // The thrower stands 3 units from the player along x and needs the turn below, since a release
    // that faces away from its target throws nothing.
    AnimatedUnit* thrower = MakeUnit("ZombieThrower", Units::UnitType::Zombie, glm::vec3(3.0f, 0.0f, 0.0f), true);
    // It faces the player, along -x.
    thrower->transform()->SetRotation(glm::angleAxis(-1.5707964f, glm::vec3(0.0f, 1.0f, 0.0f)));
    Combat::UniversalWeapon* axe = MakeAxe(2);
    // The usual roles are swapped: the fixture's shooter is the target here. The bullet layer
    // follows the holder, so the same kind of axe that flies on Bullet for a player flies on
    // EnemyBullet for a zombie.
    Equip(axe, thrower, shooter);
    StepUntil([&] { return shots > 0; });
    ASSERT_NE(axe->MainCollider(), nullptr);
    EXPECT_EQ(axe->MainCollider()->gameObject()->layer(), Helper::Layers::EnemyBullet());
    StepUntil([&] { return !axeCollide->CanCollide(); }, 200);
    // The layer is checked with no further step, so the axe must leave the bullet layer together
    // with its ability to collide.
    EXPECT_EQ(axe->MainCollider()->gameObject()->layer(), Helper::Layers::GroundObjectLayer());
    EXPECT_EQ(Hits(shooter), 1);
}

TEST_F(ThrowWeaponsTest, ADeadUnitHitUsesNoThrowAndRaisesNoHit) {
    Combat::UniversalWeapon* axe = MakeAxe(3);
    Equip(axe);
    StepUntil([&] { return shots > 0; });
    // The target dies after the release, so the check made there has already passed and the
    // collision itself has to notice the death. The flight still ends, but no damage, event or
    // throw is counted.
    target->IsAlive = false;  // killed by someone else while the axe flies
    StepUntil([&] { return !axeCollide->CanCollide(); }, 200);
    EXPECT_EQ(Hits(target), 0);
    EXPECT_EQ(hitEvents, 0);
    EXPECT_EQ(firedEvents, 0);
    EXPECT_EQ(throwing->CurrentBulletsCount(), 3);
    EXPECT_TRUE(axe->gameObject() != nullptr);
}

TEST_F(ThrowWeaponsTest, WithoutWasteTheHitIsStillReportedAndOnlyTheWearStops) {
    auto list = std::make_shared<Combat::WeaponRemoteConfigList>();
    // The axe names just the type Fire; the object that gets applied comes from this list. The
    // controller is therefore initialized before the axe is made and equipped.
    list->weaponModificatorList.modificators.push_back(std::make_shared<FireModificator>());
    Combat::WeaponRemoteConfigController::Initialize(list);
    Combat::UniversalWeapon* axe = MakeAxe(1);
    axe->defaultWeaponModificatorsList.defaultModificatorTypes = {Units::ModificatorType::Fire};
    // With a count of 1 a normal hit would destroy the axe, as the test of the last throw shows.
    // That makes any wear easy to see here.
    axe->canWasteBullets = false;
    Engine::Ref<Combat::UniversalWeapon> ref(axe);
    Equip(axe);
    StepUntil([&] { return !axeCollide->CanCollide() && shots > 0; }, 200);
    EXPECT_EQ(Hits(target), 1);
    EXPECT_EQ(hitEvents, 1) << "the hit is reported";
    EXPECT_EQ(firedEvents, 1);
    const auto& requests = Testing::RecordingModificator::Requests();
    ASSERT_EQ(requests.size(), 1u) << "the modificators apply";
    EXPECT_EQ(requests[0].modificator, Units::ModificatorType::Fire);
    EXPECT_EQ(requests[0].target.Get(), target);
    // Two more steps give a destruction requested at the hit time to take effect, so the reference
    // below proves that none was.
    Step(2);
    ASSERT_TRUE(ref) << "its one throw is not spent";
    EXPECT_EQ(throwing->CurrentBulletsCount(), 1);
}

// A pack stays in the hand and throws copies of a template knife. The tests therefore watch the
// count and the events on the pack, and find the knives in flight by searching the scene.
class PackThrowTest : public ThrowWeaponsTest {
public:
    Combat::UniversalWeapon* MakeKnife(bool withDamage) {
        Combat::UniversalWeapon* knife = MakeUniversal("Knife", 1.0f);
        // The template is itself an active weapon in the scene. It is parked far below the -10
        // limit of FlyingKnives, which would otherwise count it as a thrown knife.
        knife->transform()->SetPosition(glm::vec3(0.0f, -50.0f, 0.0f));
        if (withDamage) {
            auto* collide = knife->gameObject()->AddComponent<WeaponCollideDamageComponent>();
            knife->weaponBaseComponents = {Engine::Ref<Combat::WeaponBaseComponent>(collide)};
        }
        knife->gameObject()->SetActive(true);
        return knife;
    }
    // `knife` may be null, which gives the pack without a template used by the content error test.
    Combat::UniversalWeapon* MakePack(int throws, Combat::UniversalWeapon* knife) {
        Combat::UniversalWeapon* w = MakeUniversal("KnifePack", 2.0f);
        pack = w->gameObject()->AddComponent<WeaponPackThrowComponent>();
        Configure(*pack, throws);
        pack->force = 320;  // x the pack's mass of 2: a knife of 1 flies 10 units a second
        pack->throwingItemTemplate = knife;
        w->attackComponent = pack;
        Follow(w);
        // Each release adds one entry, so the size of `firedLeft` tells how many throws were made
        // and its values tell the count left after each.
        subscriptions.push_back(pack->OnFiredEvent.Subscribe([this](float, int left) { firedLeft.push_back(left); }));
        return w;
    }
    // Copies are matched by the start of their name, so a suffix added to it does no harm.
    // "KnifePack" starts the same way and is excluded by its full name.
    static std::vector<Combat::UniversalWeapon*> FlyingKnives() {
        std::vector<Combat::UniversalWeapon*> knives;
        for (auto* w : Engine::FindObjectsByType<Combat::UniversalWeapon>())
            if (w->gameObject()->name().rfind("Knife", 0) == 0 && w->gameObject()->name() != "KnifePack" &&
                w->transform()->position().y > -10.0f)
                knives.push_back(w);
        return knives;
    }

    WeaponPackThrowComponent* pack = nullptr;
    std::vector<int> firedLeft;
};

TEST_F(PackThrowTest, TheLastThrowIsCountedAtTheReleaseAndThePackLeavesWithItsKnife) {
    Combat::UniversalWeapon* knife = MakeKnife(true);
    Combat::UniversalWeapon* w = MakePack(3, knife);
    Engine::Ref<Combat::UniversalWeapon> ref(w);
    Equip(w);
    // 3 x 0.34 = 1.02, which rounds to 1.
    pack->SetDurability(0.34f);  // one throw left
    ASSERT_EQ(pack->CurrentBulletsCount(), 1);
    // The wait stops at the start of the animation, between the attack's beginning and its
    // release, to show that the start alone does not touch the count.
    StepUntil([&] { return !shooter->played.empty(); }, 10);
    EXPECT_EQ(shooter->Played(AnimationAttackType::FirstHit), 1);
    EXPECT_TRUE(firedLeft.empty()) << "nothing counted before the release";
    StepUntil([&] { return !firedLeft.empty(); }, 20);
    EXPECT_EQ(firedLeft, (std::vector<int>{0})) << "counted at the release, before any hit";
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(FlyingKnives().size(), 1u);
    // The pack has to outlive its last throw because the knife's hit is reported through the
    // pack's own OnHit. It is removed once the knife is gone.
    EXPECT_TRUE(removals.empty()) << "the empty pack stays while its knife flies";
    StepUntil([&] { return FlyingKnives().empty(); }, 200);
    EXPECT_EQ(damageTaken[target], (std::vector<int>{10}));
    EXPECT_EQ(hitEvents, 1) << "the knife's hit, reported by the pack";
    EXPECT_EQ(removals, (std::vector<Units::WeaponSwitchType>{Units::WeaponSwitchType::Destroy}));
    Step(2);
    EXPECT_FALSE(ref);
}

TEST_F(PackThrowTest, EveryAttackThrowsANewKnifeAndACriticalOnePlaysItsAnimation) {
    Combat::UniversalWeapon* knife = MakeKnife(true);
    Combat::UniversalWeapon* w = MakePack(5, knife);
    // A chance of 1 makes every attack critical, so the result does not depend on luck: three
    // CriticalHit animations, no FirstHit, and 20 damage instead of 10.
    pack->criticalChance = 1;
    Equip(w);
    for (int i = 0; i < 3; ++i) {
        // Ending the fire delay by hand lets the next attack start at once. Knives of earlier
        // attacks may still be flying, so damage is read after the loop, when all of them are
        // gone.
        pack->CompleteFireDelay();
        // `i` entries exist from the earlier rounds, so a size above `i` means that this round's
        // knife was released.
        StepUntil([&] { return static_cast<int>(firedLeft.size()) > i; }, 40);
    }
    EXPECT_EQ(firedLeft, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(shooter->Played(AnimationAttackType::CriticalHit), 3);
    EXPECT_EQ(shooter->Played(AnimationAttackType::FirstHit), 0);
    StepUntil([&] { return FlyingKnives().empty(); }, 200);
    EXPECT_EQ(damageTaken[target], (std::vector<int>{20, 20, 20})) << "critical damage";
    EXPECT_TRUE(removals.empty());
}

TEST_F(PackThrowTest, APackWithoutAnItemTemplateIsAContentErrorAndThrowsNothing) {
    Combat::UniversalWeapon* w = MakePack(3, nullptr);
    Equip(w);
    // Unlike the axe without a body, this error belongs to the attempt to throw, so the log is
    // cleared after Equip. Over all 40 steps it may appear just once.
    ClearLogs();
    Step(40);
    EXPECT_EQ(CountLogsContaining("Content error: the pack weapon_test (KnifePack)"), 1);
    EXPECT_TRUE(firedLeft.empty());
    EXPECT_EQ(pack->CurrentBulletsCount(), 3);
}

TEST_F(PackThrowTest, AKnifeWithoutDamageFliesHarmlessly) {
    Combat::UniversalWeapon* knife = MakeKnife(false);
    Combat::UniversalWeapon* w = MakePack(3, knife);
    Equip(w);
    StepUntil([&] { return !firedLeft.empty(); }, 20);
    ASSERT_EQ(FlyingKnives().size(), 1u);
    // 120 steps are 1.875 s, long enough at 10 units a second to pass the target. The next attack
    // does not come in that time without CompleteFireDelay, so the list still holds its single
    // entry, 3 - 1 = 2.
    Step(120);
    EXPECT_EQ(Hits(target), 0);
    EXPECT_EQ(hitEvents, 0);
    EXPECT_EQ(firedLeft, (std::vector<int>{2}));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

class ThrowContentTest : public PlatformTest {};

// The thrown weapons' templates: each throw component has its body, the
// packs' items deal damage through a collide component, the boomerang's
// blade is a trigger on the player's bullet layer with a flight speed, and
// the splash mask holds no layer of detection or pick triggers.
TEST_F(ThrowContentTest, TheThrownWeaponsFollowTheTriggerRule) {
    const int triggerLayers = Engine::LayerMask::GetMask({"Ignore Raycast", "OnlyPlayerCollision"});
    for (const char* path : {"weapons/throwing_axe", "weapons/knife_pack", "weapons/jar_pack", "weapons/boomerang"}) {
        SCOPED_TRACE(path);
        // The templates are read as loaded, with no copy made, so the test must not change them.
        Engine::GameObject* source = Engine::Resources::LoadTemplate(path);
        // A failed ASSERT leaves the whole test, so the paths after a broken template are not
        // checked in that run. The trace names the template at fault.
        ASSERT_NE(source, nullptr);
        auto* weapon = source->GetComponent<Combat::UniversalWeapon>();
        ASSERT_NE(weapon, nullptr);
        auto* attack = dynamic_cast<Combat::WeaponBaseThrowComponent*>(weapon->attackComponent.Get());
        ASSERT_NE(attack, nullptr);
        // A throw weapon without a body throws nothing and logs a content error, as the tests
        // above show; this catches it in the content itself.
        EXPECT_TRUE(weapon->rigidbody);
        EXPECT_GT(attack->defaultBulletsCount, 0);
        // Each template takes the branch that fits the type of its throw component. A component of
        // another type would pass with just the common checks above.
        if (auto* pack = dynamic_cast<WeaponPackThrowComponent*>(attack)) {
            ASSERT_TRUE(pack->throwingItemTemplate);
            auto* collide = pack->throwingItemTemplate->gameObject()->GetComponent<WeaponCollideDamageComponent>();
            ASSERT_NE(collide, nullptr);
            // The masks are sets of bits, one for each layer, so a result of 0 means that they
            // share no layer.
            EXPECT_EQ(collide->splashLayerMask.value() & triggerLayers, 0);
        }
        if (auto* held = dynamic_cast<WeaponThrowComponent*>(attack)) {
            EXPECT_TRUE(held->weaponCollideDamageComponent);
        }
        if (auto* boomerang = dynamic_cast<Combat::BoomerangThrowComponent*>(attack)) {
            EXPECT_GT(boomerang->flyAnimationInfo.Duration(), 0.0f);
            ASSERT_TRUE(boomerang->weaponTriggerDamageComponent);
            const auto* tracker = boomerang->weaponTriggerDamageComponent->attackTrigger.Get();
            ASSERT_NE(tracker, nullptr);
            const auto* blade = tracker->gameObject()->GetComponent<Engine::Collider>();
            ASSERT_NE(blade, nullptr);
            EXPECT_TRUE(blade->isTrigger);
            EXPECT_EQ(tracker->gameObject()->layer(), Helper::Layers::Bullet());
        }
    }
}

}  // namespace
}  // namespace Testing

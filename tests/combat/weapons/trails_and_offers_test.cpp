// The attack's trails (the store's defaults or the weapon's own, hidden
// renderers, delayed and immediate switching, the interrupted fire) and the
// rewarded weapon's offer tracker and effect.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/weapons/weapon_test_support.hpp"
#include "persistence/ads/offer_tracker.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "ui/effects/effect_handler.hpp"

namespace Testing {
namespace {

class TrailsTest : public WeaponFixture {
public:
    // Whether every trail effect of the attack shows (at least one).
    static bool Emitting(Combat::BaseAttackComponent& a) {
        // An attack without effects returns false here, so a missing trail cannot pass for a
        // visible one.
        const auto& effects = a.TrailEffects();
        if (effects.empty()) return false;
        for (const auto& effect : effects)
            for (const auto& trail : effect->TrailsRenderers())
                if (!trail->emitting) return false;
        return true;
    }
    // This is not the opposite of Emitting: when some renderers emit and others do not, both
    // return false. It is also true for an attack without effects, so it proves something just
    // where a trail is known to exist.
    static bool NoneEmitting(Combat::BaseAttackComponent& a) {
        for (const auto& effect : a.TrailEffects())
            for (const auto& trail : effect->TrailsRenderers())
                if (trail->emitting) return false;
        return true;
    }
};

TEST_F(TrailsTest, TrailsComeFromTheStoreOrTheWeaponUnderTheirParentStopped) {
    // This attack is given no trail of its own, so the first call to TrailEffects takes the
    // store's. Later calls must return the same single effect instead of adding another.
    MakeWeapon(Combat::AttackSettings{});
    const auto& defaults = attack->TrailEffects();
    ASSERT_EQ(defaults.size(), 1u) << "the weapon store's default trail";
    EXPECT_NE(defaults[0]->gameObject()->name().find("WeaponTrail"), std::string::npos);
    EXPECT_EQ(defaults[0]->transform()->parent(), attack->transform());
    EXPECT_TRUE(NoneEmitting(*attack));
    EXPECT_EQ(attack->TrailEffects().size(), 1u) << "made once";

    Engine::GameObject* bat = Engine::Instantiate(Engine::Resources::LoadTemplate("weapons/bat"));
    auto* swing = bat->GetComponent<Combat::BaseAttackComponent>();
    ASSERT_NE(swing, nullptr);
    ASSERT_EQ(swing->TrailEffects().size(), 1u) << "the bat's own trail";
    EXPECT_NE(swing->TrailEffects()[0]->gameObject()->name().find("BatTrail"), std::string::npos);
    // The bat's trail hangs from the parent that the weapon names, its tip, while the default
    // trail above hangs from the attack's own transform.
    EXPECT_EQ(swing->TrailEffects()[0]->transform()->parent(), swing->NewTrailParent());
    EXPECT_EQ(swing->NewTrailParent()->gameObject()->name(), "Tip");
    EXPECT_TRUE(NoneEmitting(*swing));
}

TEST_F(TrailsTest, AuthoredTrailRenderersAreHiddenWhenTheAttackIsCreated) {
    auto* object = Engine::GameObject::Create("Weapon");
    // The lists have to be filled before the attack wakes, as the renderers are hidden at that
    // moment. Activating the object below is what triggers it.
    object->SetActive(false);
    auto* a = object->AddComponent<TestAttack>();
    auto* first = Engine::GameObject::Create("First")->AddComponent<Engine::TrailRenderer>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<Engine::TrailRenderer>();
    for (Engine::TrailRenderer* r : {first, second}) {
        r->transform()->SetParent(object->transform(), false);
        // Emitting starts as false so that the change to true can be seen. Hiding works through
        // `enabled`, and both flags are expected to change.
        r->emitting = false;
    }
    // The empty entry checks that a gap in the authored list is skipped and does not stop the rest
    // from being handled.
    a->trailRenderers = {first, nullptr};
    a->newTrailRenderers = {second};
    object->SetActive(true);
    for (Engine::TrailRenderer* r : {first, second}) {
        EXPECT_FALSE(r->enabled()) << r->gameObject()->name();
        EXPECT_TRUE(r->emitting) << r->gameObject()->name();
    }
}

TEST_F(TrailsTest, ADelayedSwitchWaitsAndAnImmediateOneDropsThePendingCalls) {
    MakeWeapon(Combat::AttackSettings{});
    Equip();
    attack->TryEnableTrail(true, 0.1f);
    EXPECT_TRUE(NoneEmitting(*attack));
    StepFrames(3, 1.0f / 60.0f);
    EXPECT_TRUE(NoneEmitting(*attack)) << "0.05 s of 0.1";
    // 3 + 4 frames make 7 / 60 = 0.117 s, just past the delay of 0.1 s.
    StepFrames(4, 1.0f / 60.0f);
    EXPECT_TRUE(Emitting(*attack));

    attack->TryEnableTrail(false, 0.1f);
    // A negative delay switches at once. It must also cancel the stop queued one line earlier,
    // which would otherwise turn the trail off within the 12 frames (0.2 s) that follow.
    attack->TryEnableTrail(true, -1);
    StepFrames(12, 1.0f / 60.0f);
    EXPECT_TRUE(Emitting(*attack)) << "the pending stop was dropped";

    // An interrupted fire switches the trails off at once and drops a
    // pending start.
    auto* plain = weapon->gameObject()->AddComponent<Combat::BaseAttackComponent>();
    // This second attack on the same weapon has its own trail, so the state left by the first one
    // does not affect it.
    ASSERT_EQ(plain->TrailEffects().size(), 1u);
    plain->TryEnableTrail(true, -1);
    ASSERT_TRUE(Emitting(*plain));
    // The trail is already on, and this queues another start 0.05 s ahead. If the interruption
    // left it in the queue, the trail would come back during the 12 frames below.
    plain->TryEnableTrail(true, 0.05f);
    plain->OnFireInterrupted();
    EXPECT_TRUE(NoneEmitting(*plain));
    StepFrames(12, 1.0f / 60.0f);
    EXPECT_TRUE(NoneEmitting(*plain));
}

TEST_F(TrailsTest, APendingTrailCallDiesWithTheWeapon) {
    MakeWeapon(Combat::AttackSettings{});
    Equip();
    attack->TryEnableTrail(true, 0.1f);
    // The call is still 0.1 s away when its attack is destroyed, and the frames below run past
    // that moment. There is no expectation to check: the test fails by a crash or a sanitizer
    // report.
    Engine::DestroyImmediate(weapon->gameObject());
    StepFrames(12, 1.0f / 60.0f);  // under the sanitizers: the call never reaches the destroyed attack
}

class RewardedWeaponTest : public WeaponFixture {};

TEST_F(RewardedWeaponTest, ARewardedWeaponTracksItsOfferAndLoopsItsEffectAnyOtherHidesIt) {
    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "not rewarded");
        MakeWeapon(Combat::AttackSettings{});
        auto* effectObject = Engine::GameObject::Create("RewardEffect");
        effectObject->transform()->SetParent(weapon->transform(), false);
        // A quarter turn about y, so that the reset in the rewarded case has something to undo.
        effectObject->transform()->SetLocalRotation(glm::quat(0.7071f, 0, 0.7071f, 0));
        auto* trail = effectObject->AddComponent<Engine::TrailRenderer>();
        auto* effect = effectObject->AddComponent<UI::EffectHandler>();
        effect->trailsRenderer = {trail};
        // The trail and the object start in the opposite of the expected state, so Initialize has
        // to change both of them in either pass.
        trail->emitting = !rewarded;
        effectObject->SetActive(!rewarded);
        weapon->rewardedEffectHandler = effect;

        weapon->Initialize(Units::UnitType::Zombie, rewarded, false);
        EXPECT_EQ(weapon->RewardedOfferTracker() != nullptr, rewarded);
        EXPECT_EQ(effectObject->activeSelf(), rewarded);
        EXPECT_EQ(trail->emitting, rewarded);
        if (rewarded) {
            const glm::quat r = effectObject->transform()->rotation();
            // A quaternion and its negative describe the same rotation, so the size of w is
            // compared: 1 means no rotation.
            EXPECT_NEAR(std::abs(r.w), 1.0f, 1e-5f) << "the effect's rotation is reset";
        }
        // The position is applied in both passes, also while the effect is hidden.
        weapon->TrySetRewardEffectPosition(glm::vec3(1, 2, 3));
        EXPECT_EQ(effectObject->transform()->position(), glm::vec3(1, 2, 3));

        Engine::DestroyImmediate(weapon->gameObject());
        StepFrames(3);  // under the sanitizers: the tracker left the update loop with the weapon
    }
    MakeWeapon(Combat::AttackSettings{});
    weapon->Initialize(Units::UnitType::Zombie, true, false);
    weapon->TrySetRewardEffectPosition(glm::vec3(1, 2, 3));  // no effect: nothing happens
    EXPECT_NE(weapon->RewardedOfferTracker(), nullptr);
}

}  // namespace
}  // namespace Testing

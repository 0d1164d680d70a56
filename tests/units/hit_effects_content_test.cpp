// The hit effects of the unit templates that play one on every hit: each
// comes from the object pool and goes back to it when it ends, so a unit
// under steady fire (a burning or bleeding zombie, a stream of bullets)
// reuses one copy instead of making and destroying a new effect per hit.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/damageable_unit_component.hpp"

namespace Testing {
namespace {

class HitEffectsContentTest : public PlatformTest {};

struct HitEffectCase {
    const char* unitTemplate;
    bool critical;
};

TEST_F(HitEffectsContentTest, ASecondHitReusesTheFirstHitsEffect) {
    const HitEffectCase cases[] = {
        {"units/ZombieWithAxe", false},  {"units/ZombieWithAxe", true}, {"units/ZombieWithClaws", false},
        {"units/ZombieWithClaws", true}, {"units/Bot", false},          {"units/Bot", true},
    };
    for (const HitEffectCase& c : cases) {
        SCOPED_TRACE(std::string(c.unitTemplate) + (c.critical ? " critical" : ""));
        const Engine::GameObject* unitTemplate = Engine::Resources::LoadTemplate(c.unitTemplate);
        ASSERT_NE(unitTemplate, nullptr);
        Engine::GameObject* unit = Engine::Instantiate(unitTemplate);
        auto* damageable = unit->GetComponentInChildren<Units::DamageableUnitComponent>(true);
        ASSERT_NE(damageable, nullptr);
        const UI::EffectGenerationInfo& effect = c.critical ? damageable->criticalHitEffect : damageable->hitEffect;
        ASSERT_TRUE(effect.HasEffect());

        UI::EffectHandler* first = effect.CreateAndPlayEffect();
        ASSERT_NE(first, nullptr);
        Engine::Ref<UI::EffectHandler> firstRef(first);
        // The burst ends and goes back to the pool (not destroyed).
        StepSeconds(2.0);
        ASSERT_TRUE(firstRef);
        EXPECT_FALSE(firstRef->gameObject()->activeSelf());

        UI::EffectHandler* second = effect.CreateAndPlayEffect();
        EXPECT_EQ(second, firstRef.Get());
        Engine::DestroyImmediate(unit);
    }
}

}  // namespace
}  // namespace Testing

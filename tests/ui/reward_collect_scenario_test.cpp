// A scenario on the sample content: a reward flies from its image into a
// currency bar while a pooled one-shot effect plays; stepped to the end,
// the landings come in order with shares that add up to the reward, the
// end callback runs once after the last landing, the effect is back in its
// pool and the touch gate is open again.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/input/touch_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/image.hpp"
#include "ui/animations/value_fly/fly_value_ui_controller.hpp"
#include "ui/animations/value_fly/flying_reward_item.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/effects/effect_handler.hpp"
#include "ui/ui_test_support.hpp"
#include "ui/widgets/base_reward_collect_animation.hpp"

namespace Testing {
namespace {

// The bar's side: it counts up by each landing share.
class BarCollectAnimation : public UI::BaseRewardCollectAnimation {
public:
    std::vector<std::string>* log = nullptr;
    int barValue = 0;

protected:
    void ItemLanded(int share) override {
        barValue += share;
        log->push_back("landed " + std::to_string(share));
    }
};

class RewardCollectScenarioTest : public UiFrameworkTest {};

TEST_F(RewardCollectScenarioTest, ARewardFliesIntoItsBarBesideAPooledEffect) {
    Engine::GameObject* sample = Engine::Instantiate(Engine::Resources::LoadTemplate("ui/RewardCollectSample"));
    ASSERT_NE(sample, nullptr);
    auto* controller = sample->GetComponentInChildren<UI::FlyValueUiController>();
    ASSERT_NE(controller, nullptr);
    auto* image = sample->transform()->Find("RewardImage")->gameObject()->GetComponent<Engine::UI::Image>();
    Engine::Transform* bar = sample->transform()->Find("CurrencyBarTarget");
    ASSERT_NE(bar, nullptr);

    std::vector<std::string> log;
    BarCollectAnimation animation;
    animation.log = &log;
    animation.rewardFlyValueUiController = controller;
    animation.endFlyTransform = bar;
    constexpr int kReward = 37;
    animation.PlayAnimation(image, kReward, nullptr, [&] { log.push_back("collected"); });

    UI::EffectGenerationInfo burst;
    burst.effect = Engine::Resources::LoadTemplate("effects/OneShotBurst")->GetComponent<UI::EffectHandler>();
    burst.isFromPool = true;
    burst.isStoreInPool = true;
    UI::EffectHandler* effect = burst.CreateAndPlayEffect(glm::vec3(0));
    ASSERT_NE(effect, nullptr);
    Engine::GameObject* effectObject = effect->gameObject();
    EXPECT_TRUE(Engine::ObjectPool::IsSpawned(effectObject));

    std::vector<UI::FlyingRewardItem*> items;
    controller->gameObject()->GetComponentsInChildren(items);
    EXPECT_EQ(items.size(), 1u) << "one item now, the next every 0.05 s";
    EXPECT_FALSE(Core::TouchManager::MainEventSystem()->enabled()) << "input is held while the reward flies";

    for (int frame = 0; frame < 240 && (log.empty() || log.back() != "collected"); ++frame) {
        StepFrames(1, 1.0f / 60.0f);
        if (log.empty() || log.back() != "collected") {
            EXPECT_FALSE(Core::TouchManager::MainEventSystem()->enabled()) << "frame " << frame;
        }
    }
    StepSeconds(2.0);

    std::vector<std::string> expected = {"landed 7", "landed 7", "landed 7", "landed 7", "landed 9", "collected"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(animation.barValue, kReward);
    EXPECT_TRUE(Core::TouchManager::MainEventSystem()->enabled());
    items.clear();
    controller->gameObject()->GetComponentsInChildren(items);
    EXPECT_TRUE(items.empty()) << "every item hid and was destroyed";
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(effectObject));
    EXPECT_EQ(Engine::ObjectPool::ParkedCount(burst.effect->gameObject()), 1) << "the effect is back in its pool";
    EXPECT_EQ(CountLogs(Engine::LogType::Error) + CountLogs(Engine::LogType::Exception), 0);
}

}  // namespace
}  // namespace Testing

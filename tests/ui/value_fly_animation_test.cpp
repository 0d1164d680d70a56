// Value fly: share splits over a table of rewards and counts, the item
// timeline with its real-time waits, the speed-up touch, a zero-duration
// flight, the scatter kinds, and a controller destroyed mid-run giving the
// touch gate back.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "core/input/touch_manager.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/util/random.hpp"
#include "ui/animations/value_fly/fly_value_ui_controller.hpp"
#include "ui/animations/value_fly/value_item.hpp"
#include "ui/ui_test_support.hpp"

namespace Testing {
namespace {

using UI::CoinAnimationCallbacks;
using UI::FlyAnimationInfo;
using UI::FlyValueUiController;
using UI::ValueItem;

// Length of a stepped frame in seconds. The timings given to Info are multiples of it, so each
// wait ends on a frame.
constexpr float kStep = 0.1f;

// Holds one controller and the coin it makes its items from. The callbacks write what happens to a
// log, which the tests compare with the expected order of events.
class ValueFlyTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        // TouchOn reads the enabled flag of the main event system, so one has to exist before any
        // test asks.
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        Engine::GameObject* itemObject = Engine::GameObject::Create("Coin");
        item = itemObject->AddComponent<ValueItem>();
        item->scaleAnimationInfo = Timing(0.2f);
        Engine::GameObject* controllerObject = Engine::GameObject::Create("Fly");
        controller = controllerObject->AddComponent<FlyValueUiController>();
        controller->animationCoinTemplate = item;
        controller->flyAnimationInfo = Info(5, 0.5f, 0.3f, 0.0f);
    }

    // Linear timings: `fly` seconds of flight, `startDelay` real seconds
    // before it, `between` game seconds between items.
    static FlyAnimationInfo Info(int coins, float fly, float startDelay, float between) {
        FlyAnimationInfo info;
        info.animationsCoinsCount = coins;
        info.moveAnimationInfo = Timing(fly);
        // Fixed here for all the tests, as is the absence of a wait after the last landing. The
        // run time then depends only on the arguments.
        info.moveToStartFlyPositionAnimationInfo = Timing(0.1f);
        info.delayForStartFly = startDelay;
        info.delayBetweenCoins = between;
        info.delayAfterAnimation = 0.0f;
        return info;
    }

    // Makes `info` the controller's own settings and passes none.
    const FlyAnimationInfo* Use(const FlyAnimationInfo& info) {
        // The null result makes StartValueAnimation fall back on these settings. Used as an
        // argument, this runs before the call itself begins, so the new settings are already in
        // place.
        controller->flyAnimationInfo = info;
        return nullptr;
    }

    // Callbacks that log "init N", "start N", "end N" and "ended".
    CoinAnimationCallbacks Logging() {
        CoinAnimationCallbacks callbacks;
        // The share is the part of the reward the item carries. The item is kept too, so that a
        // test can look at it later.
        callbacks.onInitialized = [this](int share, ValueItem* made) {
            log.push_back("init " + std::to_string(share));
            madeItems.push_back(made);
        };
        callbacks.onStartFly = [this](int share) { log.push_back("start " + std::to_string(share)); };
        callbacks.onEndFly = [this](int share) {
            log.push_back("end " + std::to_string(share));
            // The shares of all landed items must add up to the reward.
            landed += share;
        };
        callbacks.animationEnded = [this] { log.push_back("ended"); };
        return callbacks;
    }
    static bool TouchOn() { return Core::TouchManager::MainEventSystem()->enabled(); }
    int Count(const std::string& prefix) const {
        // A match at position 0 means that the entry starts with the prefix. Pass "end " with its
        // space, or "ended" is counted as well.
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }

    ValueItem* item = nullptr;
    FlyValueUiController* controller = nullptr;
    std::vector<std::string> log;
    // References rather than plain pointers, because they turn false once the item is destroyed,
    // and tests check just that.
    std::vector<Engine::Ref<ValueItem>> madeItems;
    int landed = 0;
};

TEST_F(ValueFlyTest, TheRewardSplitsIntoSharesThatAddUp) {
    struct Case {
        int reward;
        int coins;
        std::vector<int> shares;
    };
    // Each item gets the reward divided by the count in whole numbers, and the last also takes the
    // remainder: 7 over 4 gives 1, 1, 1 and 4. A reward smaller than the count limits the items,
    // so 2 over 5 makes two items of 1 and none of 0.
    for (const Case& c : {Case{10, 3, {3, 3, 4}}, Case{2, 5, {1, 1}}, Case{5, 1, {5}}, Case{7, 4, {1, 1, 1, 4}},
                          Case{0, 5, {}}, Case{9, 0, {}}}) {
        // The fixture is shared by the cases, so the results of the one before must go first.
        log.clear();
        madeItems.clear();
        landed = 0;
        controller->StartValueAnimation(glm::vec3(0), glm::vec3(100, 0, 0), c.reward, Logging(),
                                        Use(Info(c.coins, 0.2f, 0.1f, 0.0f)));
        std::vector<std::string> inits;
        for (int share : c.shares) inits.push_back("init " + std::to_string(share));
        // The end callback must run even if there is nothing to fly, or a caller waiting for it
        // would never go on.
        if (c.shares.empty()) {
            EXPECT_EQ(log, (std::vector<std::string>{"ended"})) << "at once, with nothing made: " << c.reward;
            continue;
        }
        // Without a wait between items all of them are made inside the call, so the log holds
        // nothing but their creation.
        EXPECT_EQ(log, inits) << c.reward << " over " << c.coins;
        // 1 s is well over the 0.1 s wait and the 0.2 s flight.
        StepFrames(10, kStep);
        EXPECT_EQ(landed, c.reward) << ::testing::PrintToString(log);
        EXPECT_EQ(Count("end "), static_cast<int>(c.shares.size()));
        EXPECT_EQ(log.back(), "ended");
        StepFrames(1, kStep);
        for (const auto& made : madeItems) EXPECT_FALSE(made) << "destroyed after landing";
    }
}

TEST_F(ValueFlyTest, ItemsWaitTheirStartDelayAndFlyAlongTheirCurve) {
    // The last argument asks for the touch gate. Item one is made at 0 s, starts at 0.3 s and
    // lands at 0.8 s. Item two does each of these 0.2 s later.
    controller->StartValueAnimation(glm::vec3(0), glm::vec3(10, 0, 0), 2, Logging(), Use(Info(2, 0.5f, 0.3f, 0.2f)),
                                    nullptr, true, true);
    EXPECT_EQ(log, (std::vector<std::string>{"init 1"}));
    EXPECT_FALSE(TouchOn()) << "the gate is held";
    ValueItem* first = madeItems[0].Get();
    // An item begins almost at nothing and grows to full size over the 0.2 s scale time of the
    // template.
    EXPECT_NEAR(first->transform()->localScale().x, 0.001f, 1e-6f);
    StepFrames(2, kStep);
    EXPECT_EQ(log.size(), 2u) << "the second item after 0.2 s";
    EXPECT_NEAR(first->transform()->localScale().x, 1.0f, 1e-4f) << "popped up";
    StepFrames(1, kStep);
    EXPECT_EQ(Count("start "), 1) << "the first flies after 0.3 s of real time";
    ASSERT_TRUE(first->IsMoveAvailable());
    // The curve ends exactly on the target, whatever path the scatter gave it.
    EXPECT_EQ(first->Points().back(), glm::vec3(10, 0, 0));
    StepFrames(5, kStep);
    EXPECT_EQ(Count("end "), 1);
    // The gate stays closed while the second item is in the air. It opens with the end of the run,
    // not with the first landing.
    EXPECT_FALSE(TouchOn());
    StepFrames(3, kStep);
    EXPECT_EQ(log.back(), "ended");
    EXPECT_TRUE(TouchOn()) << "given back at the end";
    EXPECT_FALSE(controller->HoldsInput());
}

TEST_F(ValueFlyTest, ATouchStartsTheWaitingItemsAtOnceAndSpeedsThemUp) {
    // Other settings from the caller: the multiplier stays the controller's.
    FlyAnimationInfo other = Info(4, 1.0f, 5.0f, 0.2f);
    // Set far from the controller's own 4, so that the check of the multiplier below shows which
    // of the two was used.
    other.coinsFlySpeedMultiply = 100.0f;
    controller->flyAnimationInfo.coinsFlySpeedMultiply = 4.0f;
    controller->StartValueAnimation(glm::vec3(0), glm::vec3(10, 0, 0), 4, Logging(), &other, nullptr, true, false,
                                    true);
    // At 0.3 s the items of 0 s and 0.2 s exist. The third is due at 0.4 s.
    StepFrames(3, kStep);
    EXPECT_EQ(Count("init "), 2);
    EXPECT_EQ(Count("start "), 0) << "waiting 5 s";
    // The press comes with the frame that makes the third item.
    Engine::InputInjection::Tap({10, 10});
    // The touch drops the waits that remain: the fourth item does not wait until 0.6 s, and no
    // item sits out its 5 s.
    StepFrames(1, kStep);
    EXPECT_EQ(Count("init "), 4) << "the rest follow in the same frame";
    EXPECT_EQ(Count("start "), 4) << "every item so far, and the rest at once";
    for (const auto& made : madeItems) EXPECT_FLOAT_EQ(made->CurrentMultiply(), 4.0f);
    // A flight of 1 s at four times the speed.
    StepFrames(3, kStep);
    EXPECT_EQ(Count("end "), 4);
    EXPECT_EQ(landed, 4);
    EXPECT_EQ(log.back(), "ended");
}

TEST_F(ValueFlyTest, WithoutSpeedUpATouchChangesNothing) {
    // The speed-up argument is left at its default here.
    controller->StartValueAnimation(glm::vec3(0), glm::vec3(10, 0, 0), 2, Logging(), Use(Info(2, 0.5f, 0.3f, 0.0f)));
    Engine::InputInjection::Tap({10, 10});
    StepFrames(1, kStep);
    // At 0.1 s the 0.3 s wait is still running, so a start in this frame could only come from the
    // touch.
    EXPECT_EQ(Count("start "), 0);
    for (const auto& made : madeItems) EXPECT_FLOAT_EQ(made->CurrentMultiply(), 1.0f);
}

TEST_F(ValueFlyTest, AZeroDurationFlightLandsInItsFirstFrameAtTheCurveStart) {
    glm::vec3 from(0.0f);
    glm::vec3 at(1.0f);
    CoinAnimationCallbacks callbacks = Logging();
    // The position is read inside the callback because the item is gone by the end of that frame.
    // This replaces the logging callback, so no "end" entry is written in this test.
    callbacks.onEndFly = [&](int) { at = madeItems[0]->transform()->position(); };
    controller->StartValueAnimation(glm::vec3(0), glm::vec3(10, 0, 0), 1, callbacks, Use(Info(1, 0.0f, 0.0f, 0.0f)));
    StepFrames(1, kStep);  // the start call
    ASSERT_EQ(Count("start "), 1);
    // Taken now, while the item still exists. After the next frame its points cannot be read.
    from = madeItems[0]->Points().front();
    StepFrames(1, kStep);
    // With no flight time the item never moves along its curve, so it lands on the first point and
    // not on the target.
    EXPECT_LT(glm::distance(at, from), 1e-5f);
    EXPECT_FALSE(madeItems[0]) << "destroyed in the frame it lands";
}

TEST_F(ValueFlyTest, ScatterPointsFollowTheirKind) {
    Engine::Random::InitState(11);
    struct Case {
        UI::RandomEndPositionType type;
        // Index of the axis that must stay at zero: 2 is z and 1 is y. CircleY therefore scatters
        // in the x-y plane and CircleZ in the x-z plane.
        int flatAxis;
    };
    for (const Case& c : {Case{UI::RandomEndPositionType::CircleY, 2}, Case{UI::RandomEndPositionType::CircleZ, 1}}) {
        for (int i = 0; i < 50; ++i) {
            ValueItem* made = Engine::Instantiate(item);
            made->endPositionType = c.type;
            made->radius = 3.0f;
            made->innerRadius = 2.0f;
            made->Initialize(glm::vec3(1, 1, 1), nullptr, Info(1, 0.1f, 0.0f, 0.0f), 1, true, nullptr, 1.0f);
            // Taken from the centre given to Initialize, so its length is the distance the two
            // radii limit.
            glm::vec3 offset = made->ScatterPoint() - glm::vec3(1, 1, 1);
            EXPECT_FLOAT_EQ(offset[c.flatAxis], 0.0f);
            // Points lie in a ring between the inner radius 2 and the outer radius 3. The small
            // margin allows for float rounding.
            EXPECT_GE(glm::length(offset), 2.0f - 1e-4f);
            EXPECT_LE(glm::length(offset), 3.0f + 1e-4f);
            // Removed at once, so that the hundred copies do not pile up in the scene.
            Engine::DestroyImmediate(made->gameObject());
        }
    }
}

TEST_F(ValueFlyTest, WorldSpaceModeTakesThePointsIntoTheRenderCamerasFrame) {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("RenderCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // The camera is not turned, so moving a point into its frame only adds 10 to z: the start (1,
    // 2, 0) becomes (1, 2, 10) and the target (4, 0, 0) becomes (4, 0, 10).
    cameraObject->transform()->SetPosition({0, 0, -10});
    controller->renderCamera = camera;
    FlyAnimationInfo info = Info(1, 0.2f, 0.0f, 0.0f);
    info.cameraDepth = 3;
    // The final false selects world-space mode. The settings come in by pointer, and their camera
    // depth is written to the camera as part of the call.
    controller->StartValueAnimation(glm::vec3(1, 2, 0), glm::vec3(4, 0, 0), 1, Logging(), &info, nullptr, false);
    EXPECT_FLOAT_EQ(camera->depth, 3.0f);
    ASSERT_EQ(madeItems.size(), 1u);
    // The items move in the controller's frame (at the origin here).
    EXPECT_LT(glm::distance(madeItems[0]->transform()->position(), glm::vec3(1, 2, 10)), 1e-4f);
    StepFrames(1, kStep);
    ASSERT_TRUE(madeItems[0]->IsMoveAvailable());
    EXPECT_EQ(madeItems[0]->Points().back(), glm::vec3(4, 0, 10));
    StepFrames(3, kStep);
    EXPECT_EQ(Count("end "), 1);
}

TEST_F(ValueFlyTest, AControllerDestroyedMidRunGivesTheGateBackAndCallsNothing) {
    controller->StartValueAnimation(glm::vec3(0), glm::vec3(10, 0, 0), 3, Logging(), Use(Info(3, 0.5f, 0.3f, 0.1f)),
                                    nullptr, true, true);
    // Stops at 0.2 s, before the first flight at 0.3 s, with the gate held and every item still
    // waiting.
    StepFrames(2, kStep);
    ASSERT_FALSE(TouchOn());
    Engine::Destroy(controller->gameObject());
    StepFrames(1, kStep);
    // Counted once the controller is gone. A run that went on would have finished within the next
    // 2 s and added its starts, landings and end.
    std::size_t before = log.size();
    StepFrames(20, kStep);
    EXPECT_TRUE(TouchOn());
    EXPECT_EQ(log.size(), before);
}

}  // namespace
}  // namespace Testing

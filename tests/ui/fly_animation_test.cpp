// Fly animation: batch clamping and arrival counts, a second start killing
// the first, per-item delays, the gathering and landing spots drawn with a
// seeded random source, and the negative batch limit.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/random.hpp"
#include "ui/animations/fly/fly_animation_controller.hpp"

namespace Testing {
namespace {

using UI::FlyAnimationConfig;
using UI::FlyAnimationController;
using MinMaxVector3 = FlyAnimationConfig::MinMaxVector3;

// With this step a flight of 0.5 s takes 10 frames, so the usual 20 frames (1 s) leave ample time
// to land.
constexpr float kStep = 0.05f;

class FlyAnimationTest : public PlatformTest {
protected:
    // Every flight takes 0.5 s, gathering at once, no scale change.
    static FlyAnimationConfig QuickConfig(int most) {
        FlyAnimationConfig config;
        config.maxFlyElementsCount = most;
        config.shouldSetStartPositionImmediately = true;
        config.moveToEndPositionAnimationInfo.duration = 0.5f;
        return config;
    }

    // Stands in for the item factory that the controller calls once per launched item, and notes
    // each object in the order of creation.
    Engine::Transform* NewItem() {
        Engine::GameObject* object = Engine::GameObject::Create("Item");
        items.push_back(object->transform());
        return object->transform();
    }

    // Grows across all batches of a test: after batches of 3 and 2, indices 0 to 2 belong to the
    // first and 3 to 4 to the second.
    std::vector<Engine::Transform*> items;
};

TEST_F(FlyAnimationTest, ABatchIsClampedAndCountsItsArrivalsDown) {
    struct Case {
        int amount;
        int most;
        int launched;
    };
    // Covers more than the limit, fewer than the limit, an empty request and a limit of zero. The
    // last two launch nothing.
    for (const Case& c : {Case{10, 5, 5}, Case{3, 5, 3}, Case{0, 5, 0}, Case{4, 0, 0}}) {
        FlyAnimationController controller(QuickConfig(c.most));
        std::vector<int> inFlight;
        int done = 0;
        int launched = controller.StartFlyAnimation(
            c.amount, glm::vec3(0), glm::vec3(10, 0, 0), [this] { return NewItem(); },
            [&](int, int count) { inFlight.push_back(count); }, [&] { ++done; });
        EXPECT_EQ(launched, c.launched) << c.amount << " of " << c.most;
        StepFrames(20, kStep);
        std::vector<int> expected;
        // The count passed on arrival still includes the arriving item, so three items report 3,
        // 2, 1 and never 0. An empty batch expects an empty list.
        for (int n = c.launched; n > 0; --n) expected.push_back(n);
        EXPECT_EQ(inFlight, expected) << c.amount << " of " << c.most;
        EXPECT_EQ(done, c.launched > 0 ? 1 : 0) << "the callback runs once, only for a launched batch";
        EXPECT_EQ(controller.CurrentFlyingItemsCount(), 0);
    }
}

TEST_F(FlyAnimationTest, ItemsGatherNearTheSourceAndLandNearTheTarget) {
    // A fixed seed makes the drawn offsets repeat from run to run; the checks below still only
    // demand the configured ranges.
    Engine::Random::InitState(7);
    FlyAnimationConfig config = QuickConfig(3);
    config.startFlyPositionOffsets = MinMaxVector3(glm::vec3(-1, 1, 0), glm::vec3(1, 2, 0));
    config.endPositionOffsets = MinMaxVector3(glm::vec3(0, -0.5f, 0), glm::vec3(0, 0.5f, 0));
    // Equal minimum and maximum leave nothing to chance, so the middle point can be checked
    // exactly.
    config.minMaxBezierOffset = MinMaxVector3(glm::vec3(0, 3, 0), glm::vec3(0, 3, 0));
    FlyAnimationController controller(config);
    const glm::vec3 source(0, 0, 0);
    const glm::vec3 target(10, 0, 0);
    controller.StartFlyAnimation(
        3, source, target, [this] { return NewItem(); }, nullptr, nullptr);
    // No frame has run yet: the spots and the curve are settled during the start itself.
    for (const auto& item : controller.FlyingItems()) {
        glm::vec3 gather = item->BeforeStartToEndPosition();
        EXPECT_GE(gather.x, -1.0f);
        EXPECT_LE(gather.x, 1.0f);
        EXPECT_GE(gather.y, 1.0f);
        EXPECT_LE(gather.y, 2.0f);
        glm::vec3 land = item->ResultEndPosition();
        EXPECT_FLOAT_EQ(land.x, 10.0f);
        EXPECT_LE(std::abs(land.y), 0.5f);
        glm::vec3 middle = item->MiddlePosition();
        EXPECT_FLOAT_EQ(middle.x, (target.x + gather.x) / 2.0f);
        // The midpoint is taken to the target itself and not to the drawn landing spot. Gathering
        // at (0, 1) gives (10 + 0) / 2 = 5 and (0 + 1) / 2 + 3 = 3.5.
        EXPECT_FLOAT_EQ(middle.y, (target.y + gather.y) / 2.0f + 3.0f);
        // Three points: the gathering spot, a middle one and the landing spot. A wrong size stops
        // the test before the indexing below.
        ASSERT_EQ(item->BezierPoints().size(), 3u);
        EXPECT_EQ(item->BezierPoints()[0], gather);
        EXPECT_EQ(item->BezierPoints()[2], land);
    }
    // With no delays every item jumps to its gathering spot in the first
    // frame and starts its flight from there.
    StepFrames(1, 1e-4f);
    // The frame of 1e-4 s is only 1/5000 of the flight, so the item has hardly left its gathering
    // spot; the tolerance of 0.01 covers that little way.
    EXPECT_LT(glm::distance(items[1]->position(), controller.FlyingItems()[1]->BeforeStartToEndPosition()), 0.01f);
    StepFrames(20, kStep);
    // The controller's items stay readable after landing and share their order with the created
    // objects, so one index serves both lists.
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_LT(glm::distance(items[i]->position(), controller.FlyingItems()[i]->ResultEndPosition()), 1e-4f);
    }
}

TEST_F(FlyAnimationTest, ASecondStartKillsTheFirstBatch) {
    FlyAnimationController controller(QuickConfig(5));
    int firstArrivals = 0;
    int firstDone = 0;
    controller.StartFlyAnimation(
        3, glm::vec3(0), glm::vec3(10, 0, 0), [this] { return NewItem(); }, [&](int, int) { ++firstArrivals; },
        [&] { ++firstDone; });
    // Four steps are 0.2 s of a 0.5 s flight: the first batch is on its way and none of it has
    // landed.
    StepFrames(4, kStep);
    std::vector<glm::vec3> left;
    for (Engine::Transform* item : items) left.push_back(item->position());
    // Taken before the second start, whose factory calls append to the same list.
    std::size_t firstItems = items.size();

    int secondDone = 0;
    controller.StartFlyAnimation(
        2, glm::vec3(0), glm::vec3(-10, 0, 0), [this] { return NewItem(); }, nullptr, [&] { ++secondDone; });
    StepFrames(20, kStep);
    EXPECT_EQ(firstArrivals, 0);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    for (std::size_t i = 0; i < firstItems; ++i) {
        EXPECT_EQ(items[i]->position(), left[i]) << "the first batch's objects stay where they were";
    }
}

TEST_F(FlyAnimationTest, EachItemWaitsItsTurnToGatherAndToFly) {
    FlyAnimationConfig config = QuickConfig(4);
    config.shouldSetStartPositionImmediately = true;
    config.startFlyPositionOffsets = MinMaxVector3(glm::vec3(0, 1, 0), glm::vec3(0, 1, 0));
    config.delayBetweenItemsToSetStartPosition = 0.1f;
    config.delayBetweenItemsToEndFly = 0.2f;
    // Flights without duration leave the delays as the only source of time, so each landing moment
    // can be worked out exactly.
    config.moveToEndPositionAnimationInfo.duration = 0.0f;
    FlyAnimationController controller(config);
    std::vector<int> arrivals;
    controller.StartFlyAnimation(
        4, glm::vec3(0), glm::vec3(10, 0, 0), [this] { return NewItem(); },
        [&](int index, int) { arrivals.push_back(index); }, nullptr);
    // Item i gathers after 0.1 i and lands after 0.1 i + 0.2 i.
    StepFrames(5, kStep);  // 0.25 s
    // The checks at 0.25 s and 0.35 s lie between the events at 0.2, 0.3 and 0.4 s, so rounding in
    // the summed steps cannot tip them.
    EXPECT_EQ(items[2]->position(), glm::vec3(0, 1, 0));
    EXPECT_EQ(items[3]->position(), glm::vec3(0)) << "item 3 gathers at 0.3 s";
    EXPECT_EQ(arrivals, (std::vector<int>{0})) << "item 1 lands at 0.3 s";
    StepFrames(2, kStep);  // 0.35 s
    EXPECT_EQ(items[3]->position(), glm::vec3(0, 1, 0));
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1}));
    // Item 2 lands at 0.2 + 0.4 = 0.6 s and item 3 at 0.3 + 0.6 = 0.9 s, both before 0.95 s.
    StepFrames(12, kStep);  // 0.95 s
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(FlyAnimationTest, ScalesChangeWhileGatheringAndFlying) {
    FlyAnimationConfig config = QuickConfig(1);
    config.startScale = 0.0f;
    config.beforeFlyToEndScale = 2.0f;
    config.endScale = 1.0f;
    config.beforeFlyToEndScaleAnimationInfo.duration = 0.2f;
    config.endScaleAnimationInfo.duration = 0.5f;
    FlyAnimationController controller(config);
    controller.StartFlyAnimation(
        1, glm::vec3(0), glm::vec3(10, 0, 0), [this] { return NewItem(); }, nullptr, nullptr);
    // The start scale is applied during the start, before any frame.
    EXPECT_EQ(items[0]->localScale(), glm::vec3(0));
    // Four steps are exactly the 0.2 s of the gathering scale change, so the scale has reached 2
    // and then shrinks to 1 on the flight.
    StepFrames(4, kStep);
    EXPECT_NEAR(items[0]->localScale().x, 2.0f, 1e-4f);
    StepFrames(20, kStep);
    EXPECT_NEAR(items[0]->localScale().x, 1.0f, 1e-4f);
}

TEST_F(FlyAnimationTest, ANegativeBatchLimitCountsAsNoneWithOneError) {
    FlyAnimationController controller(QuickConfig(-2));
    int done = 0;
    EXPECT_EQ(controller.StartFlyAnimation(
                  3, glm::vec3(0), glm::vec3(1), [this] { return NewItem(); }, nullptr, [&] { ++done; }),
              0);
    StepFrames(5, kStep);
    EXPECT_EQ(done, 0);
    // The factory was never called, so a refused batch leaves no stray objects behind.
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(FlyAnimationTest, ACallbackMayStartTheNextBatchAndDestructionStopsTheRest) {
    // Held by pointer so that the test can destroy the controller in the middle of a batch.
    auto controller = std::make_unique<FlyAnimationController>(QuickConfig(2));
    int rounds = 0;
    // Runs as the completion callback of each batch: the first two calls start another batch, the
    // third only raises the count to 3. It refers to itself by reference and so has to outlive the
    // batches.
    std::function<void()> again = [&] {
        if (++rounds < 3) {
            controller->StartFlyAnimation(
                2, glm::vec3(0), glm::vec3(1), [this] { return NewItem(); }, nullptr, again);
        }
    };
    controller->StartFlyAnimation(
        2, glm::vec3(0), glm::vec3(1), [this] { return NewItem(); }, nullptr, again);
    // Three flights of 0.5 s in a row need about 1.5 s; 40 steps give 2 s.
    StepFrames(40, kStep);
    EXPECT_EQ(rounds, 3);

    int arrivals = 0;
    controller->StartFlyAnimation(
        2, glm::vec3(0), glm::vec3(1), [this] { return NewItem(); }, [&](int, int) { ++arrivals; }, nullptr);
    // The batch has been launched but no frame has run. The frames that follow would be long
    // enough for both items to land if the flights outlived the controller.
    controller.reset();
    StepFrames(20, kStep);
    EXPECT_EQ(arrivals, 0);
}

}  // namespace
}  // namespace Testing

// Offer trackers: the viewport bounds and depth, reporting once, pausing
// with the update loop, and every way a tracker or its objects go away.
#include "persistence/ads/offer_tracker.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "core/update/update_manager.hpp"
#include "persistence/analytics/analytics_fixture.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Persistence::OfferTracker;
using Persistence::RewardedOfferTracker;
using Persistence::SpecialLootOfferTracker;

// The tests put objects at chosen viewport points, advance the loop with StepFrames and then look
// at what reached the SDK log or at how many updates are still registered.
class OfferTrackerTest : public Testing::Analytics::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // 1000 / 500 gives the factor 2 that ObjectAtViewport multiplies x by. With another
        // resolution every object would land at a different viewport x than the test names.
        Engine::Screen::SetResolution(1000, 500);  // aspect 2
        camera_ = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera_->fieldOfView = 90;  // at depth d the view spans +-2d across and +-d up
    }

    // An object at the world point whose viewport point is (x, y) at depth 10.
    static Engine::Transform* ObjectAtViewport(float x, float y, float depth = 10) {
        Engine::GameObject* object = Engine::GameObject::Create("Loot");
        // This inverts the projection for a camera left where it was created, so that world z is
        // the depth. For example (0.95, 0.5) at depth 10 gives x = 0.9 * 2 * 10 = 18 out of 20 and
        // y = 0. A negative depth flips the signs of x and y as well.
        object->transform()->SetPosition({(2 * x - 1) * 2 * depth, (2 * y - 1) * depth, depth});
        return object->transform();
    }

    // The log is read again on each call, so a count taken after StepFrames includes the reports
    // of those frames.
    static std::size_t Reports() { return Testing::ReadSdkEvents("trackRewardedOffer").size(); }

    // Borrowed from its game object, which the last test destroys; the pointer is not used after
    // that.
    Engine::Camera* camera_ = nullptr;
};

TEST_F(OfferTrackerTest, TheTrackRangeIsInclusiveOnBothAxesAndNeedsADepthAboveZero) {
    // Any ordered comparison with NaN is false, so a point counts as outside only if the check
    // asks for "inside" rather than rejecting what is "outside".
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        glm::vec3 viewport;
        bool inRange;
    };
    // The bounds are 0.15 and 0.9 on both axes and belong to the range, while 0.149 and 0.901 fall
    // just outside. A depth of 0.001 passes and a depth of 0 does not.
    const Case cases[] = {
        {{0.15f, 0.9f, 1}, true},   {{0.9f, 0.15f, 1}, true},  {{0.5f, 0.5f, 0.001f}, true}, {{0.149f, 0.5f, 1}, false},
        {{0.5f, 0.901f, 1}, false}, {{0.91f, 0.5f, 1}, false}, {{0.5f, 0.1f, 1}, false},     {{0.5f, 0.5f, 0}, false},
        {{0.5f, 0.5f, -1}, false},  {{nan, 0.5f, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfferTracker::IsInTrackRange(c.viewport), c.inRange)
            << c.viewport.x << ", " << c.viewport.y << ", " << c.viewport.z;
}

TEST_F(OfferTrackerTest, AnObjectInViewIsReportedOnceAndTheTrackerLeavesTheLoop) {
    RewardedOfferTracker tracker(ObjectAtViewport(0.5f, 0.5f), camera_, "ad_rewarded_level_loot");
    // Constructing the tracker is enough to register it; no start call is needed.
    EXPECT_EQ(Core::UpdateManager::Instance()->UpdatesCount(), 1);
    // The first frame already reports. The two further frames would raise the count above 1 if the
    // tracker stayed active.
    StepFrames(3);
    ASSERT_EQ(Reports(), 1u);
    EXPECT_EQ(Testing::ReadSdkEvents("trackRewardedOffer")[0]["args"]["place"], "ad_rewarded_level_loot");
    EXPECT_EQ(Core::UpdateManager::Instance()->UpdatesCount(), 0);
}

TEST_F(OfferTrackerTest, AnObjectOutOfViewWaitsUntilItComesIntoView) {
    Engine::Transform* loot = ObjectAtViewport(0.95f, 0.5f);
    RewardedOfferTracker tracker(loot, camera_, "ad_rewarded_level_loot");
    StepFrames(3);
    EXPECT_EQ(Reports(), 0u);
    // The second object serves only to compute a position: viewport x 0.9 at depth 10 is world x
    // 16, the inclusive edge of the range. The tracker keeps following the first object, whose
    // transform is moved there.
    loot->SetPosition(ObjectAtViewport(0.9f, 0.5f)->position());
    StepFrames(1);
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(OfferTrackerTest, AnObjectBehindTheCameraIsNotInView) {
    // Mirrored through the view's centre, its viewport point lies in range.
    Engine::Transform* loot = ObjectAtViewport(0.5f, 0.5f, -10);
    // With both offsets zero, dividing by a negative depth still gives 0.5. The sign of z is then
    // the one thing that tells this object from a visible one.
    const glm::vec3 viewport = camera_->WorldToViewportPoint(loot->position());
    EXPECT_NEAR(viewport.x, 0.5f, 1e-5f);
    EXPECT_LT(viewport.z, 0);
    RewardedOfferTracker tracker(loot, camera_, "ad_rewarded_level_loot");
    StepFrames(3);
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(OfferTrackerTest, ATrackerDisposedFirstNeverReports) {
    RewardedOfferTracker tracker(ObjectAtViewport(0.5f, 0.5f), camera_, "ad_rewarded_level_loot");
    // The object is in range and no frame has run yet, so without Dispose the next frame would
    // report it.
    tracker.Dispose();
    StepFrames(3);
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(OfferTrackerTest, TrackersPauseWhileTheLoopIsLocked) {
    RewardedOfferTracker tracker(ObjectAtViewport(0.5f, 0.5f), camera_, "ad_rewarded_level_loot");
    // The fixture's address identifies the holder of the lock, and the same pointer has to be
    // passed to release it.
    Core::UpdateManager::Instance()->LockUpdate(this);
    StepFrames(3);
    EXPECT_EQ(Reports(), 0u);
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    // The object was in view all along, so the report was held back by the lock and not lost.
    StepFrames(1);
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(OfferTrackerTest, ASpecialLootTrackerCallsItsCallbackOnceWithThePlace) {
    std::vector<std::string> places;
    SpecialLootOfferTracker tracker(ObjectAtViewport(0.2f, 0.8f), camera_, "",
                                    [&](const std::string& place) { places.push_back("shown " + place); });
    StepFrames(3);
    EXPECT_EQ(places, std::vector<std::string>{"shown "});
    // This kind of tracker hands the event to its callback and sends no rewarded offer report of
    // its own.
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(OfferTrackerTest, ACallbackMayDestroyItsTracker) {
    // Declared empty first so that the lambda can capture the variable by reference and reset it
    // later.
    std::unique_ptr<SpecialLootOfferTracker> tracker;
    int calls = 0;
    tracker = std::make_unique<SpecialLootOfferTracker>(ObjectAtViewport(0.5f, 0.5f), camera_, "place",
                                                        [&](const std::string&) {
                                                            // Counted before the reset, because the closure
                                                            // itself may be destroyed together with the tracker.
                                                            ++calls;
                                                            // The tracker dies while its own update is still on
                                                            // the stack, so nothing that runs after the callback
                                                            // returns may use its members.
                                                            tracker.reset();
                                                        });
    StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tracker, nullptr);
}

TEST_F(OfferTrackerTest, ADestroyedTrackerIsNeverCalled) {
    // Out of range at 0.95, so the tracker is still registered and waiting when it is destroyed.
    auto tracker = std::make_unique<RewardedOfferTracker>(ObjectAtViewport(0.95f, 0.5f), camera_, "place");
    StepFrames(1);
    tracker.reset();
    // The destructor alone takes the tracker off the loop; Dispose was not called.
    EXPECT_EQ(Core::UpdateManager::Instance()->UpdatesCount(), 0);
    StepFrames(2);
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(OfferTrackerTest, TrackersOutliveTheirObjectsAndTheLoop) {
    Engine::Transform* loot = ObjectAtViewport(0.95f, 0.5f);
    // The object is out of view, so this tracker is still waiting when its object is destroyed.
    RewardedOfferTracker lootGone(loot, camera_, "place");
    Engine::DestroyImmediate(loot->gameObject());
    StepFrames(2);
    EXPECT_EQ(Reports(), 0u);
    // Here the object is in view, so the missing camera is what prevents a report.
    RewardedOfferTracker cameraGone(ObjectAtViewport(0.5f, 0.5f), camera_, "place");
    Engine::DestroyImmediate(camera_->gameObject());
    StepFrames(2);
    EXPECT_EQ(Reports(), 0u);
    // The loop goes first; disposing the trackers later does nothing.
    Engine::DestroyImmediate(Core::UpdateManager::Instance()->gameObject());
    lootGone.Dispose();
    // Disposing a tracker did not bring a new loop into being. cameraGone is not disposed by hand,
    // so its destructor also runs with the loop already gone.
    EXPECT_FALSE(Core::UpdateManager::IsInstanceExist());
}

}  // namespace

// The path calculator, stepped at 1/64 s on a floor with a wall: first
// path, the recalculation rule, corner walking, the straight heading
// without corners, registration, the pool, users that leave during a pass,
// and the point sent when a new path is shorter.
#include "behaviour/ai/nav_mesh_path_calculator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/navigation/nav_mesh.hpp"
#include "platform/navigation/nav_mesh_build_settings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"

namespace {

using Behaviour::NavMeshPathCalculator;

// Drives a path calculator by hand with fixed ticks and checks which points it sends to its users,
// and when. The users are fakes: they answer the calculator's questions from public fields, which
// a test changes between ticks, and they record each point they get. Registration calculates a
// path at once and sends its start if there is one; after that a tick sends one point to each user
// it serves. The calculator is given plain pointers, so every test stops its users before they go
// out of scope.
constexpr float kDt = 1.0f / 64.0f;

// Never walks by itself: a test moves it by writing the position, so it can be set right onto a
// corner or held still for many ticks.
class FakeUser : public Behaviour::INavMeshPathUser {
public:
    FakeUser(glm::vec3 from, glm::vec3 to) : position(from), target(to) {}

    void SetNextSamplePosition(const glm::vec3& point) override {
        // The point is recorded before the callback runs, so a user that stops itself in the
        // callback still counts as called.
        received.push_back(point);
        if (onReceive) onReceive();
    }
    glm::vec3 Position() const override { return position; }
    glm::vec3 NavMeshTarget() const override { return target; }
    bool IsRewriteUpdateTime() const override { return rewrite; }
    float UpdateTime() const override { return period; }
    bool ShouldSampleSourcePositionOnNavMesh() const override { return sample; }

    glm::vec3 position;
    glm::vec3 target;
    bool rewrite = false;
    // Counts only while rewrite is true: the cases below with rewrite off and a period of 0 still
    // wait for half a second.
    float period = 0.5f;
    bool sample = false;
    std::vector<glm::vec3> received;
    std::function<void()> onReceive;
};

class NavMeshPathCalculatorTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // One unit high and centred at -0.5, so the top of the floor is at y = 0; it reaches from
        // -10 to 10 in x and z.
        Box({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
        Box({0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 12.0f});  // a wall across x = 0, z from -6 to 6
        auto* settings = Engine::GameObject::Create("Nav")->AddComponent<Engine::NavMeshBuildSettings>();
        settings->cellSize = 0.2f;
        // The wall ends at 6 and the floor at 10. With 0.5 kept clear on both sides, a passage
        // about 3 units wide is left round each end of the wall.
        settings->agentRadius = 0.5f;
        // The boxes have to stand before the build, which makes the mesh from them. If it fails,
        // ASSERT leaves SetUp and GoogleTest doesn't run the test body, so the null calculator
        // isn't used.
        ASSERT_TRUE(Engine::NavMesh::Build(*settings));
        calculator = Engine::GameObject::Create("Calculator")->AddComponent<NavMeshPathCalculator>();
    }
    static void Box(const glm::vec3& center, const glm::vec3& size) {
        Engine::GameObject* go = Engine::GameObject::Create("Box");
        go->transform()->SetPosition(center);
        go->AddComponent<Engine::BoxCollider>()->size = size;
    }
    // Only for a registered user, as neither pointer is checked. Returns a copy, so the corners a
    // test holds don't change when the path is calculated again.
    std::vector<glm::vec3> CornersOf(const FakeUser& user) const { return *calculator->Info(&user)->corners; }
    // Distance on the ground, without the height, since a point on the mesh needn't lie at exactly
    // the height of the floor.
    static float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

    NavMeshPathCalculator* calculator = nullptr;
};

TEST_F(NavMeshPathCalculatorTest, RegistrationCalculatesAndSendsThePathsStart) {
    FakeUser user({-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f});
    calculator->StartCalculatingPath(&user);
    ASSERT_EQ(user.received.size(), 1u);
    EXPECT_LT(Flat(user.received[0], user.position), 0.1f);
    const auto* info = calculator->Info(&user);
    ASSERT_NE(info, nullptr);
    // Corner 0 is the start that was just sent, so the user heads for corner 1 next.
    EXPECT_EQ(info->nextCorner, 1);
    EXPECT_GE(info->corners->size(), 3u) << "round the wall";
    EXPECT_EQ(info->updateTime, 0.5f);
    EXPECT_EQ(info->lastTargetPosition, user.target);

    // Registering again keeps the record as it is.
    user.position = CornersOf(user)[1];
    calculator->Tick(kDt);
    const int reached = info->nextCorner;
    ASSERT_EQ(reached, 2);
    // The target moves 3 units before the second registration. A fresh record would give itself
    // away twice: the next corner would fall back to 1 and the last target would be the new one.
    user.target = {4.0f, 0.0f, 3.0f};
    calculator->StartCalculatingPath(&user);
    EXPECT_EQ(calculator->Info(&user)->nextCorner, reached);
    EXPECT_EQ(calculator->Info(&user)->lastTargetPosition, glm::vec3(4.0f, 0.0f, 0.0f));
    calculator->StopCalculatingPath(&user);
}

TEST_F(NavMeshPathCalculatorTest, ANewPathNeedsBothThePeriodAndAMovedTarget) {
    struct Case {
        const char* name;
        bool rewrite;
        float period;
        glm::vec3 move;  // of the target, right after registration
        int ticks;
        bool recalculated;
    };
    // The moves of 0.3 and 0.29 stand on either side of the limit. The user's own period is tried
    // with a move straight up, so height counts as movement of the target as well.
    const Case cases[] = {
        {"period passed, target moved 0.3", false, 0.0f, {0.3f, 0.0f, 0.0f}, 32, true},
        {"one tick short of the period", false, 0.0f, {0.3f, 0.0f, 0.0f}, 31, false},
        {"period passed, target moved less than 0.3", false, 0.0f, {0.29f, 0.0f, 0.0f}, 40, false},
        {"period passed, target standing", false, 0.0f, {0.0f, 0.0f, 0.0f}, 200, false},
        {"the user's own period", true, 0.25f, {0.0f, 0.5f, 0.0f}, 16, true},
        {"the user's own period not yet passed", true, 0.25f, {0.0f, 0.5f, 0.0f}, 15, false},
    };
    for (const Case& c : cases) {
        // Standing still on a straight path keeps the corner walk out of the way.
        FakeUser user({2.0f, 0.0f, 0.0f}, {7.0f, 0.0f, 0.0f});
        user.rewrite = c.rewrite;
        user.period = c.period;
        calculator->StartCalculatingPath(&user);
        // Moved only after registration, which has stored the old target; the rule compares the
        // new one with that.
        user.target += c.move;
        // A step of 1/64 is exact in binary, so the sums have no rounding: 32 ticks give exactly
        // 0.5 s and 16 give 0.25 s, while 31 and 15 stay one step short.
        for (int i = 0; i < c.ticks; ++i) calculator->Tick(kDt);
        const auto* info = calculator->Info(&user);
        // A new path sets the time back to 0, and one more tick would make it 1/64. The cases that
        // expect a new path therefore have to end on the very tick that calculates it.
        EXPECT_EQ(info->currentTime == 0.0f, c.recalculated) << c.name;
        EXPECT_EQ(info->lastTargetPosition, c.recalculated ? user.target : user.target - c.move) << c.name;
        calculator->StopCalculatingPath(&user);
    }
}

TEST_F(NavMeshPathCalculatorTest, ACornerWithinOneHorizontallyIsPassedInTheSameFrame) {
    FakeUser user({-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f});
    calculator->StartCalculatingPath(&user);
    const std::vector<glm::vec3> corners = CornersOf(user);
    ASSERT_GE(corners.size(), 3u);
    // Far from corner 1: it stays the one to head for.
    calculator->Tick(kDt);
    EXPECT_EQ(user.received.back(), corners[1]);
    // 0.9 away horizontally and 5 above: reached, corner 2 sent at once.
    user.position = corners[1] + glm::vec3(0.9f, 5.0f, 0.0f);
    calculator->Tick(kDt);
    // Measured in space the user is about 5.08 away, from 0.9 across and 5 up; only a distance on
    // the ground lets it pass the corner.
    EXPECT_EQ(calculator->Info(&user)->nextCorner, 2);
    EXPECT_EQ(user.received.back(), corners[2]);
    // Walked on to the end, the last corner keeps coming.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        user.position = corners[i];
        calculator->Tick(kDt);
    }
    // Ten more ticks on top of the last corner must not push the index past the end: with four
    // corners it stays at 3.
    for (int i = 0; i < 10; ++i) calculator->Tick(kDt);
    EXPECT_EQ(calculator->Info(&user)->nextCorner, static_cast<int>(corners.size()) - 1);
    EXPECT_EQ(user.received.back(), corners.back());
    calculator->StopCalculatingPath(&user);
}

TEST_F(NavMeshPathCalculatorTest, WithoutCornersTheUserHeadsStraightForItsTarget) {
    FakeUser user({-4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 40.0f});  // off the mesh
    calculator->StartCalculatingPath(&user);
    // Without corners there is no start to send, so registration stays silent and the first point
    // comes with the first tick.
    EXPECT_TRUE(user.received.empty());
    for (int i = 0; i < 3; ++i) calculator->Tick(kDt);
    ASSERT_EQ(user.received.size(), 3u);
    for (const glm::vec3& point : user.received) EXPECT_EQ(point, user.target);
    // The time runs on without a path too: three ticks make 3/64 s.
    EXPECT_FLOAT_EQ(calculator->Info(&user)->currentTime, 3 * kDt);
    calculator->StopCalculatingPath(&user);
}

TEST_F(NavMeshPathCalculatorTest, MoreUsersThanThePoolAreAllServedAndTheirListsKept) {
    std::vector<std::unique_ptr<FakeUser>> many;
    // Five more users than lists in the pool, so the last five need lists that weren't there at
    // the start.
    const int count = calculator->PooledListsCount() + 5;
    for (int i = 0; i < count; ++i) {
        many.push_back(
            std::make_unique<FakeUser>(glm::vec3(2.0f, 0.0f, -8.0f + 12.0f * i / count), glm::vec3(7.0f, 0, 0)));
        calculator->StartCalculatingPath(many.back().get());
    }
    EXPECT_EQ(calculator->UsersCount(), count);
    EXPECT_EQ(calculator->PooledListsCount(), 0);
    calculator->Tick(kDt);
    // One point from registration and one from the tick.
    for (const auto& user : many) EXPECT_EQ(user->received.size(), 2u);
    for (const auto& user : many) calculator->StopCalculatingPath(user.get());
    EXPECT_EQ(calculator->UsersCount(), 0);
    // All lists come back, the five extra ones too, so the pool ends five larger than it began.
    EXPECT_EQ(calculator->PooledListsCount(), count);
}

TEST_F(NavMeshPathCalculatorTest, UsersStoppedDuringAPassAreNotCalledAndNoOtherIsSkipped) {
    struct Case {
        const char* name;
        int stopper;              // which user stops
        std::vector<int> stops;   // whom it stops
        std::vector<int> called;  // who received a point in the pass
    };
    // A user stopped after its turn has already got its point. In the third case users 0 and 2 are
    // both past their turn, so all four are called; in the second, user 2 is still waiting and
    // gets nothing.
    const Case cases[] = {
        {"a user stops itself", 1, {1}, {0, 1, 2, 3}},
        {"a user stops the next one", 1, {2}, {0, 1, 3}},
        {"a user stops an earlier one and itself", 2, {0, 2}, {0, 1, 2, 3}},
        {"the last user stops the first", 3, {0}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<FakeUser>> users;
        for (int i = 0; i < 4; ++i) {
            users.push_back(std::make_unique<FakeUser>(glm::vec3(2.0f, 0.0f, i), glm::vec3(7.0f, 0.0f, i)));
            calculator->StartCalculatingPath(users.back().get());
            // Takes away the point sent at registration, so that a filled list means a call during
            // the pass.
            users.back()->received.clear();
        }
        bool fired = false;
        users[static_cast<std::size_t>(c.stopper)]->onReceive = [&] {
            // Acts in the first pass only; the second one then shows nothing but the effect of
            // those stops.
            if (fired) return;
            fired = true;
            for (int who : c.stops) calculator->StopCalculatingPath(users[static_cast<std::size_t>(who)].get());
        };
        calculator->Tick(kDt);
        for (int i = 0; i < 4; ++i) {
            const bool expected = std::find(c.called.begin(), c.called.end(), i) != c.called.end();
            EXPECT_EQ(!users[static_cast<std::size_t>(i)]->received.empty(), expected) << c.name << " user " << i;
        }
        // The next pass serves exactly the users left.
        for (auto& user : users) user->received.clear();
        calculator->Tick(kDt);
        for (int i = 0; i < 4; ++i) {
            const bool stopped = std::find(c.stops.begin(), c.stops.end(), i) != c.stops.end();
            EXPECT_EQ(users[static_cast<std::size_t>(i)]->received.size(), stopped ? 0u : 1u) << c.name << " " << i;
        }
        // Some of these users have already left; stopping them a second time must do nothing and
        // the count still has to end at 0.
        for (auto& user : users) calculator->StopCalculatingPath(user.get());
        EXPECT_EQ(calculator->UsersCount(), 0) << c.name;
    }
}

TEST_F(NavMeshPathCalculatorTest, AUserRegisteredDuringAPassWaitsForTheNextOne) {
    // Twenty users fill the tables' first size, so the newcomer grows them mid-pass.
    std::vector<std::unique_ptr<FakeUser>> users;
    for (int i = 0; i < NavMeshPathCalculator::DEFAULT_COLLECTION_CAPACITY; ++i) {
        users.push_back(std::make_unique<FakeUser>(glm::vec3(2.0f, 0.0f, -8.0f + 0.5f * i), glm::vec3(7, 0, 0)));
        calculator->StartCalculatingPath(users.back().get());
        users.back()->received.clear();
    }
    FakeUser newcomer({3.0f, 0.0f, 0.0f}, {7.0f, 0.0f, 2.0f});
    bool fired = false;
    // The first user registers the newcomer, so the tables grow while the other users still wait
    // for their turn; each of them must still be called exactly once.
    users[0]->onReceive = [&] {
        if (fired) return;
        fired = true;
        calculator->StartCalculatingPath(&newcomer);
    };
    calculator->Tick(kDt);
    for (const auto& user : users) EXPECT_EQ(user->received.size(), 1u);
    EXPECT_EQ(newcomer.received.size(), 1u) << "only the start of its path, at registration";
    calculator->Tick(kDt);
    EXPECT_EQ(newcomer.received.size(), 2u);
    calculator->StopCalculatingPath(&newcomer);
    for (const auto& user : users) calculator->StopCalculatingPath(user.get());
    EXPECT_EQ(calculator->UsersCount(), 0);
}

TEST_F(NavMeshPathCalculatorTest, AShorterNewPathSendsItsOwnCorner) {
    FakeUser chaser({-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f});
    chaser.rewrite = true;
    // With a period of 0 only the target decides. While it stands still the path is kept and can
    // be walked; once it moves, the next tick calculates anew.
    chaser.period = 0.0f;
    calculator->StartCalculatingPath(&chaser);
    const std::vector<glm::vec3> corners = CornersOf(chaser);
    // Four corners at least, so that the index reached on this path lies beyond the end of the
    // two-corner path that follows.
    ASSERT_GE(corners.size(), 4u);
    // Walk on to the last corner.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        chaser.position = corners[i];
        calculator->Tick(kDt);
    }
    const int reached = calculator->Info(&chaser)->nextCorner;
    ASSERT_GE(reached, 3);
    // Another user's long path fills the shared buffer.
    FakeUser other({-4.0f, 0.0f, 2.0f}, {4.0f, 0.0f, -2.0f});
    calculator->StartCalculatingPath(&other);
    // The target moves to a point in straight sight: a path of two corners.
    chaser.received.clear();
    chaser.target = chaser.position + glm::vec3(2.0f, 0.0f, 0.0f);
    calculator->StopCalculatingPath(&other);
    calculator->Tick(kDt);
    ASSERT_EQ(chaser.received.size(), 1u);
    EXPECT_LT(Flat(chaser.received[0], chaser.target), 0.1f) << "the new path's last corner";
    // The index goes back from 3 or more to 1, the last corner of the new path; kept as it was, it
    // would point past the end of that path.
    EXPECT_EQ(calculator->Info(&chaser)->nextCorner, 1);
    calculator->StopCalculatingPath(&chaser);
}

TEST_F(NavMeshPathCalculatorTest, ArrivalNeedsACompletePath) {
    EXPECT_TRUE(NavMeshPathCalculator::CanArriveTarget({-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}));
    // The floor ends at z = 10, so no path can reach a target at z = 40. No user is registered
    // here, as the question is answered by a static method from two points.
    EXPECT_FALSE(NavMeshPathCalculator::CanArriveTarget({-4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 40.0f}));
}

}  // namespace

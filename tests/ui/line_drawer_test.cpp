// The line drawer: a line that follows its object, fixes points every
// maxUnionSize, rounds its corners, fades out on reset and moves its first
// line.
#include "core/runtime/visual/line_drawer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/tween/value_tween.hpp"

namespace Testing {
namespace {

using Core::LineDrawer;

class LineDrawerTest : public PlatformTest {
protected:
    // The drawer is set up on an inactive object, because activation already begins the first line
    // and needs the template and the line height by then. maxUnionSize stays at its default.
    void SetUp() override {
        PlatformTest::SetUp();
        material = std::make_unique<Engine::Material>();
        material->SetColor(Engine::Color(1, 1, 1, 1));
        lineTemplate = std::make_unique<Engine::GameObject>("Line");
        auto* line = lineTemplate->AddComponent<Engine::LineRenderer>();
        line->sharedMaterials.emplace_back(material.get());
        Engine::GameObject* go = Engine::GameObject::Create("Marker");
        go->SetActive(false);
        go->transform()->SetPosition({0, 5, 0});
        drawer = go->AddComponent<LineDrawer>();
        drawer->lineRendererTemplate = line;
        drawer->yPosition = 0.1f;
        drawer->roundDistance = 0.1f;
        drawer->roundStep = 0.5f;
        drawer->hideLineAnimationInfo.duration = 0.5f;
        go->SetActive(true);
    }

    // The object stays at height 5 while the expected points lie at 0.1, which shows that the line
    // takes its height from yPosition. The frame lets the drawer take up the new position.
    void MoveTo(float x, float z) {
        drawer->transform()->SetPosition({x, 5, z});
        StepFrames(1);
    }
    std::vector<glm::vec3> Points(int line = 0) const { return drawer->GetPositions(line); }

    // Members are destroyed in reverse order of declaration, so the template goes before the
    // material its renderer refers to.
    std::unique_ptr<Engine::Material> material;
    std::unique_ptr<Engine::GameObject> lineTemplate;
    LineDrawer* drawer = nullptr;
};

TEST_F(LineDrawerTest, TheLineFixesPointsAndRoundsItsCorners) {
    ASSERT_EQ(drawer->LineRenders().size(), 1u) << "a line from the start";
    EXPECT_EQ(drawer->BeginPosition(), glm::vec3(0, 0.1f, 0));
    StepFrames(5);
    EXPECT_EQ(Points().size(), 2u) << "standing still keeps two points";

    MoveTo(0.3f, 0);
    EXPECT_EQ(Points(), (std::vector<glm::vec3>{{0, 0.1f, 0}, {0.3f, 0.1f, 0}})) << "the end follows";
    // This move is just 0.1, but the distance counts from the last fixed point at 0, which makes
    // 0.4. The new fixed point and the end that goes on following coincide at first, hence two
    // equal points.
    MoveTo(0.4f, 0);
    EXPECT_EQ(Points(), (std::vector<glm::vec3>{{0, 0.1f, 0}, {0.4f, 0.1f, 0}, {0.4f, 0.1f, 0}}))
        << "0.4 along x fixes a point";

    MoveTo(0.4f, 0.4f);
    std::vector<glm::vec3> p = Points();
    // The corner at (0.4, 0) becomes its curve: from 0.1 before it to 0.1
    // before the next point, in steps of 0.5.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0], glm::vec3(0, 0.1f, 0));
    // Steps of 0.5 give the curve places 0, 0.5 and 1, so three points replace the corner. The
    // middle one fits a quadratic curve from (0.3, 0) to (0.4, 0.3) pulled towards (0.4, 0): x is
    // 0.25 * 0.3 + 0.5 * 0.4 + 0.25 * 0.4 = 0.375, and z is 0.25 * 0.3 = 0.075.
    EXPECT_NEAR(p[1].x, 0.3f, 1e-6f);
    EXPECT_NEAR(p[1].z, 0.0f, 1e-6f);
    EXPECT_NEAR(p[2].x, 0.375f, 1e-6f);
    EXPECT_NEAR(p[2].z, 0.075f, 1e-6f);
    EXPECT_NEAR(p[3].x, 0.4f, 1e-6f);
    EXPECT_NEAR(p[3].z, 0.3f, 1e-6f);
    EXPECT_EQ(p[4], glm::vec3(0.4f, 0.1f, 0.4f));
    EXPECT_EQ(p[5], glm::vec3(0.4f, 0.1f, 0.4f));
}

TEST_F(LineDrawerTest, AMovingPenStopsOnceTheLineHasTwoPoints) {
    float pen = 0;
    Engine::TweenTo<float>([&] { return pen; }, [&](const float& v) { pen = v; }, 1.0f, 5.0f)
        ->SetId(drawer->PenTweenId());
    // The tween would run for 5 s, so its absence after a single frame shows that the drawer
    // stopped it.
    StepFrames(1);
    EXPECT_FALSE(Engine::Tweens::IsTweening(drawer->PenTweenId()));
}

TEST_F(LineDrawerTest, TheFadeAndThePenOfEachDrawerHaveTheirOwnIdentities) {
    EXPECT_FALSE(drawer->FadeTweenId() == drawer->PenTweenId());
    drawer->ResetLine();
    ASSERT_TRUE(Engine::Tweens::IsTweening(drawer->FadeTweenId()));
    EXPECT_FALSE(Engine::Tweens::IsTweening(drawer->PenTweenId())) << "a fade is no pen move";
    // The drawer stops its pen while drawing; with a shared identity that would cut the fades
    // short as well.
    Engine::Tweens::Kill(drawer->PenTweenId());
    EXPECT_TRUE(Engine::Tweens::IsTweening(drawer->FadeTweenId()));
}

TEST_F(LineDrawerTest, ResetFadesEveryLineAndDrawsNothingUntilTheNextLine) {
    drawer->Initialize({2, 0, 0});
    drawer->Initialize({4, 0, 0});
    ASSERT_EQ(drawer->LineRenders().size(), 3u);
    // Copied before the reset, which empties the drawer's own list while the lines live on until
    // their fade ends.
    std::vector<Engine::Ref<Engine::LineRenderer>> lines = drawer->LineRenders();
    drawer->ResetLine();
    EXPECT_TRUE(drawer->LineRenders().empty());
    EXPECT_EQ(drawer->LineDrawerNumber(), -1);
    EXPECT_EQ(drawer->LastPosition(), glm::vec3(0));
    StepSeconds(0.25);
    for (const auto& line : lines) {
        ASSERT_TRUE(line);
        EXPECT_GT(line->material()->color().a, 0.0f);
        EXPECT_LT(line->material()->color().a, 1.0f) << "fading";
    }
    EXPECT_EQ(material->color().a, 1.0f) << "each line fades its own material";
    MoveTo(3, 3);
    EXPECT_TRUE(drawer->LineRenders().empty()) << "no line drawn after the reset";
    // Together with the 0.25 s and the frame before it, this goes beyond the 0.5 s fade.
    StepSeconds(0.5);
    for (const auto& line : lines) EXPECT_FALSE(line) << "destroyed when faded";

    drawer->Initialize(drawer->transform()->position());
    EXPECT_EQ(drawer->LineRenders().size(), 1u);
    EXPECT_EQ(Points(), (std::vector<glm::vec3>{{3, 0.1f, 3}, {3, 0.1f, 3}}));
}

TEST_F(LineDrawerTest, TheFirstLineMovesWithItsBeginPosition) {
    MoveTo(1, 0);
    // The first point moves from (0, 0) to (2, 1) and the rest of the line goes along by the same
    // amount, so 1 on x becomes 3. The given height of 7 is ignored.
    drawer->ChangeFirstPosition({2, 7, 1});
    EXPECT_EQ(Points(), (std::vector<glm::vec3>{{2, 0.1f, 1}, {3, 0.1f, 1}, {3, 0.1f, 1}}))
        << "shifted by x and z only";
    EXPECT_EQ(drawer->BeginPosition(), glm::vec3(2, 0.1f, 1));
    drawer->ChangeFirstPosition({2, 9, 1});
    EXPECT_EQ(Points()[0], glm::vec3(2, 0.1f, 1)) << "already there";

    drawer->ResetLine();
    drawer->ChangeFirstPosition({5, 5, 5});
    EXPECT_EQ(drawer->BeginPosition(), glm::vec3(5, 5, 5)) << "without a line, the position as it is";
}

TEST_F(LineDrawerTest, AnObjectIsPastedBetweenTwoPoints) {
    Engine::GameObject* bar = Engine::GameObject::Create("Bar");
    bar->transform()->SetLocalScale({2, 3, 1});
    bar->transform()->SetEulerAngles({10, 0, 0});
    // The distance, 5 for sides 3 and 4, goes into the z scale. The position is the middle of the
    // two points, raised by the 1.5 passed in.
    LineDrawer::PasteObjectBetweenPositions(*bar->transform(), {0, 0, 0}, {3, 0, 4}, 1.5f);
    EXPECT_EQ(bar->transform()->position(), glm::vec3(1.5f, 1.5f, 2));
    EXPECT_EQ(bar->transform()->localScale(), glm::vec3(2, 3, 5));
    glm::vec3 angles = bar->transform()->eulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-3f) << "the other angles stay";
    EXPECT_NEAR(angles.y, 36.8699f, 1e-3f) << "atan2(3, 4)";
}

TEST_F(LineDrawerTest, DestroyingTheDrawerStopsItsFades) {
    drawer->ResetLine();
    EXPECT_TRUE(Engine::Tweens::IsTweening(drawer->FadeTweenId()));
    // The identity is copied out first, because the drawer cannot be asked once it is destroyed.
    Engine::TweenId fade = drawer->FadeTweenId();
    Engine::DestroyImmediate(drawer->gameObject());
    EXPECT_FALSE(Engine::Tweens::IsTweening(fade));
    StepSeconds(1);
}

}  // namespace
}  // namespace Testing

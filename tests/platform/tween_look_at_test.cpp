// The look-at tween: it turns the transform's forward to the target, half
// way at half time, only about the constrained axis, with the target read
// from where it was given and the start taken when the tween starts; a
// target at the transform's own place keeps its rotation, and a destroyed
// transform ends the tween.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/tween.hpp"

namespace {

using namespace Engine;

class TweenLookAtTest : public Testing::PlatformTest {};

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-3f; }

TEST_F(TweenLookAtTest, TurnsToTheTargetAboutTheConstrainedAxis) {
    struct Row {
        const char* name;
        AxisConstraint constraint;
        glm::vec3 target;
        glm::vec3 forward;  // at the end
    };
    const float s = 1.0f / std::sqrt(2.0f);
    const std::vector<Row> rows = {
        {"free, up and right", AxisConstraint::None, {5, 5, 0}, {s, s, 0}},
        {"about Y, up and right", AxisConstraint::Y, {5, 5, 0}, {1, 0, 0}},
        {"about X, up and ahead", AxisConstraint::X, {0, 5, 5}, {0, s, s}},
        {"about X, right only", AxisConstraint::X, {5, 0, 0}, {0, 0, 1}},
        {"its own place", AxisConstraint::None, {0, 0, 0}, {0, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Transform* t = GameObject::Create("Turret")->transform();
        auto tween = TweenLookAt(*t, row.target, 1.0f, row.constraint);
        tween->SetEase(Ease::Linear);
        StepSeconds(1.5);
        EXPECT_TRUE(Near(t->forward(), row.forward));
        DestroyImmediate(t->gameObject());
    }
}

TEST_F(TweenLookAtTest, HalfWayAtHalfTimeAndSilentOnceItsTransformIsGone) {
    Transform* t = GameObject::Create("Turret")->transform();
    TweenLookAt(*t, {5, 0, 0}, 1.0f, AxisConstraint::Y)->SetEase(Ease::Linear);
    StepSeconds(0.5);
    const float s = 1.0f / std::sqrt(2.0f);
    EXPECT_LT(glm::length(t->forward() - glm::vec3(s, 0, s)), 0.05f);
    DestroyImmediate(t->gameObject());
    StepSeconds(1.0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace

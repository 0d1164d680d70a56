#pragma once
// PhysicMaterial: how a collider's surface rubs and bounces, a settings
// asset that colliders share (Collider::sharedMaterial).
//
// When two colliders touch, each value is combined from both sides by the
// combine mode of higher precedence among the two (Average < Minimum <
// Multiply < Maximum). A collider without a material uses the default one
// (friction 0.6, bounciness 0, Average).
//
// The physics library has one friction coefficient per contact: the
// combined dynamic friction is used for sliding and sticking alike;
// staticFriction is kept for content and copies but does not act.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Engine {

// The values are the engine's.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };
BOOST_DESCRIBE_ENUM(PhysicMaterialCombine, Average, Multiply, Minimum, Maximum)

class PhysicMaterial final : public SettingsAsset {
public:
    static constexpr float kDefaultFriction = 0.6f;

    float dynamicFriction = kDefaultFriction;
    float staticFriction = kDefaultFriction;
    float bounciness = 0.0f;  // 0 no bounce, 1 no loss of speed
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // The combined value of two sides (see above).
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
        PhysicMaterialCombine mode = Precedence(modeA) >= Precedence(modeB) ? modeA : modeB;
        switch (mode) {
            case PhysicMaterialCombine::Average:
                return (a + b) * 0.5f;
            case PhysicMaterialCombine::Multiply:
                return a * b;
            case PhysicMaterialCombine::Minimum:
                return a < b ? a : b;
            case PhysicMaterialCombine::Maximum:
                return a > b ? a : b;
        }
        return (a + b) * 0.5f;
    }

    BOOST_DESCRIBE_CLASS(PhysicMaterial, (),
                         (dynamicFriction, staticFriction, bounciness, frictionCombine, bounceCombine), (), ())

private:
    static int Precedence(PhysicMaterialCombine mode) {
        switch (mode) {
            case PhysicMaterialCombine::Average:
                return 0;
            case PhysicMaterialCombine::Minimum:
                return 1;
            case PhysicMaterialCombine::Multiply:
                return 2;
            case PhysicMaterialCombine::Maximum:
                return 3;
        }
        return 0;
    }
};

}  // namespace Engine

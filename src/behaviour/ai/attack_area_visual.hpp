#pragma once
// AttackAreaVisual: the ground decal under a detector that draws its fire
// sector. It writes the sector into its renderer's own material copy (made
// on first use): "_Radius", "_MinRadius", "_Angle" (the half-sector as
// drawn), "_CenterOffset" (world x and z of the decal) and "_RotationAngle"
// (degrees about the vertical axis). The flat object is 10 units wide at
// scale 1.
#include <boost/describe/class.hpp>
#include <string_view>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"

namespace Behaviour {

class AttackAreaVisual : public Engine::Behaviour {
public:
    static constexpr float PLANE_UNITS_MULTIPLIER = 10.0f;
    static constexpr std::string_view AnglePropertyId = "_Angle";
    static constexpr std::string_view RadiusPropertyId = "_Radius";
    static constexpr std::string_view MinRadiusPropertyId = "_MinRadius";
    static constexpr std::string_view CenterOffsetPropertyId = "_CenterOffset";
    static constexpr std::string_view RotationAnglePropertyId = "_RotationAngle";

    // Scale 2 x newRadius / 10; "_Radius" newRadius, "_MinRadius" the added
    // view radius + newMinRadius.
    void ChangeRadius(float newRadius, float newMinRadius);
    // "_Angle": the angle (360 when negative) less the removed view angles.
    void ChangeAngle(float newAngle);

    void Start() override;
    void LateUpdate() override;

    // The renderer's material copy, or none without a renderer.
    Engine::Material* FireAreaMaterial();

protected:
    Engine::Ref<Engine::Renderer> fireAreaRenderer;
    float removedAnglesForView = 0.0f;
    float addedMinRadiusForView = 0.0f;
    bool isNeedUpdateFireAreaPosition = false;

private:
    void UpdatePositionProperties();

    Engine::Material* fireAreaMaterial = nullptr;

    BOOST_DESCRIBE_CLASS(AttackAreaVisual, (), (),
                         (fireAreaRenderer, removedAnglesForView, addedMinRadiusForView, isNeedUpdateFireAreaPosition),
                         ())
};

}  // namespace Behaviour

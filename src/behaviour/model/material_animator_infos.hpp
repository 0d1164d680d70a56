#pragma once
// The records of the material animations: what an animator writes (its
// shader property, set by the concrete animator) and towards which value,
// and the renderers a sequence is given in its template.
//
// MaterialAnimatorInfo: propertyKey, the name of the shader property the
// animator writes. FloatMaterialAnimatorInfo: the float to reach.
// ColorMaterialAnimatorInfo: the colour to reach (targetHdrColor when
// isHdr) and the materials it animates (empty: every material that has the
// property). OutlineAnimatorInfo: a width animation that writes the
// maximum width when shouldUseMaxWidth. RendererAnimateInfo: a renderer
// of the sequence, switched off at the end of a forward run when
// isDisableRenderer.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/util/color.hpp"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Behaviour {

class MaterialAnimatorInfo {
public:
    std::string propertyKey;

    BOOST_DESCRIBE_CLASS(MaterialAnimatorInfo, (), (propertyKey), (), ())
};

class FloatMaterialAnimatorInfo : public MaterialAnimatorInfo {
public:
    float targetFloat = 0.0f;

    BOOST_DESCRIBE_CLASS(FloatMaterialAnimatorInfo, (MaterialAnimatorInfo), (targetFloat), (), ())
};

class ColorMaterialAnimatorInfo : public MaterialAnimatorInfo {
public:
    std::vector<Engine::Ref<Engine::Material>> animateMaterials;
    bool isHdr = false;
    Engine::Color targetColor{1, 1, 1, 1};
    Engine::Color targetHdrColor{1, 1, 1, 1};

    const Engine::Color& TargetColor() const { return isHdr ? targetHdrColor : targetColor; }

    BOOST_DESCRIBE_CLASS(ColorMaterialAnimatorInfo, (MaterialAnimatorInfo),
                         (animateMaterials, isHdr, targetColor, targetHdrColor), (), ())
};

class OutlineAnimatorInfo : public FloatMaterialAnimatorInfo {
public:
    bool shouldUseMaxWidth = false;

    BOOST_DESCRIBE_CLASS(OutlineAnimatorInfo, (FloatMaterialAnimatorInfo), (shouldUseMaxWidth), (), ())
};

class RendererAnimateInfo {
public:
    bool isDisableRenderer = false;
    Engine::Ref<Engine::Renderer> renderer;

    BOOST_DESCRIBE_CLASS(RendererAnimateInfo, (), (isDisableRenderer, renderer), (), ())
};

}  // namespace Behaviour

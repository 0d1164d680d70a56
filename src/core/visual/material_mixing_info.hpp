#pragma once
// The authored settings of a material blend (MaterialMixer): how long it
// runs, its ease curve, the material it blends toward, and the shader
// properties it blends one by one on materials of the named shaders (a
// material of another shader is blended as a whole).
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/render/material.hpp"
#include "platform/tween/animation_curve.hpp"

namespace Core {

enum class MaterialPropertyType { None = 0, Float = 1, Color = 2, Vector4 = 3 };
BOOST_DESCRIBE_ENUM(MaterialPropertyType, None, Float, Color, Vector4)

struct MaterialPropertyInfo {
    // The shader (by name) whose materials blend this property.
    std::string shader;
    std::string name;
    MaterialPropertyType type = MaterialPropertyType::None;
};
BOOST_DESCRIBE_STRUCT(MaterialPropertyInfo, (), (shader, name, type))

struct MaterialMixingInfo {
    float duration = 1.0f;
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::Material> material;
    std::vector<MaterialPropertyInfo> propertyInfos{{"", "_RimColor", MaterialPropertyType::Color},
                                                    {"", "_BaseColor", MaterialPropertyType::Color}};
};
BOOST_DESCRIBE_STRUCT(MaterialMixingInfo, (), (duration, curve, material, propertyInfos))

}  // namespace Core

#pragma once
// Material: how a renderer's surface looks: a shader and the values of the
// shader's named properties. Materials are authored assets
// (settings/<path>.json of type Engine.Material) or copies made at run
// time (Copy(), owned by whoever made them: a renderer owns the copies of
// its materials() and frees them with itself).
//
// The shader is known by its name: two materials with the same shader name
// use the same shader. Properties are of three kinds, each a table by name:
// floats, colours and four-component vectors. Content form:
//   {"type": "Engine.Material", "fields": {"shader": "Hordefall/Unit",
//    "floats": {"_Smoothness": 0.3}, "colors": {"_BaseColor": {"r": 1, ...}},
//    "vectors": {"_Offset": [0, 1, 0, 0]}}}
// Setting a property adds it when the material does not have it; reading a
// property it does not have gives 0 (a transparent black colour, a zero
// vector). color() is the colour property "_Color", the one fades read.
// Nothing is drawn headless; a front end draws what the material holds.
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/resources/settings_asset.hpp"
#include "platform/util/color.hpp"

namespace Engine {

class Material : public SettingsAsset {
public:
    static constexpr const char* kColorProperty = "_Color";

    std::string shader;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, glm::vec4, std::less<>> vectors;

    Material() = default;

    // Whether the material has a property of that name, of any kind.
    bool HasProperty(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return floats.find(name) != floats.end(); }
    bool HasColor(std::string_view name) const { return colors.find(name) != colors.end(); }
    bool HasVector(std::string_view name) const { return vectors.find(name) != vectors.end(); }

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    glm::vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const glm::vec4& value);

    Color color() const { return GetColor(kColorProperty); }
    void SetColor(const Color& value) { SetColor(kColorProperty, value); }

    // A new material with this one's shader and properties, named
    // "<name> (Instance)"; the caller owns it.
    std::unique_ptr<Material> Copy() const;
    // Takes the shader and every property of another material.
    void CopyPropertiesFromMaterial(const Material& other);
    // Every float and colour property that both start and end have becomes
    // the value between theirs at t (clamped to 0..1): start's at 0, end's
    // at 1. Vectors and the shader stay.
    void Lerp(const Material& start, const Material& end, float t);

    BOOST_DESCRIBE_CLASS(Material, (), (shader, floats, colors, vectors), (), ())
};

}  // namespace Engine

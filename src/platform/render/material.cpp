/*
 * Reads and writes a material's property tables by name and builds copies and blends from them.
 * The typed getters and setters go through Read and Write, so a missing name behaves alike for
 * floats, colours and vectors.
 */
#include "platform/render/material.hpp"

#include "platform/util/mathf.hpp"

namespace Engine {
namespace {

// The maps compare with std::less<>, so find takes the string_view directly; Write builds a
// std::string only when it adds a name.
template <class Map, class T>
T Read(const Map& map, std::string_view name, T none) {
    auto it = map.find(name);
    return it == map.end() ? none : it->second;
}

template <class Map, class T>
void Write(Map& map, std::string_view name, const T& value) {
    auto it = map.find(name);
    if (it != map.end())
        it->second = value;
    else
        map.emplace(std::string(name), value);
}

}  // namespace

bool Material::HasProperty(std::string_view name) const { return HasFloat(name) || HasColor(name) || HasVector(name); }

float Material::GetFloat(std::string_view name) const { return Read(floats, name, 0.0f); }
void Material::SetFloat(std::string_view name, float value) { Write(floats, name, value); }
Color Material::GetColor(std::string_view name) const { return Read(colors, name, Color::clear()); }
void Material::SetColor(std::string_view name, const Color& value) { Write(colors, name, value); }
glm::vec4 Material::GetVector(std::string_view name) const { return Read(vectors, name, glm::vec4(0.0f)); }
void Material::SetVector(std::string_view name, const glm::vec4& value) { Write(vectors, name, value); }

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(name() + " (Instance)");
    copy->CopyPropertiesFromMaterial(*this);
    return copy;
}

// The name is not taken over, which lets Copy set its own before calling this.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    shader = other.shader;
    floats = other.floats;
    colors = other.colors;
    vectors = other.vectors;
}

// Results go into this material, which gains a property it lacked. Start or end may be this
// material too: the names written then already exist, so the loop's map never grows. From 2 to 6
// at t 0.25 gives 3.
void Material::Lerp(const Material& start, const Material& end, float t) {
    t = Mathf::Clamp01(t);
    for (const auto& [name, from] : start.floats) {
        auto to = end.floats.find(name);
        if (to != end.floats.end()) SetFloat(name, from + (to->second - from) * t);
    }
    for (const auto& [name, from] : start.colors) {
        auto to = end.colors.find(name);
        if (to != end.colors.end()) SetColor(name, from + (to->second - from) * t);
    }
}

}  // namespace Engine

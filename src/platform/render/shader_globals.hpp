#pragma once
// The global shader properties: vectors every material's shader can read,
// set by a property id that PropertyToID gives for a name (the same id for
// the same name for the whole run; ids start at 1). Headless: the values
// are a store that GetGlobalVector reads back (a zero vector for a property
// never set). The values start afresh with every static reset; the ids
// stay.
#include <glm/vec4.hpp>
#include <string_view>

namespace Engine {

class Shader {
public:
    static int PropertyToID(std::string_view name);
    static void SetGlobalVector(int propertyId, const glm::vec4& value);
    static glm::vec4 GetGlobalVector(int propertyId);
};

}  // namespace Engine

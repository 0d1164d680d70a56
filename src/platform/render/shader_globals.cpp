/*
 * Turns property names into small integer ids and stores global vectors under those ids. The name
 * table is locked and only grows; the vector table has no lock, so a write must not overlap
 * another access to it.
 */
#include "platform/render/shader_globals.hpp"

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

struct Ids {
    std::mutex mutex;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, int, std::less<>> byName;
};

Ids& PropertyIds() {
    static Ids ids;
    return ids;
}

std::unordered_map<int, glm::vec4>& Vectors() {
    static std::unordered_map<int, glm::vec4> vectors;
    static const bool registered = StaticReset::Register([] { vectors.clear(); });
    (void)registered;
    return vectors;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    Ids& ids = PropertyIds();
    const std::lock_guard lock(ids.mutex);
    const auto found = ids.byName.find(name);
    if (found != ids.byName.end()) return found->second;
    // Names are never erased, so the size plus one is always unused: after two names the next gets
    // 3.
    const int id = static_cast<int>(ids.byName.size()) + 1;
    ids.byName.emplace(std::string(name), id);
    return id;
}

void Shader::SetGlobalVector(int propertyId, const glm::vec4& value) { Vectors()[propertyId] = value; }

glm::vec4 Shader::GetGlobalVector(int propertyId) {
    const auto& vectors = Vectors();
    const auto found = vectors.find(propertyId);
    return found != vectors.end() ? found->second : glm::vec4(0.0f);
}

}  // namespace Engine

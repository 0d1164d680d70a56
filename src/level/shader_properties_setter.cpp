/*
 * Joins the after-frame update list on enable and leaves it on disable; registered_ keeps the two
 * in balance, so a repeated call of either one changes nothing.
 */
#include "level/shader_properties_setter.hpp"

#include <glm/vec4.hpp>

#include "core/update/update_manager.hpp"
#include "level/current_level.hpp"
#include "platform/render/shader_globals.hpp"
#include "units/main_character.hpp"

namespace Level {

int ShaderPropertiesSetter::PlayerPosition() {
    // The function-local static looks the name up on the first call; later calls return the stored
    // number without a string lookup.
    static const int id = Engine::Shader::PropertyToID("_PlayerPosition");
    return id;
}

void ShaderPropertiesSetter::OnEnable() {
    if (registered_) return;
    registered_ = true;
    Core::UpdateManager::AddToUpdate(static_cast<Core::ILateUpdate*>(this));
}

void ShaderPropertiesSetter::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    Core::UpdateManager::RemoveFromUpdate(static_cast<Core::ILateUpdate*>(this));
}

void ShaderPropertiesSetter::CustomLateUpdate(float /*deltaTime*/) {
    const Units::MainCharacter* character = FindCurrentLevelCharacter();
    if (character == nullptr) return;
    const glm::vec3 position = character->Position();
    Engine::Shader::SetGlobalVector(PlayerPosition(), glm::vec4(position, 0.0f));
}

}  // namespace Level

/*
 * Replaces a renderer's whole shared material list, either with copies of one hologram material or
 * with the stored normal list; without a renderer nothing changes.
 */
#include "level/hologram_controller.hpp"

namespace Level {

void HologramController::Start() {
    if (isEnabledOnStart) EnableHologramMaterials();
}

void HologramController::EnableHologramMaterials() {
    Engine::MeshRenderer* renderer = mainRenderer.Get();
    if (renderer == nullptr) return;
    // Three normal materials give three hologram slots; an empty list leaves the renderer without
    // materials.
    renderer->sharedMaterials.assign(normalMaterials.size(), hologramMaterial);
}

void HologramController::DisableHologramMaterials() {
    Engine::MeshRenderer* renderer = mainRenderer.Get();
    if (renderer == nullptr) return;
    renderer->sharedMaterials = normalMaterials;
}

void HologramController::SetNormalMaterials() {
    Engine::MeshRenderer* renderer = mainRenderer.Get();
    if (renderer == nullptr) return;
    // Whatever the renderer wears now is what DisableHologramMaterials later restores.
    normalMaterials = renderer->sharedMaterials;
}

}  // namespace Level

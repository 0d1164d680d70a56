/*
 * Turns the authored layer rules into one 32-bit mask per layer and hands the table to the physics
 * world. Project start-up loads the asset, checks its type and then applies it. No table is kept
 * here, so each apply works it out again from the rules.
 */
#include "platform/physics/physics_settings.hpp"

#include "platform/physics/physics_world.hpp"
#include "platform/resources/resources.hpp"

namespace Engine {

std::array<std::uint32_t, LayerMask::kLayerCount> PhysicsSettings::IgnoredLayers() const {
    std::array<std::uint32_t, LayerMask::kLayerCount> ignored{};
    for (const LayerCollisionRule& rule : layerCollisions) {
        // A set bit keeps a layer out: collidesWith 0110 and ignores 0010 give 1011 in the low
        // four bits, so of layers 0 to 3 only layer 2 passes.
        const auto kept =
            ~static_cast<std::uint32_t>(rule.collidesWith.value()) | static_cast<std::uint32_t>(rule.ignores.value());
        for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
            if (!rule.layers.Contains(layer)) continue;
            for (int other = 0; other < LayerMask::kLayerCount; ++other) {
                if ((kept >> other & 1u) == 0) continue;
                // Bits are only ever added, so a later rule cannot readmit a pair.
                ignored[static_cast<std::size_t>(layer)] |= 1u << other;
                ignored[static_cast<std::size_t>(other)] |= 1u << layer;
            }
        }
    }
    return ignored;
}

void PhysicsSettings::Apply() const { detail::PhysicsWorld::Get().SetLayerMatrix(IgnoredLayers()); }

void PhysicsSettings::ApplyProjectSettings() {
    Object* asset = Resources::LoadAsset("PhysicsSettings");
    if (asset == nullptr) {
        // Default settings have no rules, so this clears any matrix set earlier.
        PhysicsSettings().Apply();
        return;
    }
    const auto* settings = dynamic_cast<const PhysicsSettings*>(asset);
    if (settings == nullptr)
        throw ContentError("settings/PhysicsSettings.json", "type",
                           "the physics settings must be Engine.PhysicsSettings");
    settings->Apply();
}

}  // namespace Engine

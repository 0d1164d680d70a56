#pragma once
// PhysicsSettings: the project's physics settings, authored as
// settings/PhysicsSettings.json (type "Engine.PhysicsSettings") beside the
// other settings of the project. It holds the layer collision matrix as a
// list of rules: a rule's `layers` meet only the layers of `collidesWith`
// (every layer when left out) and none of `ignores`. A layer that no rule
// names meets every layer. The matrix is symmetric: two layers meet when
// neither keeps the other out, so a rule for one layer also rules the
// other layers' pairs with it. Unknown layer names are content errors of
// the file (as every layer mask of content).
//
// ApplyProjectSettings reads the file at start-up, before the first scene,
// and sets the physics world's matrix from it (Physics::IgnoreLayerCollision
// changes it later; a platform reset forgets it). Without the file every
// layer meets every layer.
#include <array>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "platform/object/layer_mask.hpp"
#include "platform/resources/settings_asset.hpp"

namespace Engine {

struct LayerCollisionRule {
    LayerMask layers;
    LayerMask collidesWith{~0};
    LayerMask ignores;
};
BOOST_DESCRIBE_STRUCT(LayerCollisionRule, (), (layers, collidesWith, ignores))

class PhysicsSettings final : public SettingsAsset {
public:
    std::vector<LayerCollisionRule> layerCollisions;

    // For each layer, the bits of the layers it does not meet (symmetric).
    std::array<std::uint32_t, LayerMask::kLayerCount> IgnoredLayers() const;
    // Sets the physics world's layer matrix to this one.
    void Apply() const;
    // Applies settings/PhysicsSettings.json of the content (none: every
    // layer meets every layer). Throws ContentError when it is malformed.
    static void ApplyProjectSettings();

    BOOST_DESCRIBE_CLASS(PhysicsSettings, (), (layerCollisions), (), ())
};

}  // namespace Engine

#pragma once
// HologramController: switches a renderer between its normal materials and
// a hologram look. EnableHologramMaterials gives the renderer as many
// material slots as normalMaterials holds, all the hologram material;
// DisableHologramMaterials gives it normalMaterials back; SetNormalMaterials
// (an authoring aid) takes the renderer's shared materials as the normal
// ones. When it starts it enables the hologram materials if
// isEnabledOnStart. Events authored on templates (animations, controls)
// call the two switches.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace Level {

class HologramController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::MeshRenderer> mainRenderer;
    std::vector<Engine::Ref<Engine::Material>> normalMaterials;
    Engine::Ref<Engine::Material> hologramMaterial;
    bool isEnabledOnStart = false;

    void Start() override;

    void EnableHologramMaterials();
    void DisableHologramMaterials();
    void SetNormalMaterials();

    BOOST_DESCRIBE_CLASS(HologramController, (), (mainRenderer, normalMaterials, hologramMaterial, isEnabledOnStart),
                         (), ())
};

}  // namespace Level

#pragma once
// MeshSwapper: switches an object between its own model and an alternative
// one (an emptied loot container shows its opened model). When created it
// remembers the mesh filter's shared mesh and the renderer's shared
// materials; when started it swaps if shouldSwapOnStart. Swap shows the
// alternative mesh and materials, Revert the remembered ones.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace Core {

class MeshSwapper : public Engine::Behaviour {
public:
    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Ref<Engine::Mesh> mesh;
    std::vector<Engine::Ref<Engine::Material>> materials;
    bool shouldSwapOnStart = false;

    void Awake() override;
    void Start() override;
    void Swap();
    void Revert();

    BOOST_DESCRIBE_CLASS(MeshSwapper, (), (meshFilter, meshRenderer, mesh, materials, shouldSwapOnStart), (), ())

private:
    Engine::Ref<Engine::Mesh> defaultMesh;
    std::vector<Engine::Ref<Engine::Material>> defaultMaterials;
};

}  // namespace Core

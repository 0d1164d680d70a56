#pragma once
// MeshCutter: the scene component that cuts renderers' meshes by world
// planes (mesh_cut.hpp for the geometry). It creates no scene objects: a
// cut only computes the pieces' mesh data and the source's bind poses.
//
// Cut(target, plane point, plane normal, onCompleted): the mesh is cut at
// once from its data as it is now, and onCompleted(result) comes on the main
// thread in a later frame (the first Update after the frame of the
// request), so callers always meet the asynchronous form. Every request
// keeps its own target, result and callback: requests completing in the
// same frame complete in the order they were made. A failed cut completes
// with success false and its error, which is logged once. A target without
// a mesh fails the same way.
//
// A cutter destroyed with requests pending drops them: their callbacks are
// never called. A disabled cutter keeps its requests until it is enabled. A callback may make new requests (they
// complete in a later frame) or destroy the cutter (the requests after it
// are dropped).
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_cut.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace Engine {

// What to cut: the mesh of a skinned renderer (its own transform and bones)
// or a static mesh with its transform and an explicit bone array. The
// infill material is the caller's for the cap sub-mesh; islands are never
// separated into further pieces.
struct MeshCutTarget {
    Ref<Transform> transform;
    Ref<Mesh> mesh;
    std::vector<Ref<Transform>> bones;
    Ref<Material> infillMaterial;
    std::vector<std::uint8_t> vertexSides;

    static MeshCutTarget FromSkinnedRenderer(SkinnedMeshRenderer& renderer, Material* infillMaterial,
                                             std::vector<std::uint8_t> vertexSides);
};

class MeshCutter : public Behaviour {
public:
    using Completion = std::function<void(const MeshCutResult& result)>;

    ~MeshCutter() override;

    // Returns the request's number (counting from 1).
    int Cut(MeshCutTarget target, const glm::vec3& worldPoint, const glm::vec3& worldNormal, Completion onCompleted);
    int PendingCount() const { return static_cast<int>(pending_.size()); }
    // Cuts computed so far (a test's look at the work done).
    int CutCount() const { return cutCount_; }

    void Update() override;

private:
    struct Request {
        int number = 0;
        int frame = 0;
        MeshCutResult result;
        Completion onCompleted;
    };

    std::vector<Request> pending_;
    int nextNumber_ = 1;
    int cutCount_ = 0;
    // Cleared by the destructor, so a callback that destroys the cutter
    // stops the loop.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine

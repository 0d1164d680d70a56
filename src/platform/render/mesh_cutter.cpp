/*
 * Computes each cut right away and keeps the outcome in a queue until a later frame delivers it.
 * Cut appends one request per call, failed ones included; Update takes the requests of earlier
 * frames off the front and runs their callbacks. The shared alive_ flag links the destructor to an
 * Update still running.
 */
#include "platform/render/mesh_cutter.hpp"

#include <utility>

#include "platform/log/log.hpp"
#include "platform/time/time.hpp"

namespace Engine {

MeshCutTarget MeshCutTarget::FromSkinnedRenderer(SkinnedMeshRenderer& renderer, Material* infillMaterial,
                                                 std::vector<std::uint8_t> vertexSides) {
    MeshCutTarget target;
    target.transform = Ref<Transform>(renderer.transform());
    target.mesh = renderer.sharedMesh;
    target.infillMaterial = Ref<Material>(infillMaterial);
    target.vertexSides = std::move(vertexSides);
    return target;
}

MeshCutter::~MeshCutter() { *alive_ = false; }

int MeshCutter::Cut(MeshCutTarget target, const glm::vec3& worldPoint, const glm::vec3& worldNormal,
                    Completion onCompleted) {
    Request request;
    request.number = nextNumber_++;
    request.frame = Time::frameCount();
    const Mesh* mesh = target.mesh.Get();
    const Transform* transform = target.transform.Get();
    if (mesh == nullptr) {
        request.result.error = "the target has no mesh";
    } else {
        // Without a transform the identity is used, so the plane is then read in the mesh's own
        // space.
        const glm::mat4 localToWorld = transform != nullptr ? transform->localToWorldMatrix() : glm::mat4(1.0f);
        request.result = MeshCut::Cut(*mesh, localToWorld, worldPoint, worldNormal, target.vertexSides);
        ++cutCount_;
    }
    if (!request.result.success)
        Log::Error("MeshCutter: the cut of " + Log::Printable(mesh != nullptr ? mesh->name() : std::string("(none)")) +
                   " failed: " + request.result.error);
    request.onCompleted = std::move(onCompleted);
    pending_.push_back(std::move(request));
    return pending_.back().number;
}

void MeshCutter::Update() {
    const int frame = Time::frameCount();
    // Requests are appended with the current frame number, so the due ones form a prefix of the
    // queue.
    std::size_t due = 0;
    while (due < pending_.size() && pending_[due].frame < frame) ++due;
    if (due == 0) return;
    std::vector<Request> completing(std::make_move_iterator(pending_.begin()),
                                    std::make_move_iterator(pending_.begin() + static_cast<std::ptrdiff_t>(due)));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(due));
    // The due requests and this flag copy are locals: a callback may grow pending_ through Cut, or
    // destroy the cutter, without pulling them from under the loop.
    std::shared_ptr<bool> alive = alive_;
    for (Request& request : completing) {
        if (!*alive) return;
        if (request.onCompleted) request.onCompleted(request.result);
    }
}

}  // namespace Engine

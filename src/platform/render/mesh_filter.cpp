/*
 * Gives a filter its own editable mesh, copied on first need.
 */
#include "platform/render/mesh_filter.hpp"

namespace Engine {

Mesh* MeshFilter::mesh() {
    if (instance_ != nullptr && sharedMesh.Get() == instance_.get()) return instance_.get();
    std::unique_ptr<Mesh> copy = sharedMesh ? sharedMesh->Copy() : std::make_unique<Mesh>();
    // Replacing instance_ frees an earlier copy that sharedMesh no longer names.
    instance_ = std::move(copy);
    sharedMesh = Ref<Mesh>(instance_.get());
    return instance_.get();
}

void MeshFilter::DestroyMesh() { instance_.reset(); }

}  // namespace Engine

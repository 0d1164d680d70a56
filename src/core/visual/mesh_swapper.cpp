/*
 * Exchanges shared mesh and material references, treating the filter and the renderer separately
 * so that either may be unset.
 */
#include "core/visual/mesh_swapper.hpp"

namespace Core {

void MeshSwapper::Awake() {
    // Recorded before Start can swap; taken after a swap, the defaults would be the alternative
    // model.
    if (meshFilter) defaultMesh = meshFilter->sharedMesh;
    if (meshRenderer) defaultMaterials = meshRenderer->sharedMaterials;
}

void MeshSwapper::Start() {
    if (shouldSwapOnStart) Swap();
}

void MeshSwapper::Swap() {
    if (meshFilter) meshFilter->sharedMesh = mesh;
    if (meshRenderer) meshRenderer->sharedMaterials = materials;
}

void MeshSwapper::Revert() {
    if (meshFilter) meshFilter->sharedMesh = defaultMesh;
    if (meshRenderer) meshRenderer->sharedMaterials = defaultMaterials;
}

}  // namespace Core

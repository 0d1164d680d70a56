/*
 * Builds the scene's mesh at Start, unless NavMesh::Build already ran with these settings, even
 * unsuccessfully.
 */
#include "platform/navigation/nav_mesh_build_settings.hpp"

#include "platform/navigation/nav_mesh.hpp"

namespace Engine {

void NavMeshBuildSettings::Start() {
    if (!hasBuilt_) NavMesh::Build(*this);
}

}  // namespace Engine

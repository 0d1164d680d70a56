/*
 * Copies one coordinate set of the shared mesh into set 0 of the filter's own mesh, and remembers
 * having done so for the clean-up in OnDestroy.
 */
#include "core/visual/swap_uv.hpp"

#include <vector>

#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"

namespace Core {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

void SwapUv::Awake() {
    if (uvType != UvType::None && swapOnStart) Swap();
}

void SwapUv::OnDestroy() {
    // Without a swap, this component never asked for a mesh copy, so there is none of its making
    // to destroy.
    if (wasSwapped && meshFilter) meshFilter->DestroyMesh();
}

void SwapUv::Swap() {
    if (!meshFilter) {
        CustomDebug::LogError("SwapUv (" + Engine::Log::Printable(gameObject()->name()) + "): no mesh filter");
        return;
    }
    wasSwapped = true;
    // The enum counts from 1 and channels from 0, so Uv3 reads channel 2.
    int channel = uvType == UvType::None ? 0 : static_cast<int>(uvType) - 1;
    std::vector<glm::vec2> set;
    if (meshFilter->sharedMesh) set = meshFilter->sharedMesh->GetUVs(channel);
    meshFilter->mesh()->SetUVs(0, std::move(set));
}

}  // namespace Core

/*
 * Turns recorded placements into scene objects and clears them away again. Everything meets in a
 * placement's object reference: GetInfo fills it with the placed object itself, DoOptimisation
 * overwrites it with the new copy, and DestroyGarbage destroys whichever it holds at that moment.
 * Recorded originals therefore have to be destroyed before DoOptimisation runs, and earlier copies
 * before it runs again.
 */
#include "core/optimisation/scene_object_optimiser.hpp"

#include "platform/object/object_api.hpp"

namespace Optimisation {

void SceneObjectOptimiser::DoOptimisation() {
    for (SceneObjectOptimiserInfo& info : infos) {
        // An entry without a template is skipped whole, so its placements keep the objects they
        // had recorded.
        if (!info.objectTemplate) continue;
        for (SceneObjectOptimiserObjectInfo& placement : info.transformInfos) {
            const TransformInfo& where = placement.transformInfo;
            Engine::GameObject* copy = Engine::Instantiate(info.objectTemplate.Get(), where.parent.Get());
            copy->transform()->SetLocalPosition(where.localPosition);
            copy->transform()->SetLocalRotation(where.localRotation);
            copy->transform()->SetLocalScale(where.localScale);
            placement.originalObject = Engine::Ref<Engine::GameObject>(copy);
        }
    }
}

void SceneObjectOptimiser::DestroyGarbage() {
    for (SceneObjectOptimiserInfo& info : infos)
        for (SceneObjectOptimiserObjectInfo& placement : info.transformInfos)
            if (placement.originalObject) Engine::DestroyImmediate(placement.originalObject.Get());
}

SceneObjectOptimiserObjectInfo SceneObjectOptimiserTarget::GetInfo() const {
    SceneObjectOptimiserObjectInfo info;
    info.originalObject = Engine::Ref<Engine::GameObject>(gameObject());
    info.transformInfo = TransformInfo(*transform());
    return info;
}

}  // namespace Optimisation

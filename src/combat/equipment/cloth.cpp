#include "combat/equipment/cloth.hpp"

#include "platform/log/log.hpp"

namespace Combat {

void SkinnedCloth::Apply(Engine::SkinnedMeshRenderer* renderer, Engine::Transform* parent) {
    if (renderer == nullptr) {
        Engine::Log::Error("Unit doesn't have main mesh renderer! Cannot apply clothes!");
        return;
    }
    if (parent != nullptr) transform()->SetParent(parent, false);
    if (Engine::SkinnedMeshRenderer* own = skinnedMeshRenderer.Get()) {
        own->rootBone = renderer->rootBone;
        own->bones = renderer->bones;
        own->localBounds = renderer->localBounds;
    }
    transform()->SetLocalPosition(glm::vec3(0.0f));
    transform()->SetLocalEulerAngles(glm::vec3(0.0f));
}

void ConnectCloth::Apply(Engine::SkinnedMeshRenderer* /*renderer*/, Engine::Transform* parent) {
    if (parent != nullptr) transform()->SetParent(parent, false);
    transform()->SetLocalPosition(info.localPosition);
    transform()->SetLocalEulerAngles(info.localRotation);
}

}  // namespace Combat

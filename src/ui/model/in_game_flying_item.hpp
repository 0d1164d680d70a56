#pragma once
// InGameFlyingItem: a fly animation's item shown by a scene transform: the
// position is its world position, the scale its uniform local scale. A
// destroyed transform is left alone (its flight goes on without it).
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "ui/model/flying_item.hpp"

namespace UI {

class InGameFlyingItem final : public FlyingItem {
public:
    InGameFlyingItem(Engine::Transform* transform, int itemIndex, const glm::vec3& startPosition,
                     const glm::vec3& endPosition, const FlyAnimationConfig& config)
        : FlyingItem(itemIndex, startPosition, endPosition, config), transform(transform) {}

    void SetPositionToItem(const glm::vec3& position) override {
        if (transform) transform->SetPosition(position);
    }
    void SetScale(float scale) override {
        if (transform) transform->SetLocalScale(glm::vec3(scale));
    }

    Engine::Transform* Transform() const { return transform.Get(); }

private:
    Engine::Ref<Engine::Transform> transform;
};

}  // namespace UI

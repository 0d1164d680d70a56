#pragma once
// BodyLootingObject: the looting object of a dead body, placed from the
// pool by the body's loot (one on the body, one on each cut-off part). The
// objects of one body share one container and one interaction id
// (MainInteractionId), so the stand-still interaction counts them as one
// interactable and the player loots them as one chest. Its interaction
// collider (interactionCollider, else the pick trigger's) is switched on
// by EnableCollider and off when the object goes back to the pool, which
// also withdraws its interaction request and forgets the container and the
// id. Opening it (the interaction's completion) shows its chest-loot
// window; its title is uiName. SetInfo fills its container with item
// records (an empty title keeps uiName). While its collider is on, its
// interaction UI point (progressUiTransform) follows the body every frame,
// raised by uiPointOffset (an update of the game's loop, from
// EnableCollider until the object goes back to the pool or is destroyed).
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/model/i_body_looting_object.hpp"
#include "core/update/update_interfaces.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/pool/i_poolable.hpp"

namespace Engine {
class Collider;
}

namespace LevelObjects {

class BodyLootingObject : public LootingObject,
                          public ::Behaviour::IBodyLootingObject,
                          public Engine::IPoolable,
                          public Core::IUpdate {
public:
    Engine::Ref<Engine::Collider> interactionCollider;
    glm::vec3 uiPointOffset{0.0f};

    // The container's contents become the records (not saved); a non-empty
    // title replaces uiName.
    void SetInfo(const std::vector<Inventory::ItemData>& itemDatas, const std::string& overridenTitle);

    // Behaviour::IBodyLootingObject.
    Engine::GameObject* LootingGameObject() override;
    const std::shared_ptr<const ::Behaviour::InteractionId>& MainInteractionId() const override { return mainId_; }
    void SetMainInteractionId(std::shared_ptr<const ::Behaviour::InteractionId> id) override;
    void EnableCollider() override;
    void SetTitle(const std::string& title) override { uiName = title; }
    std::shared_ptr<Inventory::IBackpack> CreateBackpackBySettings() const override;
    void SetBackpack(std::shared_ptr<Inventory::IBackpack> container) override;
    Inventory::IBackpack& Backpack() override;
    bool IsEmpty() const override { return LootingObject::IsEmpty(); }
    Engine::Event<::Behaviour::IBodyLootingObject&>& LootWindowClosed() override { return lootWindowClosed_; }

    bool IsSpawnedLoot() const override { return true; }

    void OnDespawn() override;
    // Core::IUpdate: the UI point follows the body.
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(BodyLootingObject, (LootingObject), (interactionCollider, uiPointOffset), (), ())

protected:
    const void* InteractableId() const override { return mainId_.get(); }
    bool NeedsCollider() const override { return false; }

private:
    Engine::Collider* InteractionCollider() const;
    void WindowClosed(LootingObject& object);

    void FollowBody(bool follow);

    std::shared_ptr<const ::Behaviour::InteractionId> mainId_;
    bool followsBody_ = false;
    Engine::Event<::Behaviour::IBodyLootingObject&> lootWindowClosed_;
};

}  // namespace LevelObjects

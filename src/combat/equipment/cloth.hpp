#pragma once
// Cloth: the scene component of a worn visual (a bag, armour or clothes),
// made from an item's VisualEquipmentInfo. Apply puts it on the body under
// a parent; Equip stores the worn item and equips every component of
// `components` in order with the wearer, UnEquip unequips them; Crash
// raises OnCrashed. When the worn model wakes it initialises every
// component with itself; when it is destroyed it disposes them.
//
//   SkinnedCloth  follows the body's skeleton: its own skinned mesh takes
//                 the body renderer's root bone, bones and bounds.
//   ConnectCloth  sits at a fixed local placement under its parent.
//
// ClothComponent: a part of a worn model (set in the editor) that follows
// its wearing; SoundsClothComponent plays the crash sound once per wearer
// at a time: while one crash sound of the wearer plays (its
// IsSomeClothCrashed flag), a second crash is silent.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "core/sound/sound_key.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace Inventory {
class IBackpackItem;
}
namespace Units {
class BaseObject;
class IUnit;
}  // namespace Units
namespace FyrnCommon::SoundManager {
class SoundManager;
}

namespace Combat {

class Cloth;

class ClothComponent : public Engine::Behaviour {
public:
    // Remembers the owner (once).
    virtual void Initialize(Cloth* cloth) { cloth_ = cloth; }
    virtual void Dispose() { cloth_ = nullptr; }
    virtual void Equip(Units::BaseObject* wearer);
    virtual void UnEquip() {}
    Units::BaseObject* Wearer() const;
    Cloth* Owner() const { return cloth_.Get(); }

    BOOST_DESCRIBE_CLASS(ClothComponent, (), (), (), ())

protected:
    Engine::Ref<Units::BaseObject> wearer_;

private:
    Engine::Ref<Cloth> cloth_;
};

class Cloth : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<ClothComponent>> components;
    Engine::Event<> OnCrashed;

    void Awake() override;
    void OnDestroy() override;

    virtual void Apply(Engine::SkinnedMeshRenderer* renderer, Engine::Transform* parent) {
        (void)renderer;
        if (parent != nullptr) transform()->SetParent(parent, false);
    }
    virtual void Equip(Units::IUnit* unit, const std::shared_ptr<Inventory::IBackpackItem>& item);
    virtual void UnEquip();
    void Crash() { OnCrashed.Raise(); }
    const std::shared_ptr<Inventory::IBackpackItem>& BackpackItem() const { return backpackItem_; }

    // The first component of the kind.
    template <class T>
    bool TryGetClothComponent(T*& component) const {
        component = nullptr;
        for (const Engine::Ref<ClothComponent>& each : components)
            if (auto* typed = dynamic_cast<T*>(each.Get())) {
                component = typed;
                return true;
            }
        return false;
    }

    BOOST_DESCRIBE_CLASS(Cloth, (), (components), (), ())

private:
    std::shared_ptr<Inventory::IBackpackItem> backpackItem_;
    bool isInitialized_ = false;
};

class SoundsClothComponent : public ClothComponent, public Engine::DI::IInjectable {
public:
    FYRNCommon::SoundManager::SoundKey crashSound;

    void Constructor(FyrnCommon::SoundManager::SoundManager* soundManager) { soundManager_ = soundManager; }
    void Inject(const Engine::DI::DiContainer& container) override;
    void Initialize(Cloth* cloth) override;
    void Dispose() override;

    BOOST_DESCRIBE_CLASS(SoundsClothComponent, (ClothComponent), (crashSound), (), ())

private:
    void OnCrashed();

    FyrnCommon::SoundManager::SoundManager* soundManager_ = nullptr;
    Engine::Subscription crashed_;
};

class SkinnedCloth : public Cloth {
public:
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;

    void Apply(Engine::SkinnedMeshRenderer* renderer, Engine::Transform* parent) override;

    BOOST_DESCRIBE_CLASS(SkinnedCloth, (Cloth), (skinnedMeshRenderer), (), ())
};

struct EquipConnectClotheInfo {
    glm::vec3 localPosition{0.0f};
    glm::vec3 localRotation{0.0f};  // Euler angles in degrees
};
BOOST_DESCRIBE_STRUCT(EquipConnectClotheInfo, (), (localPosition, localRotation))

class ConnectCloth : public Cloth {
public:
    EquipConnectClotheInfo info;

    void Apply(Engine::SkinnedMeshRenderer* renderer, Engine::Transform* parent) override;

    BOOST_DESCRIBE_CLASS(ConnectCloth, (Cloth), (info), (), ())
};

}  // namespace Combat

#pragma once
// Cloth: the scene component of a worn visual (a bag, armour or clothes),
// made from an item's VisualEquipmentInfo. Apply puts it on the body under
// a parent; Crash signals that the piece broke (OnCrashed).
//
//   SkinnedCloth  follows the body's skeleton: its own skinned mesh takes
//                 the body renderer's root bone, bones and bounds.
//   ConnectCloth  sits at a fixed local placement under its parent.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace Inventory {
class IBackpackItem;
}
namespace Units {
class IUnit;
}

namespace Combat {

class Cloth : public Engine::Behaviour {
public:
    Engine::Event<> OnCrashed;

    virtual void Apply(Engine::SkinnedMeshRenderer* renderer, Engine::Transform* parent) {
        (void)renderer;
        if (parent != nullptr) transform()->SetParent(parent, false);
    }
    virtual void Equip(Units::IUnit* unit, const std::shared_ptr<Inventory::IBackpackItem>& item) {
        (void)unit;
        (void)item;
    }
    virtual void UnEquip() {}
    void Crash() { OnCrashed.Raise(); }

    BOOST_DESCRIBE_CLASS(Cloth, (), (), (), ())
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

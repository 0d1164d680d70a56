// Dropped parts: at the unit's death the intact mesh goes off and a copy of
// the object in parts falls apart, its main parts under the unit.
#include <gtest/gtest.h>

#include "combat/object_in_parts.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/drop_parts_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using DropPartsTest = PlatformTest;

// Kills a unit whose death component points at a two-part template, then checks what is left in
// the scene. The template is built first and switched off, and the component's links are filled in
// before Spawn, so the kill finds everything in place. All checks on the parts run on the object
// that DroppedParts returns, which must be a copy and not the template.
TEST_F(DropPartsTest, TheDeathSwapsTheMeshForPartsThatFallApart) {
    // The object in parts: two loose parts, the first a main part.
    Engine::GameObject* source = Engine::GameObject::Create("Pieces");
    auto* inParts = source->AddComponent<Combat::ObjectInParts>();
    inParts->destroyDelay = 1.0f;
    inParts->mainPartDelay = 5.0f;
    for (const char* name : {"Torso", "Arm"}) {
        Engine::GameObject* part = Engine::GameObject::Create(name);
        part->transform()->SetParent(source->transform(), false);
        Combat::ObjectInPartsInfo info;
        info.rigidbody = part->AddComponent<Engine::Rigidbody>();
        // The list is still empty only on the first pass, so Torso becomes the main part and Arm
        // an ordinary one. The flag has to be read before the push below, or neither would be
        // main.
        info.isMainPart = inParts->infos.empty();
        part->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
        inParts->infos.push_back(info);
    }
    source->SetActive(false);

    UnitBuilder<Units::Enemy> builder("Unit");
    Engine::Transform* body = builder.AddChild("Body");
    Engine::Transform* mesh = builder.AddChild("Mesh");
    auto* drop = body->gameObject()->AddComponent<Units::DropPartsUnitComponent>();
    builder.unit->unitComponents.emplace_back(drop);
    drop->objectInPartsTemplate = source;
    drop->notBrokenMesh = mesh->gameObject();
    drop->partsRoot = body;
    Units::Enemy* unit = builder.Spawn();

    unit->Kill("", nullptr, Units::DamageableInfo());
    EXPECT_FALSE(mesh->gameObject()->activeSelf());
    Engine::GameObject* parts = drop->DroppedParts();
    ASSERT_NE(parts, nullptr);
    EXPECT_NE(parts, source);
    EXPECT_EQ(parts->transform()->parent(), nullptr) << "the broken object is detached";
    auto* copy = parts->GetComponent<Combat::ObjectInParts>();
    ASSERT_TRUE(copy->IsBroken());
    ASSERT_EQ(copy->infos.size(), 2u);
    EXPECT_EQ(copy->infos[0].Transform()->parent(), unit->transform()) << "main parts go under the unit";
    EXPECT_TRUE(copy->infos[0].rigidbody->isKinematic) << "a main part waits for its delay";
    EXPECT_FALSE(copy->infos[1].rigidbody->isKinematic) << "an ordinary part falls";
    // 1.2 s is past destroyDelay (1 s) but well short of mainPartDelay (5 s), so the object goes
    // without waiting for its main part's delay.
    StepSeconds(1.2);
    EXPECT_FALSE(drop->DroppedParts()) << "the parts' object is gone after its delay";
}

}  // namespace
}  // namespace Testing

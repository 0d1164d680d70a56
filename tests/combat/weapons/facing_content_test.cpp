// The weapon and unit templates keep the facing rule written beside them
// (content/templates/weapons/FACING.md): on a hand that faces with its
// unit, each melee weapon's check transform measures a target in front of
// the unit below the facing tests' variation and one behind above it, and
// each gun's muzzle looks at the target in front (the gun's test passes
// when 2 less the measure is below the variation).
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/base_attack_component.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "units/base_unit.hpp"
#include "units/unit_weapon_component.hpp"

namespace Testing {
namespace {

using Combat::BaseAttackComponent;

class FacingContentTest : public PlatformTest {};

TEST_F(FacingContentTest, EachWeaponChecksTowardsWhatItsUnitFaces) {
    struct Row {
        const char* weapon;
        const char* checked;
        bool isGun;
    };
    const Row rows[] = {{"weapons/fist", "CheckDirection", false},   {"weapons/bat", "CheckDirection", false},
                        {"weapons/axe", "CheckDirection", false},    {"weapons/cleaver", "CheckDirection", false},
                        {"weapons/pistol", "Muzzle", true},          {"weapons/shotgun", "Muzzle", true},
                        {"weapons/rocket_launcher", "Muzzle", true}, {"weapons/minigun", "Muzzle", true}};
    constexpr float kVariation = 0.2f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.weapon);
        for (float yaw : {0.0f, 130.0f, -75.0f}) {
            SCOPED_TRACE(yaw);
            Engine::GameObject* body = Engine::GameObject::Create("Body");
            body->transform()->SetPosition(glm::vec3(2, 0, -1));
            body->transform()->SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
            Engine::GameObject* hand = Engine::GameObject::Create("Hand");
            hand->transform()->SetParent(body->transform(), false);
            hand->transform()->SetLocalPosition(glm::vec3(0.35f, 1.0f, 0.3f));
            Engine::GameObject* weapon =
                Engine::Instantiate(Engine::Resources::LoadTemplate(row.weapon), hand->transform());
            ASSERT_NE(weapon, nullptr);
            const Engine::Transform* checked = weapon->transform()->Find(row.checked);
            ASSERT_NE(checked, nullptr);
            const glm::vec3 forward = body->transform()->forward();
            const glm::vec3 at = body->transform()->position();
            auto measure = [&](const glm::vec3& target) {
                const float m = BaseAttackComponent::GetAngleBetweenCharacterAndTransform(target, *checked);
                return row.isGun ? 2 - m : m;
            };
            EXPECT_LT(measure(at + forward * 3.0f), kVariation) << "a target in front of the unit passes";
            EXPECT_GT(measure(at - forward * 3.0f), 2 - kVariation) << "a target behind it does not";
            Engine::DestroyImmediate(body);
        }
    }
}

TEST_F(FacingContentTest, ThePlayersHandTurnsWithItsRotationTransform) {
    Engine::GameObject* player = Engine::Resources::LoadTemplate("units/Player");
    ASSERT_NE(player, nullptr);
    const auto* unit = player->GetComponent<Units::BaseUnit>();
    const auto* weapons = player->GetComponent<Units::UnitWeaponComponent>();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(weapons, nullptr);
    ASSERT_TRUE(weapons->weaponRoot) << "the weapon socket";
    const Engine::Transform* rotation = unit->RotationTransform();
    ASSERT_NE(rotation, nullptr);
    EXPECT_TRUE(weapons->weaponRoot->IsChildOf(rotation));
    EXPECT_GT(glm::dot(weapons->weaponRoot->forward(), rotation->forward()), 0.999f)
        << "the socket faces as the rotation transform does";
}

}  // namespace
}  // namespace Testing

#include "app/units_scenario_setup.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "ui/popups/item_popup_info.hpp"
#include "units/base_object.hpp"
#include "units/enemy.hpp"

namespace Game {

void PlaceUnit(Units::BaseObject& unit, const glm::vec3& position) {
    unit.transform()->SetPosition(position);
    if (Engine::Rigidbody* body = unit.MainRigidbody()) body->SetPosition(position);
    Engine::Physics::SyncTransforms();
}

Engine::GameObject* MakeScenarioFloor(const char* name, const glm::vec3& centre, float width, float depth) {
    auto* floor = Engine::GameObject::Create(name);
    floor->SetLayer(Engine::LayerMask::NameToLayer("GroundObejct"));
    floor->transform()->SetPosition(centre + glm::vec3(0.0f, -0.5f, 0.0f));
    floor->AddComponent<Engine::BoxCollider>()->size = glm::vec3(width, 1.0f, depth);
    return floor;
}

std::string WeaponPopupRows(const Inventory::IBackpackItem& item) {
    const UI::ItemPopupInfo info(item);
    std::string rows;
    if (const UI::StatInfos* stats = info.Stats())
        for (const auto& stat : *stats)
            for (const auto& [name, value] : stat->GetStatInfo())
                rows += (rows.empty() ? "" : "; ") + name + " " + value;
    return rows;
}

Level::EnemyTypeKey EnemyKeyOf(const Engine::GameObject* enemyTemplate) {
    const auto* enemy = enemyTemplate != nullptr ? enemyTemplate->GetComponent<Units::Enemy>() : nullptr;
    return Level::EnemyTypeKey{enemy != nullptr ? enemy->UnitKey() : std::string()};
}

}  // namespace Game

#include "level/in_game_notification_manager.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/format.hpp"
#include "units/base_object.hpp"
#include "units/damage_notification_unit_component.hpp"

namespace Level {

void InGameNotificationManager::RegisterDamageForUnit(Units::DamageNotificationUnitComponent* component, int damage,
                                                      bool isCritical, Units::ModificatorType modificatorType,
                                                      float scale, Units::DamageType damageType) {
    damageNumbers.push_back({component, damage, isCritical, modificatorType, scale, damageType});
    if (!damageNotificationTemplate || component == nullptr) return;
    DamagedUnitInfo info;
    Engine::Ref<InGameNotificationManager> self(this);
    info.onDespawn = [self](UI::DamageNotificationItem* item) {
        if (self) self->ForgetItem(item);
    };
    info.unitType = component->UnitType();
    info.isCriticalDamage = isCritical;
    info.damageAmount = damage;
    info.modificatorType = modificatorType;
    info.scaleFactor = scale;
    info.damageType = damageType;
    Engine::Ref<Units::DamageNotificationUnitComponent> unit(component);
    Engine::Tweens::DelayedCall(
        showDelay,
        [self, unit, info = std::move(info)] {
            if (self && unit) self->ShowDamageNumber(unit.Get(), info);
        },
        true)
        ->SetTarget(this);
}

void InGameNotificationManager::ShowDamageNumber(Units::DamageNotificationUnitComponent* component,
                                                 const DamagedUnitInfo& info) {
    Engine::Transform* point = component->DamageNotificationTransform();
    if (!component->CanShowDamageNotification() || point == nullptr || !damageNotificationTemplate) return;
    const UI::DamageNotificationItem* itemTemplate = damageNotificationTemplate.Get();
    UI::DamageNotificationItem* item =
        Engine::ObjectPool::Spawn(itemTemplate, point->position(), glm::quat(1, 0, 0, 0), transform());
    if (item == nullptr) return;
    item->transform()->SetLocalScale(itemTemplate->transform()->localScale() * info.scaleFactor);
    item->Initialize(info);
    item->SetupMotion();

    Units::BaseObject* unit = component->AttachedObject();
    unitPositions_.clear();
    for (const SpawnedNotificationInfo& shown : damageNotificationItems)
        if (shown.baseObject.Get() == unit && unit != nullptr && shown.notificationItem)
            unitPositions_.push_back(shown.originalPosition);
    Engine::Transform* placed = item->transform();
    placed->SetLocalPosition(PushAway(placed->localPosition(), unitPositions_, pushAwayCircle));
    damageNotificationItems.push_back(
        {Engine::Ref<Units::BaseObject>(unit), Engine::Ref<UI::DamageNotificationItem>(item), placed->localPosition()});
    OnDamageNumberShown.Raise(unit, item);
}

glm::vec3 InGameNotificationManager::PushAway(glm::vec3 point, const std::vector<glm::vec3>& others, float circle) {
    for (int pass = 0; pass < MAX_ITERATIONS_COUNT; ++pass) {
        bool moved = false;
        for (const glm::vec3& other : others) {
            const glm::vec2 away(point.x - other.x, point.z - other.z);
            const float distance = glm::length(away);
            if (distance >= circle) continue;
            const glm::vec2 direction = distance > 0.00001f ? away / distance : glm::vec2(0.0f);
            point.x += direction.x * (circle - distance);
            point.z += direction.y * (circle - distance);
            moved = true;
        }
        if (!moved) break;
    }
    return point;
}

void InGameNotificationManager::ForgetItem(const UI::DamageNotificationItem* item) {
    std::erase_if(damageNotificationItems, [item](const SpawnedNotificationInfo& shown) {
        return shown.notificationItem.Get() == item || !shown.notificationItem;
    });
}

void InGameNotificationManager::OnDestroy() { Engine::Tweens::KillTarget(this); }

Engine::GameObject* InGameNotificationManager::ShowNotification(const Engine::GameObject* noticeTemplate,
                                                                const glm::vec3& position) {
    Engine::GameObject* notice =
        noticeTemplate != nullptr ? Engine::Instantiate(noticeTemplate, position, glm::quat(1, 0, 0, 0)) : nullptr;
    notices.push_back({Engine::Ref<Engine::GameObject>(notice), position});
    Engine::Log::Info("Notification " +
                      Engine::Log::Printable(noticeTemplate != nullptr ? noticeTemplate->name() : std::string("none")) +
                      " at (" + Engine::Format("{0:0.##}, {1:0.##}, {2:0.##}", position.x, position.y, position.z) +
                      ")");
    return notice;
}

}  // namespace Level

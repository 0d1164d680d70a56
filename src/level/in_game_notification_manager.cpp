/*
 * Shows pooled damage numbers after a delay and keeps numbers of one unit apart, besides recording
 * texts and spawning world notices. A hit passes from RegisterDamageForUnit into a waiting slot,
 * from there through a delayed call to ShowWaiting, and then to ShowDamageNumber, which spawns,
 * sets up and places the item. The item's despawn callback ends the path in ForgetItem. Slots are
 * addressed by index and generation, since the vector holding them may grow and move them.
 */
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
    // Recorded before the checks, so a hit without a template or component still appears in the
    // list.
    damageNumbers.push_back({component, damage, isCritical, modificatorType, scale, damageType});
    if (!damageNotificationTemplate || component == nullptr) return;
    std::uint32_t index;
    // The slot freed last is taken first; the vector grows only when no slot is free.
    if (!freeWaiting_.empty()) {
        index = freeWaiting_.back();
        freeWaiting_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(waiting_.size());
        waiting_.emplace_back();
    }
    WaitingNumber& slot = waiting_[index];
    slot.used = true;
    // If slot 0 served a hit as generation 1 and is taken again as generation 2, a call still
    // carrying 1 no longer matches and is ignored in ShowWaiting.
    ++slot.generation;
    slot.unit = component;
    DamagedUnitInfo& info = slot.info;
    const Engine::LifeHandle<InGameNotificationManager> self = lifeSlot_.Handle(this);
    info.onDespawn = [self](UI::DamageNotificationItem* item) {
        if (InGameNotificationManager* manager = self.Get()) manager->ForgetItem(item);
    };
    info.unitType = component->UnitType();
    info.isCriticalDamage = isCritical;
    info.damageAmount = damage;
    info.modificatorType = modificatorType;
    info.scaleFactor = scale;
    info.damageType = damageType;
    const std::uint32_t generation = slot.generation;
    Engine::Tweens::DelayedCall(
        showDelay,
        [self, index, generation] {
            if (InGameNotificationManager* manager = self.Get()) manager->ShowWaiting(index, generation);
        },
        true)
        ->SetTarget(this);
}

void InGameNotificationManager::ShowWaiting(std::uint32_t index, std::uint32_t generation) {
    if (index >= waiting_.size()) return;
    WaitingNumber& slot = waiting_[index];
    if (!slot.used || slot.generation != generation) return;
    // The slot is free again before the number shows, which may register
    // further hits.
    slot.used = false;
    freeWaiting_.push_back(index);
    // Copied out together with the unit, because a hit registered while this number shows may
    // overwrite the slot or make the vector reallocate, leaving the reference dangling.
    const DamagedUnitInfo info = slot.info;
    Units::DamageNotificationUnitComponent* unit = slot.unit.Get();
    slot.unit.Reset();
    if (unit != nullptr) ShowDamageNumber(unit, info);
}

void InGameNotificationManager::ShowDamageNumber(Units::DamageNotificationUnitComponent* component,
                                                 const DamagedUnitInfo& info) {
    Engine::Transform* point = component->DamageNotificationTransform();
    if (!component->CanShowDamageNotification() || point == nullptr || !damageNotificationTemplate) return;
    const UI::DamageNotificationItem* itemTemplate = damageNotificationTemplate.Get();
    UI::DamageNotificationItem* item =
        Engine::ObjectPool::Spawn(itemTemplate, point->position(), glm::quat(1, 0, 0, 0), transform());
    if (item == nullptr) return;
    // Computed from the template's scale, not the item's: a pooled item may still have the scale
    // of its last use. A template scale of 2 with factor 1.5 gives 3 on every reuse.
    item->transform()->SetLocalScale(itemTemplate->transform()->localScale() * info.scaleFactor);
    item->Initialize(info);
    item->SetupMotion();

    Units::BaseObject* unit = component->AttachedObject();
    // Gathered before the new item joins the list, so it is not pushed away from itself. The
    // member vector is cleared rather than rebuilt to keep its capacity.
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

// With circle 0.5, a point at x 0.25 and another at x 0, the point lacks 0.25 and moves to x 0.5;
// the second pass moves nothing and ends the loop. With a further point at x 0.75, the first
// pushes it to 0.5 and the second back to 0.25 in each pass, so the pass limit ends the loop and
// some overlap can remain.
glm::vec3 InGameNotificationManager::PushAway(glm::vec3 point, const std::vector<glm::vec3>& others, float circle) {
    for (int pass = 0; pass < MAX_ITERATIONS_COUNT; ++pass) {
        bool moved = false;
        for (const glm::vec3& other : others) {
            const glm::vec2 away(point.x - other.x, point.z - other.z);
            const float distance = glm::length(away);
            if (distance >= circle) continue;
            // The threshold avoids dividing by a zero or tiny distance; such a point gets no
            // direction and stays where it is for this neighbour.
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
        // Entries whose item no longer exists are swept out along with the one named.
        return shown.notificationItem.Get() == item || !shown.notificationItem;
    });
}

// Ends the delayed calls still pending, which RegisterDamageForUnit tagged with this manager as
// their target.
void InGameNotificationManager::OnDestroy() { Engine::Tweens::KillTarget(this); }

Engine::GameObject* InGameNotificationManager::ShowNotification(const Engine::GameObject* noticeTemplate,
                                                                const glm::vec3& position) {
    Engine::GameObject* notice =
        noticeTemplate != nullptr ? Engine::Instantiate(noticeTemplate, position, glm::quat(1, 0, 0, 0)) : nullptr;
    // Without a template the entry holds an empty reference but still keeps the position.
    notices.push_back({Engine::Ref<Engine::GameObject>(notice), position});
    Engine::Log::Info("Notification " +
                      Engine::Log::Printable(noticeTemplate != nullptr ? noticeTemplate->name() : std::string("none")) +
                      " at (" + Engine::Format("{0:0.##}, {1:0.##}, {2:0.##}", position.x, position.y, position.z) +
                      ")");
    return notice;
}

void InGameNotificationManager::RegisterTextNotification(const glm::vec3& position, const std::string& text,
                                                         Engine::Color32 color, NotificationItemType type) {
    texts.push_back({position, text, color, type});
}

}  // namespace Level

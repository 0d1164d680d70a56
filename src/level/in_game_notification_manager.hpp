#pragma once
// InGameNotificationManager: the level's floating notices, bound in the
// scene's container.
//
// Damage numbers. Every RegisterDamageForUnit is recorded (damageNumbers)
// and, with a damage template, shown showDelay seconds of real time later
// (also while the game is paused or slowed) when the unit's component
// still lives, allows numbers and has its notification point: a copy of
// the template is taken from the object pool at that point, with no
// rotation, under the manager, at the template's scale times the hit's
// scale factor; it is initialised with the hit (its text, colour and size)
// and set moving. Then it is pushed away, in x and z only, from the live
// numbers of the same unit (PushAway), and kept with its unit until it goes
// back to its pool. OnDamageNumberShown tells each number shown.
//
// Lifetime: a waiting number dies with the manager; one whose unit died
// meanwhile shows nothing; a number back in its pool is forgotten, and it
// reaches the manager only while the manager lives.
//
// A hit allocates nothing once the lists have grown to the fight's size:
// a waiting number's hit lies in a reused slot of the manager, and the
// delayed call and the number's despawn callback hold only a LifeHandle of
// the manager (and the slot's index), which a std::function keeps inline.
//
// RegisterTextNotification records a floating text (texts), the template
// by its type being the manager's to show.
//
// ShowNotification spawns a world notice as a copy of its template at the
// position (recorded and logged; no copy without a template).
#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "level/model/damaged_unit_info.hpp"
#include "level/model/notification_item_type.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/util/color32.hpp"
#include "platform/util/life_handle.hpp"
#include "ui/notifications/damage_notification_item.hpp"
#include "units/model/vocabulary/damage_type.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Units {
class BaseObject;
class DamageNotificationUnitComponent;
}  // namespace Units

namespace Level {

class InGameNotificationManager : public Engine::Behaviour {
public:
    // The pass limit of the push-apart.
    static constexpr int MAX_ITERATIONS_COUNT = 5;

    // The wanted distance between numbers of one unit (world units, x/z).
    float pushAwayCircle = 0.5f;
    // Seconds of real time between a hit and its number.
    float showDelay = 0;
    Engine::Ref<UI::DamageNotificationItem> damageNotificationTemplate;

    struct DamageNumber {
        Units::DamageNotificationUnitComponent* component = nullptr;
        int damage = 0;
        bool isCritical = false;
        Units::ModificatorType modificatorType = Units::ModificatorType::None;
        float scale = 1;
        Units::DamageType damageType = Units::DamageType::Base;
    };

    struct SpawnedNotificationInfo {
        Engine::Ref<Units::BaseObject> baseObject;
        Engine::Ref<UI::DamageNotificationItem> notificationItem;
        // The item's place under the manager after the push-apart.
        glm::vec3 originalPosition{0.0f};
    };

    struct Notice {
        Engine::Ref<Engine::GameObject> notice;
        glm::vec3 position{0.0f};
    };

    // Queues a floating number at the component's notification point.
    void RegisterDamageForUnit(Units::DamageNotificationUnitComponent* component, int damage, bool isCritical,
                               Units::ModificatorType modificatorType, float scale, Units::DamageType damageType);

    struct TextNotification {
        glm::vec3 position{0.0f};
        std::string text;
        Engine::Color32 color;
        NotificationItemType type = NotificationItemType::None;
    };

    // Queues a floating text at the world position.
    void RegisterTextNotification(const glm::vec3& position, const std::string& text, Engine::Color32 color,
                                  NotificationItemType type);

    // Shows a copy of the template at the position and returns it (none
    // without a template; the notice is recorded and logged either way).
    Engine::GameObject* ShowNotification(const Engine::GameObject* noticeTemplate, const glm::vec3& position);

    // `point` moved away from each of `others` closer than `circle` in x and
    // z: each pass moves it, for each other point in order, by what it lacks
    // of `circle` along the x/z direction from that point (none when they
    // are 0.00001 or less apart); passes repeat while one moved, at most
    // MAX_ITERATIONS_COUNT. The height never changes.
    static glm::vec3 PushAway(glm::vec3 point, const std::vector<glm::vec3>& others, float circle);

    // The numbers on screen, in the order shown.
    const std::vector<SpawnedNotificationInfo>& DamageNotificationItems() const { return damageNotificationItems; }

    // A damage number appeared over a unit.
    Engine::Event<Units::BaseObject*, UI::DamageNotificationItem*> OnDamageNumberShown;

    std::vector<DamageNumber> damageNumbers;
    std::vector<Notice> notices;
    std::vector<TextNotification> texts;

    BOOST_DESCRIBE_CLASS(InGameNotificationManager, (), (pushAwayCircle, showDelay, damageNotificationTemplate), (), ())

protected:
    void OnDestroy() override;

private:
    void ShowDamageNumber(Units::DamageNotificationUnitComponent* component, const DamagedUnitInfo& info);
    void ForgetItem(const UI::DamageNotificationItem* item);

    // A hit waiting for its number: the slot's generation tells the
    // delayed call that it is still its hit.
    struct WaitingNumber {
        Engine::Ref<Units::DamageNotificationUnitComponent> unit;
        DamagedUnitInfo info;
        std::uint32_t generation = 0;
        bool used = false;
    };
    void ShowWaiting(std::uint32_t index, std::uint32_t generation);

    std::vector<SpawnedNotificationInfo> damageNotificationItems;
    std::vector<glm::vec3> unitPositions_;
    std::vector<WaitingNumber> waiting_;
    std::vector<std::uint32_t> freeWaiting_;
    Engine::LifeSlot<InGameNotificationManager> lifeSlot_;
};

}  // namespace Level

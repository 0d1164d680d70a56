#pragma once
// InGameNotificationManager: the level's floating notices, a scene
// singleton bound in the scene's container. Every notice is a pooled copy
// of its template placed under the manager, which sets itself moving
// (SetupMotion) and goes back to its pool when done.
//
// Damage numbers. RegisterDamageForUnit shows a number showDelay seconds of
// real time later (also while the game is paused or slowed) when the
// unit's component still lives, allows numbers and has its notification
// point: a copy of the damage template is taken from the object pool at
// that point, with no rotation, under the manager, at the template's scale
// times the hit's scale factor; it is initialised with the hit (its text,
// colour and size) and set moving. Then it is pushed away, in x and z
// only, from the live numbers of the same unit (PushAway), and kept with
// its unit until it goes back to its pool. OnDamageRegistered tells each
// hit registered, OnDamageNumberShown each number shown.
//
// Texts. RegisterTextNotification shows `text` in `color` at `position`
// showDelay seconds of real time later, with the overheat template for
// NotificationItemType::Overheat and the plain text template otherwise
// (nothing without that template). OnTextShown tells each text shown.
//
// ShowNotification(template, position) shows any notification item now:
// a pooled copy at the position, with no rotation, under the manager, set
// moving; it returns the copy (none without a template), for the caller to
// set a value on. The form over a plain object does the same for a
// template object and sets moving the notification item on it, if any.
//
// Lifetime: a waiting notice dies with the manager; a number whose unit
// died meanwhile shows nothing; a number back in its pool is forgotten, and
// it reaches the manager only while the manager lives.
//
// A hit allocates nothing once the lists have grown to the fight's size:
// a waiting number's hit lies in a reused slot of the manager, and the
// delayed call and the number's despawn callback hold only a LifeHandle of
// the manager (and the slot's index), which a std::function keeps inline.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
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
#include "platform/pool/object_pool.hpp"
#include "platform/util/color.hpp"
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
    Engine::Ref<UI::TextNotificationItem> textNotificationTemplate;
    Engine::Ref<UI::TextNotificationItem> overheatNotificationTemplate;

    struct SpawnedNotificationInfo {
        Engine::Ref<Units::BaseObject> baseObject;
        Engine::Ref<UI::DamageNotificationItem> notificationItem;
        // The item's place under the manager after the push-apart.
        glm::vec3 originalPosition{0.0f};
    };

    // Queues a floating number at the component's notification point.
    void RegisterDamageForUnit(Units::DamageNotificationUnitComponent* component, int damage, bool isCritical,
                               Units::ModificatorType modificatorType, float scale, Units::DamageType damageType);

    // Shows `text` in `color` at `position` after showDelay (real time).
    void RegisterTextNotification(const glm::vec3& position, const std::string& text, const Engine::Color& color,
                                  NotificationItemType type);

    // A moving copy of the item template at the position, under the
    // manager; none without a template.
    template <class T>
    T* ShowNotification(const T* itemTemplate, const glm::vec3& position) {
        T* item = Engine::ObjectPool::Spawn(itemTemplate, position, glm::quat(1, 0, 0, 0), transform());
        if (item != nullptr) item->SetupMotion();
        return item;
    }
    // The same for a template object: its notification item, if any, is set
    // moving. Returns the copy (none without a template).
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
    // A hit was registered (before its delay; also without a template).
    Engine::Event<Units::DamageNotificationUnitComponent*, const DamagedUnitInfo&> OnDamageRegistered;
    // A text notification appeared.
    Engine::Event<UI::TextNotificationItem*, NotificationItemType> OnTextShown;

    BOOST_DESCRIBE_CLASS(InGameNotificationManager, (),
                         (pushAwayCircle, showDelay, damageNotificationTemplate, textNotificationTemplate,
                          overheatNotificationTemplate),
                         (), ())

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
    void ShowText(const glm::vec3& position, const std::string& text, const Engine::Color& color,
                  NotificationItemType type);

    std::vector<SpawnedNotificationInfo> damageNotificationItems;
    std::vector<glm::vec3> unitPositions_;
    std::vector<WaitingNumber> waiting_;
    std::vector<std::uint32_t> freeWaiting_;
    Engine::LifeSlot<InGameNotificationManager> lifeSlot_;
};

}  // namespace Level

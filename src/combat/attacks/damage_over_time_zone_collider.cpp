/*
 * Hits bodies on timers of their own while they stay in a trigger. OnTriggerEnter adds an entry to
 * the shared tweens list and Schedule hangs a sequence on it; each tick looks the entry up again
 * by its key and hands the body to Hit. Leaving, a lost body or a disabled trigger removes the
 * entry. Damage, pushes and event handlers may destroy the zone or the body, so Ref handles are
 * held across those calls and tested before the code goes on.
 */
#include "combat/attacks/damage_over_time_zone_collider.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <span>

#include "combat/attacks/zone_geometry.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/component_cast.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/tween/sequence.hpp"
#include "units/base_object.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/i_pushable.hpp"

namespace Combat {

// When OnDestroy has already run, this second KillAll finds an empty list and does nothing.
DamageOverTimeZoneCollider::~DamageOverTimeZoneCollider() { KillAll(); }

void DamageOverTimeZoneCollider::Construct(FyrnCommon::SoundManager::SoundManager* sounds) { soundManager = sounds; }

void DamageOverTimeZoneCollider::Inject(const Engine::DI::DiContainer& container) {
    if (auto* sounds = container.TryResolve<FyrnCommon::SoundManager::SoundManager>()) Construct(sounds);
}

void DamageOverTimeZoneCollider::Awake() {
    if (!collider.IsSet()) collider = GetComponent<Engine::Collider>();
}

void DamageOverTimeZoneCollider::Start() {
    Core::GameExtensions::InjectSelf(this);
    if (enableOnStart)
        EnableDamage();
    else
        DisableDamage();
}

void DamageOverTimeZoneCollider::OnDestroy() { KillAll(); }

// Starts no timer: timers begin only when OnTriggerEnter reports a body.
void DamageOverTimeZoneCollider::EnableDamage() {
    if (Engine::Collider* trigger = collider.Get()) trigger->SetEnabled(true);
}

void DamageOverTimeZoneCollider::DisableDamage() {
    KillAll();
    if (Engine::Collider* trigger = collider.Get()) trigger->SetEnabled(false);
}

int DamageOverTimeZoneCollider::TimersCount() const { return static_cast<int>(tweens.size()); }

void DamageOverTimeZoneCollider::KillAll() {
    std::vector<BodyTimer> timers;
    // The list is emptied before the first Kill, so code reached from a Kill sees no timers and
    // cannot disturb this walk.
    timers.swap(tweens);
    for (BodyTimer& timer : timers)
        if (timer.tween) timer.tween->Kill();
}

// Colliders that share a rigidbody give the same key, so a body built of several colliders has one
// timer.
Engine::Transform* DamageOverTimeZoneCollider::BodyOf(Engine::Collider* other) {
    if (Engine::Rigidbody* rigidbody = other->attachedRigidbody()) return rigidbody->transform();
    return other->transform();
}

// Compares addresses without reading through them, so a key may outlive its body. The result
// points into the vector and is good only until an entry is added or removed.
DamageOverTimeZoneCollider::BodyTimer* DamageOverTimeZoneCollider::Find(const Engine::Transform* key) {
    for (BodyTimer& timer : tweens)
        if (timer.key == key) return &timer;
    return nullptr;
}

void DamageOverTimeZoneCollider::Remove(const Engine::Transform* key) {
    auto it = std::find_if(tweens.begin(), tweens.end(), [key](const BodyTimer& timer) { return timer.key == key; });
    if (it == tweens.end()) return;
    // The tween is moved out and killed last, when the iterator is no longer needed and the list
    // is already consistent.
    Engine::TweenPtr tween = std::move(it->tween);
    tweens.erase(it);
    if (tween) tween->Kill();
}

void DamageOverTimeZoneCollider::OnTriggerEnter(Engine::Collider* other) {
    if (other == nullptr || other->isTrigger) return;
    Engine::Transform* body = BodyOf(other);
    if (BodyTimer* existing = Find(body)) {
        // A timer of a body destroyed since, whose memory now holds another.
        if (existing->body) return;
        Remove(body);
    }
    Engine::GameObject* object = body->gameObject();
    // The mask test applies only to bodies with a BaseObject; others go straight on to the next
    // test.
    if (const auto* unit = Engine::FindComponent<Units::BaseObject>(*object);
        unit != nullptr && !Units::HasAllFlags(damageUnitMask, unit->GetUnitType()))
        return;
    if (Engine::FindComponent<Units::IDamageable>(*object) == nullptr &&
        Engine::FindComponent<Units::IPushable>(*object) == nullptr)
        return;
    // The entry goes in before Schedule, which finds it by key and returns without a timer if it
    // is missing.
    tweens.push_back(BodyTimer{body, Engine::Ref<Engine::Transform>(body), nullptr});
    Schedule(body, firstDelayToTakeDamage);
}

void DamageOverTimeZoneCollider::OnTriggerExit(Engine::Collider* other) {
    if (other == nullptr || other->isTrigger) return;
    Remove(BodyOf(other));
}

// The first wait and the first tick, then one endless sequence of a wait
// and a tick (made once per entry, so the ticks allocate nothing). A wait
// of 0 counts as kMinPeriod, so an endless loop always moves on in time.
void DamageOverTimeZoneCollider::Schedule(Engine::Transform* key, float wait) {
    BodyTimer* timer = Find(key);
    if (timer == nullptr) return;
    Engine::Ref<DamageOverTimeZoneCollider> self(this);
    Engine::SequencePtr first = Engine::NewSequence();
    first->AppendInterval(std::max(wait, 0.0f));
    // The callback captures a handle and a key, not the entry's address, which moves as other
    // bodies come and go.
    first->AppendCallback([self, key] {
        if (!self) return;
        self->Tick(key);
        if (!self) return;
        // The tick may have removed the entry; without this second lookup an endless sequence
        // would start that no entry owns.
        BodyTimer* entry = self->Find(key);
        if (entry == nullptr) return;
        Engine::SequencePtr repeat = Engine::NewSequence();
        // With a first delay of 1 and a delay of 0.5 the hits come at about 1, 1.5 and 2 seconds.
        // The period is read once here, so a later SetDelayToTakeDamage leaves a running timer as
        // it is.
        repeat->AppendInterval(std::max(self->delayToTakeDamage, kMinPeriod));
        repeat->AppendCallback([self, key] {
            if (self) self->Tick(key);
        });
        repeat->SetLoops(-1);
        repeat->SetLink(self->gameObject());
        // From now on the entry holds the repeating sequence, which is what lets Remove and
        // KillAll stop it.
        entry->tween = repeat;
    });
    first->SetLink(gameObject());
    timer->tween = first;
}

void DamageOverTimeZoneCollider::Tick(Engine::Transform* key) {
    BodyTimer* timer = Find(key);
    if (timer == nullptr) return;
    // The body is reached through its handle, not the key, which may be the address of a destroyed
    // transform.
    Engine::Transform* body = timer->body.Get();
    Engine::Collider* trigger = collider.Get();
    if (body == nullptr || trigger == nullptr || !trigger->enabled()) {
        Remove(key);
        return;
    }
    Engine::Ref<DamageOverTimeZoneCollider> self(this);
    Engine::Ref<Engine::Transform> bodyRef(body);
    if (ZoneGeometry::HorizontalAngle(*transform(), body->position()) <= angle) Hit(*body);
    if (!self) return;
    if (!bodyRef) Remove(key);
}

// A damage of 0 also suppresses the push. Otherwise a pushable body is pushed even when it is not
// damageable or refuses the hit.
void DamageOverTimeZoneCollider::Hit(Engine::Transform& body) {
    if (damage == 0) return;
    Engine::Ref<DamageOverTimeZoneCollider> self(this);
    Engine::Ref<Engine::GameObject> object(body.gameObject());
    const glm::vec3 zonePosition = transform()->position();
    bool taken = false;
    if (auto* damageable = Engine::FindComponent<Units::IDamageable>(*object)) {
        Units::DamageableInfo hit(damage, false, Engine::Ref<Units::BaseObject>(), zonePosition, -damageable->Forward(),
                                  1.0f, this, true, Units::ModificatorType::None, Units::DamageType::Base,
                                  std::span<const Units::ArmorDamageInfo>(armorDamageInfos));
        taken = damageable->TryDealDamage(hit);
        if (!self) return;
    }
    // The hit may have destroyed the object, so the handle is tested again before the push.
    if (object) {
        if (auto* pushable = Engine::FindComponent<Units::IPushable>(*object)) {
            glm::vec3 offset = pushable->Position() - zonePosition;
            float length = glm::length(offset);
            // An offset of (3, 0, 4) has length 5 and gives (0.6, 0, 0.8), so a pushForce of 10
            // pushes by (6, 0, 8). A body on the zone's centre gets a zero push instead of a
            // division by zero.
            glm::vec3 direction = length > 0.00001f ? offset / length : glm::vec3(0.0f);
            pushable->Push(direction * pushForce, pushForceMode);
            if (!self) return;
        }
    }
    if (!taken) return;
    OnDamaged.Raise();
    if (!self) return;
    if (soundManager && !hitSound.IsKeyEmpty()) soundManager->Play(hitSound);
}

std::string DamageOverTimeZoneCollider::CheckContent() const {
    // Written as a negated comparison so that NaN is refused along with negative values.
    if (!(firstDelayToTakeDamage >= 0))
        return "the damage zone " + Engine::Log::Printable(gameObject()->name()) +
               ": firstDelayToTakeDamage must be 0 or more";
    if (!(delayToTakeDamage >= 0))
        return "the damage zone " + Engine::Log::Printable(gameObject()->name()) +
               ": delayToTakeDamage must be 0 or more";
    return {};
}

}  // namespace Combat

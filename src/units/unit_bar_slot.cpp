/*
 * Reserves a pooled copy for a later bar and gives it back; reserved_ both marks the reservation
 * and leads back to its pool.
 */
#include "units/unit_bar_slot.hpp"

#include "platform/object/game_object.hpp"
#include "platform/pool/object_pool.hpp"

namespace Units {

void UnitBarSlot::Reserve(const UnitProgressBar* barTemplate) {
    if (bar_ || reserved_ || barTemplate == nullptr) return;
    const Engine::GameObject* original = barTemplate->gameObject();
    Engine::GameObjectPool* pool = Engine::ObjectPool::GetPool(original);
    if (pool == nullptr) return;
    pool->Reserve();
    // Set only after the pool has reserved, so Release never returns what was not taken.
    reserved_ = original;
}

void UnitBarSlot::Release() {
    if (!reserved_) return;
    const Engine::GameObject* original = reserved_.Get();
    // Cleared first, so a second Release stops at the guard.
    reserved_.Reset();
    if (Engine::GameObjectPool* pool = Engine::ObjectPool::FindPool(original)) pool->Release();
}

}  // namespace Units

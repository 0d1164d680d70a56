/*
 * Holds a dead body in place while it has loot and reports that loot after a delay. UnitSpawned
 * sets carriesLoot_ for the new life, TryStartLooting blocks the hiding and schedules the report,
 * and TakeAllLoot clears the flag and lifts the block.
 */
#include "behaviour/loot_body_unit_component.hpp"

#include "platform/object/game_object.hpp"
#include "units/base_object.hpp"
#include "units/death_unit_component.hpp"

namespace Behaviour {

LootBodyUnitComponent::~LootBodyUnitComponent() {
    if (prepareCall_) prepareCall_->Kill();
}

void LootBodyUnitComponent::OnDestroy() {
    if (prepareCall_) prepareCall_->Kill();
    prepareCall_.reset();
}

void LootBodyUnitComponent::UnitSpawned() {
    Units::UnitComponent<Units::BaseObject>::UnitSpawned();
    // Reloaded from the setting at each spawn, so a body looted out in one life carries loot again
    // in the next.
    carriesLoot_ = hasLoot;
    shouldCreateMainBodyLoot = true;
    additionalParts_.clear();
}

void LootBodyUnitComponent::AddAdditionalLootingBodyPart(Engine::Mesh* mesh, Engine::Transform* parent,
                                                         const glm::vec3& localPosition) {
    additionalParts_.push_back(
        {Engine::Ref<Engine::Mesh>(mesh), Engine::Ref<Engine::Transform>(parent), localPosition});
}

void LootBodyUnitComponent::SetBlocked(bool blocked) {
    Units::BaseObject* unit = AttachedObject();
    auto* death = unit != nullptr ? unit->GetUnitComponent<Units::DeathUnitComponent>() : nullptr;
    if (death == nullptr) return;
    // The block is keyed by this component, so both calls must pass the same pointer.
    if (blocked)
        death->BlockBodyHiding(this);
    else
        death->UnblockBodyHiding(this);
}

void LootBodyUnitComponent::TryStartLooting(std::function<void(bool hasLootObjects)> callback) {
    if (!carriesLoot_) {
        SetBlocked(false);
        if (callback) callback(false);
        return;
    }
    SetBlocked(true);
    // A second start replaces the pending report, and the earlier callback is dropped. With the
    // default 0.5, starts at 0 and 0.3 give one report at 0.8.
    if (prepareCall_) prepareCall_->Kill();
    Engine::Ref<LootBodyUnitComponent> self(this);
    prepareCall_ = Engine::Tweens::DelayedCall(
        lootPrepareDelay,
        [self, callback = std::move(callback)] {
            if (!self) return;
            // Emptied before the callback, which may start the looting again; emptying it
            // afterwards would lose the new call.
            self->prepareCall_.reset();
            // Read when the delay is over, so a TakeAllLoot in the meantime makes it report false.
            if (callback) callback(self->carriesLoot_);
        },
        false);
    prepareCall_->SetLink(gameObject());
}

void LootBodyUnitComponent::TakeAllLoot() {
    if (!carriesLoot_) return;
    carriesLoot_ = false;
    SetBlocked(false);
}

}  // namespace Behaviour

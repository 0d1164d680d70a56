/*
 * Chooses and chains the loot and death sequences of a unit and keeps their renderers up to date.
 * Two subscriptions drive it: renderer changes, held from Initialize until Unsubscribe, and the
 * loot body's report, taken up at each spawn and dropped once it fires or the object is disabled.
 * currentPlayedAnimator links the two, since it decides which sequence receives a new renderer.
 */
#include "behaviour/outline_unit_component.hpp"

#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "platform/render/renderer.hpp"
#include "units/base_object.hpp"

namespace Behaviour {

OutlineUnitComponent::~OutlineUnitComponent() { Unsubscribe(); }

// The old source is unsubscribed first, so initialising again with the same model leaves one
// subscription, and a null model leaves none.
void OutlineUnitComponent::Initialize(Units::BaseObject* model) {
    Units::UnitComponent<Units::BaseObject>::Initialize(model);
    if (Units::BaseObject* old = rendererSource.Get())
        old->OnRendererChanged.Remove(this, &OutlineUnitComponent::OnRendererChanged);
    rendererSource = model;
    if (model != nullptr) model->OnRendererChanged.Add(this, &OutlineUnitComponent::OnRendererChanged);
}

void OutlineUnitComponent::UnitSpawned() {
    Units::UnitComponent<Units::BaseObject>::UnitSpawned();
    // Must come before the reference is replaced: the handler has to be removed from the body it
    // was added to, and followsLootBody_ has to be false for the new body to be followed.
    FollowLootBody(false);
    Units::BaseObject* unit = AttachedObject();
    lootBodyUnitComponent = unit != nullptr ? unit->GetUnitComponent<LootBodyUnitComponent>() : nullptr;
    FollowLootBody(true);
}

void OutlineUnitComponent::FollowLootBody(bool follow) {
    LootBodyUnitComponent* loot = lootBodyUnitComponent.Get();
    if (loot == nullptr || follow == followsLootBody_) return;
    if (follow)
        loot->OnLootAll.Add(this, &OutlineUnitComponent::OnLootAll);
    else
        loot->OnLootAll.Remove(this, &OutlineUnitComponent::OnLootAll);
    followsLootBody_ = follow;
}

void OutlineUnitComponent::Unsubscribe() {
    FollowLootBody(false);
    if (Units::BaseObject* unit = rendererSource.Get())
        unit->OnRendererChanged.Remove(this, &OutlineUnitComponent::OnRendererChanged);
    rendererSource.Reset();
}

void OutlineUnitComponent::OnDisable() {
    deathAnimator.DeInitialize();
    lootAnimator.DeInitialize();
    currentPlayedAnimator = nullptr;
    FollowLootBody(false);
}

void OutlineUnitComponent::OnDestroy() {
    OnDisable();
    Unsubscribe();
}

void OutlineUnitComponent::Reinitialize(MaterialAnimationSequence& sequence) {
    sequence.DeInitialize();
    // The list is read afresh on each run, so parts gained while nothing was playing are included.
    if (Units::BaseObject* unit = AttachedObject()) sequence.SetRenderers(unit->AllCharacterRenderers());
    sequence.Initialize();
}

void OutlineUnitComponent::StartKillAnimation(bool isLooting) {
    MaterialAnimationSequence& chosen = isLooting ? lootAnimator : deathAnimator;
    Reinitialize(chosen);
    // Set before the start, so that a callback that runs during StartAnimation still leaves it
    // null.
    currentPlayedAnimator = &chosen;
    chosen.StartAnimation(false, false, [this] { currentPlayedAnimator = nullptr; });
}

void OutlineUnitComponent::PlayDeath() {
    Reinitialize(deathAnimator);
    currentPlayedAnimator = &deathAnimator;
    deathAnimator.StartAnimation(false, false, [this] { currentPlayedAnimator = nullptr; });
}

void OutlineUnitComponent::OnLootAll(LootBodyUnitComponent& /*lootBody*/) {
    // Makes the reaction happen once; following resumes at the next UnitSpawned. The loot sequence
    // is not re-initialised here, because it runs back from the state it has reached.
    FollowLootBody(false);
    currentPlayedAnimator = &lootAnimator;
    lootAnimator.StartAnimation(true, false, [this] { PlayDeath(); });
}

void OutlineUnitComponent::OnRendererChanged(Engine::Renderer* renderer, bool isAdded) {
    // Removals are ignored, and with nothing playing there is no run to join.
    if (isAdded && currentPlayedAnimator != nullptr) currentPlayedAnimator->AddRenderer(renderer);
}

}  // namespace Behaviour

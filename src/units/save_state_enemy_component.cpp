/*
 * Reports an enemy's position and player focus through events, and applies saved values back to
 * the unit. Awake puts the component in the update loop, Initialize injects the manager used for
 * focusing, and shouldSave gates both directions.
 */
#include "units/save_state_enemy_component.hpp"

#include "core/architecture/game_extensions.hpp"
#include "units/base_object.hpp"
#include "units/characters_manager.hpp"
#include "units/main_character.hpp"

namespace Units {

void SaveStateEnemyComponent::Awake() { update_.Add(this); }
void SaveStateEnemyComponent::OnDestroy() { update_.Remove(); }

void SaveStateEnemyComponent::Inject(const Engine::DI::DiContainer& container) {
    charactersManager = container.TryResolve<CharactersManager>();
    managerLifetime_ = container.Lifetime();
}

void SaveStateEnemyComponent::Initialize(BaseObject* model) {
    Core::GameExtensions::InjectSelf(this);
    UnitComponent<BaseObject>::Initialize(model);
}

// Falls back to the component's own transform while no unit is attached, since updates start at
// Awake and may come before Initialize.
glm::vec3 SaveStateEnemyComponent::CurrentPosition() const {
    BaseObject* unit = AttachedObject();
    return unit != nullptr ? unit->TransformPosition() : transform()->position();
}

void SaveStateEnemyComponent::UnitSpawned() {
    UnitComponent<BaseObject>::UnitSpawned();
    // This report leaves saveTick alone: if 4 seconds were already counted, the next timed report
    // comes 6 seconds after the spawn.
    if (shouldSave) OnPositionToSaveChanged.Raise(this, CurrentPosition());
}

void SaveStateEnemyComponent::SetSavedPosition(const glm::vec3& position) {
    if (!shouldSave) return;
    if (BaseObject* unit = AttachedObject()) unit->Transform()->SetPosition(position);
}

void SaveStateEnemyComponent::SetFocusOnPlayer(bool isFocused) {
    if (!shouldSave) return;
    if (isFocused) {
        // The raw manager pointer is used only while its container lives. Without a manager or a
        // unit the target stays as it was, but the event below is still raised.
        CharactersManager* manager = managerLifetime_.expired() ? nullptr : charactersManager;
        BaseObject* unit = AttachedObject();
        if (manager != nullptr && unit != nullptr) unit->SetNearestUnit(manager->GetMainCharacter(), false);
    }
    OnPlayerFocused.Raise(this, isFocused);
}

void SaveStateEnemyComponent::TryApplyOverridingData(const SaveStateOverridingData& data) {
    shouldSave = data.shouldSave;
}

// Returns a fresh object each time, so a caller may change it without affecting this component.
// The unit type makes no difference.
std::shared_ptr<IOverridingData> SaveStateEnemyComponent::GetCurrentOverridingData(UnitType) {
    auto data = std::make_shared<SaveStateOverridingData>();
    data->shouldSave = shouldSave;
    return data;
}

void SaveStateEnemyComponent::CustomUpdate(float deltaTime) {
    if (!shouldSave) return;
    saveTick += deltaTime;
    if (saveTick < TIME_TO_SAVE_POSITION) return;
    // Starts again from zero and drops the excess: a tick of 9.9 plus a frame of 0.3 reports at
    // 10.2, and the next report needs a full 10 seconds more.
    saveTick = 0;
    OnPositionToSaveChanged.Raise(this, CurrentPosition());
}

}  // namespace Units

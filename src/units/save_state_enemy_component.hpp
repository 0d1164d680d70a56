#pragma once
// SaveStateEnemyComponent: lets the level save remember where an enemy
// stands and whether it was focused on the player. While shouldSave, the
// position is reported (OnPositionToSaveChanged) when the unit spawns and
// every TIME_TO_SAVE_POSITION seconds after (its own update, which keeps
// counting while the update loop is locked; from the object's creation to
// its destruction). Without shouldSave (also through SaveStateOverridingData)
// it raises nothing and ignores saved positions and focus requests.
//
// SetFocusOnPlayer(true) makes the scene's player character (the
// CharactersManager of the scene's container) the unit's aim target; then,
// focused or not, OnPlayerFocused tells the level saver.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "core/update/update_interfaces.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "units/model/i_base_overridable_component.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"
#include "units/unit_component.hpp"
#include "units/update_registration.hpp"

namespace Units {

class BaseObject;
class CharactersManager;

struct SaveStateOverridingData : IOverridingData {
    bool shouldSave = false;

    std::shared_ptr<IOverridingData> Clone() const override { return std::make_shared<SaveStateOverridingData>(*this); }
};
BOOST_DESCRIBE_STRUCT(SaveStateOverridingData, (), (shouldSave))

class SaveStateEnemyComponent : public UnitComponent<BaseObject>,
                                public Core::IUpdate,
                                public IBaseOverridableComponent<SaveStateOverridingData>,
                                public Engine::DI::IInjectable {
public:
    static constexpr float TIME_TO_SAVE_POSITION = 10;

    bool shouldSave = false;

    Engine::Event<SaveStateEnemyComponent*, glm::vec3> OnPositionToSaveChanged;
    Engine::Event<SaveStateEnemyComponent*, bool> OnPlayerFocused;

    void Awake() override;
    void OnDestroy() override;
    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void UnitSpawned() override;
    void Inject(const Engine::DI::DiContainer& container) override;

    void SetSavedPosition(const glm::vec3& position);
    void SetFocusOnPlayer(bool isFocused);
    float SaveTick() const { return saveTick; }

    using IBaseOverridableComponent<SaveStateOverridingData>::TryApplyOverridingData;
    void TryApplyOverridingData(const SaveStateOverridingData& data) override;
    std::shared_ptr<IOverridingData> GetCurrentOverridingData(UnitType unitType) override;

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return true; }

    BOOST_DESCRIBE_CLASS(SaveStateEnemyComponent, (), (shouldSave), (), ())

private:
    glm::vec3 CurrentPosition() const;

    CharactersManager* charactersManager = nullptr;
    std::weak_ptr<const void> managerLifetime_;
    float saveTick = 0;
    UpdateRegistration update_;
};

}  // namespace Units

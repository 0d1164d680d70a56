#pragma once
// CharactersContainer: the scene's holder of the main unit and of its UI
// (one per scene, made by the scene container with no arguments), bound as
// IMainUnitContainer and IMainUnitUiContainer too.
//
// Setting the main character to the one it holds already (engine object
// equality: a destroyed character equals none) does nothing; otherwise it
// is stored, then OnNewMainCharacter and OnCreated are raised, in that
// order. Late subscribers are not told: they read MainCharacter or Unit.
// UnitUi is the main character's world UI holder, made on demand.
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {

class BaseCharacter;
class IUnit;
class IUnitUi;

class IMainUnitContainer {
public:
    virtual ~IMainUnitContainer() = default;
    virtual Engine::Event<IUnit*>& OnCreated() = 0;
    virtual IUnit* Unit() const = 0;
};

class IMainUnitUiContainer {
public:
    virtual ~IMainUnitUiContainer() = default;
    virtual IUnit* Unit() const = 0;
    virtual IUnitUi* UnitUi() const = 0;
};

class CharactersContainer : public IMainUnitContainer, public IMainUnitUiContainer {
public:
    using DiInterfaces = Engine::DI::Interfaces<IMainUnitContainer, IMainUnitUiContainer>;

    BaseCharacter* MainCharacter() const { return mainCharacter.Get(); }
    void SetMainCharacter(BaseCharacter* value);

    Engine::Event<BaseCharacter*>& OnNewMainCharacter() { return onNewMainCharacter_; }
    Engine::Event<IUnit*>& OnCreated() override { return onCreated_; }
    IUnit* Unit() const override;
    IUnitUi* UnitUi() const override;

private:
    Engine::Ref<BaseCharacter> mainCharacter;
    Engine::Event<BaseCharacter*> onNewMainCharacter_;
    Engine::Event<IUnit*> onCreated_;
};

}  // namespace Units

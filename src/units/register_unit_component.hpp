#pragma once
// RegisterUnitComponent: makes the main character that carries it the
// scene's CharactersManager.MainCharacter when it is initialised (the
// latest one wins). The manager comes from the scene's container; without
// one nothing is registered.
#include <boost/describe/class.hpp>

#include "platform/di/container.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseObject;
class CharactersManager;

class RegisterUnitComponent : public UnitComponent<BaseObject>, public Engine::DI::IInjectable {
public:
    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void Inject(const Engine::DI::DiContainer& container) override;

    BOOST_DESCRIBE_CLASS(RegisterUnitComponent, (), (), (), ())

private:
    CharactersManager* charactersManager = nullptr;
    std::weak_ptr<const void> managerLifetime_;
};

}  // namespace Units

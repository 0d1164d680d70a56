#pragma once
// CharactersContainer: the scene's holder of the main unit and of its UI
// (one per scene, made by the scene container with no arguments), bound as
// IMainUnitContainer and IMainUnitUiContainer too. Their operations come
// with the characters.
#include "platform/di/container.hpp"

namespace Units {

class IMainUnitContainer {
public:
    virtual ~IMainUnitContainer() = default;
};

class IMainUnitUiContainer {
public:
    virtual ~IMainUnitUiContainer() = default;
};

class CharactersContainer : public IMainUnitContainer, public IMainUnitUiContainer {
public:
    using DiInterfaces = Engine::DI::Interfaces<IMainUnitContainer, IMainUnitUiContainer>;
};

}  // namespace Units

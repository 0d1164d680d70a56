#pragma once
// UnitElementWithConnector: one entry of a unit's UI stack: the element and
// the controller that asked for it (told when the stack removes it).
#include "platform/object/object.hpp"

namespace Units {
class IUnitElementController;
class UnitUiElement;
}  // namespace Units

namespace Behaviour {

struct UnitElementWithConnector {
    Engine::Ref<Units::UnitUiElement> unitUiElement;
    Units::IUnitElementController* unitElementController = nullptr;
};

}  // namespace Behaviour

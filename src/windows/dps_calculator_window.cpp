/*
 * Keeps its own copy of the icon map, replacing any earlier one.
 */
#include "windows/dps_calculator_window.hpp"

namespace Windows {

void DpsCalculatorWindow::Initialize(const std::map<std::string, Engine::Ref<Engine::Sprite>>& icons) {
    weaponIcons = icons;
}

}  // namespace Windows

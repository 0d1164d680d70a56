#pragma once
// SkillWindowController: opens the skills window (application-wide, made on
// first request), as the application installer makes it: it holds its
// window-manager getter.
#include <memory>
#include <utility>

#include "ui/windows/window_manager_getter.hpp"

namespace Skills {

class SkillWindowController {
public:
    explicit SkillWindowController(std::shared_ptr<UI::WindowManagerGetter> windowManagerGetter)
        : windowManagerGetter(std::move(windowManagerGetter)) {}

    std::shared_ptr<UI::WindowManagerGetter> windowManagerGetter;
};

}  // namespace Skills

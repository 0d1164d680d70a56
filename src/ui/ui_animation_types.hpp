#pragma once

namespace UI {

// Registers the show, hide and loop animations, the animation sequences and
// the button animations.
void RegisterUiAnimationTypes();

}  // namespace UI

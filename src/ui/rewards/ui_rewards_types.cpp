/*
 * Registers the sample rewards window as a component under a fixed type name; this happens when
 * the function is called, not at static initialization.
 */
#include "ui/rewards/ui_rewards_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/rewards/sample_rewards_window.hpp"

namespace UI {

void RegisterUiRewardsTypes() { Engine::RegisterComponent<UI::SampleRewardsWindow>("UI.SampleRewardsWindow"); }

}  // namespace UI

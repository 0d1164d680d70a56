#include "ui/rewards/ui_rewards_types.hpp"

#include "missions/mission_conditions.hpp"
#include "missions/model/daily_missions_config.hpp"
#include "missions/rewards/item_reward_view.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/rewards/sample_rewards_window.hpp"
#include "ui/widgets/ui_animated_element.hpp"

namespace Missions {
namespace {

void RegisterMissionsPart() { Engine::RegisterComponent<UI::SampleRewardsWindow>("UI.SampleRewardsWindow"); }

}  // namespace
}  // namespace Missions

namespace UI {

void RegisterUiRewardsTypes() { ::Missions::RegisterMissionsPart(); }

}  // namespace UI

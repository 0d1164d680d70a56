/*
 * Names a bot at the moment the model raises OnBotAdded, so a bot added before Initialize has run
 * gets no name.
 */
#include "behaviour/bots/bots_nickname_controller.hpp"

#include "behaviour/model/bots_config.hpp"
#include "behaviour/unit_ui/nickname_unit_component.hpp"
#include "units/enemy.hpp"

namespace Behaviour {
namespace {

// Without a config the generator works from default-constructed settings.
NicknameGeneratorSettings SettingsOf(const BotsModel& model) {
    return model.config != nullptr ? model.config->NicknameGeneratorSettings : NicknameGeneratorSettings{};
}

}  // namespace

// The settings are read through this->model because the parameter has already been moved into the
// base; the plain name would mean that moved-from parameter.
BotsNicknameController::BotsNicknameController(std::shared_ptr<BotsModel> model)
    : BaseController(std::move(model)), nicknameGenerator(SettingsOf(*this->model)) {}

void BotsNicknameController::Initialize() {
    BaseController::Initialize();
    botAddedSubscription = model->OnBotAdded.Subscribe([this](Units::Enemy* bot) { OnBotAdded(bot); });
}

void BotsNicknameController::Dispose() { botAddedSubscription.Reset(); }

void BotsNicknameController::OnBotAdded(Units::Enemy* bot) {
    if (bot == nullptr) return;
    if (auto* nickname = bot->GetUnitComponent<NicknameUnitComponent>())
        nickname->SetNickname(nicknameGenerator.GetRandomName());
}

}  // namespace Behaviour

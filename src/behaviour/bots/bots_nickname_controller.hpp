#pragma once
// BotsNicknameController: gives every bot that enters the bots' model a
// nickname of its generator (made from the model's config) through the
// bot's NicknameUnitComponent; a bot without one gets no name and uses none
// up. One generator lives as long as its manager, so a scene's bots get
// different names.
#include <memory>

#include "behaviour/bots/bots_model.hpp"
#include "behaviour/bots/nickname_generator.hpp"
#include "core/architecture/base_controller.hpp"
#include "platform/events/event.hpp"

namespace Behaviour {

class BotsNicknameController : public Architecture::BaseController<std::shared_ptr<BotsModel>> {
public:
    explicit BotsNicknameController(std::shared_ptr<BotsModel> model);

    void Initialize() override;
    void Dispose() override;

    const NicknameGenerator& Generator() const { return nicknameGenerator; }

private:
    void OnBotAdded(Units::Enemy* bot);

    NicknameGenerator nicknameGenerator;
    Engine::Subscription botAddedSubscription;
};

}  // namespace Behaviour

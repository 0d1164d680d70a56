/*
 * Keeps the list free of nulls and duplicates, and compares handles by the object they currently
 * resolve to.
 */
#include "behaviour/bots/bots_model.hpp"

#include <algorithm>

#include "units/enemy.hpp"

namespace Behaviour {

void BotsModel::AddBot(Units::Enemy* bot) {
    if (bot == nullptr || Contains(bot)) return;
    bots.emplace_back(bot);
    // Listed before the raise, so a handler that adds the same bot again is stopped by Contains.
    OnBotAdded.Raise(bot);
}

void BotsModel::RemoveBot(Units::Enemy* bot) {
    std::erase_if(bots, [bot](const Engine::Ref<Units::Enemy>& listed) { return listed.Get() == bot; });
}

void BotsModel::ClearBots() {
    OnBotsCleared.Raise();
    bots.clear();
}

bool BotsModel::Contains(const Units::Enemy* bot) const {
    return std::any_of(bots.begin(), bots.end(),
                       [bot](const Engine::Ref<Units::Enemy>& listed) { return listed.Get() == bot; });
}

}  // namespace Behaviour

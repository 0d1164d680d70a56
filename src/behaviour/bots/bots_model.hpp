#pragma once
// BotsModel: the rival bots of the current level, shared by the bots
// manager's controllers. AddBot appends a bot and raises OnBotAdded (a bot
// already listed is not added again); RemoveBot takes it out, raising
// nothing; ClearBots raises OnBotsCleared first, then empties the list.
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {
class Enemy;
}

namespace Behaviour {

class BotsConfig;

class BotsModel {
public:
    explicit BotsModel(const BotsConfig* config) : config(config) {}

    Engine::Event<Units::Enemy*> OnBotAdded;
    Engine::Event<> OnBotsCleared;
    const BotsConfig* config;
    // In the order they were added.
    std::vector<Engine::Ref<Units::Enemy>> bots;

    void AddBot(Units::Enemy* bot);
    void RemoveBot(Units::Enemy* bot);
    void ClearBots();
    bool Contains(const Units::Enemy* bot) const;
};

}  // namespace Behaviour

#pragma once
// BotsManager: the rival bots of the scene (one per scene, made by the scene
// container with its settings). This is the part that the analytics read
// (how many are alive); the bots complete it. Until then the count is set
// by whoever needs it (tests), and starts at 0.
#include "behaviour/model/bots_config.hpp"

namespace Behaviour {

class BotsManager {
public:
    explicit BotsManager(const BotsConfig* botsConfig) : botsConfig(botsConfig) {}

    const BotsConfig* botsConfig;

    static int BotsCount();

    // Stand-in for the bots.
    static void SetBotsCount(int count);
};

}  // namespace Behaviour

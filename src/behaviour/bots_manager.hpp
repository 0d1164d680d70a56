#pragma once
// BotsManager: the rival bots of the scene (one per scene, made by the scene
// container with its settings): how many are alive, which the analytics
// read. The count starts at 0 and is set by its owners.
#include "behaviour/model/bots_config.hpp"

namespace Behaviour {

class BotsManager {
public:
    explicit BotsManager(const BotsConfig* botsConfig) : botsConfig(botsConfig) {}

    const BotsConfig* botsConfig;

    static int BotsCount();

    // Sets how many bots are alive.
    static void SetBotsCount(int count);
};

}  // namespace Behaviour

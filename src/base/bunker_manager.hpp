#pragma once
// BunkerManager: the base's bunker, as the containers make it: it holds its
// constructor arguments.
#include <memory>
#include <utility>

#include "base/model/bunker_config.hpp"
#include "base/model/bunker_remote_settings.hpp"

namespace Base {

class BunkerManager {
public:
    BunkerManager(const BunkerConfig* bunkerConfig, std::shared_ptr<BunkerRemoteSettings> bunkerRemoteSettings)
        : bunkerConfig(bunkerConfig), bunkerRemoteSettings(std::move(bunkerRemoteSettings)) {}

    const BunkerConfig* bunkerConfig;
    std::shared_ptr<BunkerRemoteSettings> bunkerRemoteSettings;
};

}  // namespace Base

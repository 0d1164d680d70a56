#pragma once
// FortuneWheelManager: the fortune wheel (one per scene), as the containers
// make it: it holds its constructor arguments (the wheel's scene template
// and its remote record).
#include <memory>
#include <utility>

#include "offers/model/fortune_wheel_remote_info.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace FortuneWheel {

class FortuneWheelManager {
public:
    FortuneWheelManager(Engine::Ref<Engine::GameObject> fortuneWheelTemplate,
                        std::shared_ptr<Models::FortuneWheelRemoteInfo> fortuneWheelRemoteInfo)
        : fortuneWheelTemplate(std::move(fortuneWheelTemplate)),
          fortuneWheelRemoteInfo(std::move(fortuneWheelRemoteInfo)) {}

    Engine::Ref<Engine::GameObject> fortuneWheelTemplate;
    std::shared_ptr<Models::FortuneWheelRemoteInfo> fortuneWheelRemoteInfo;
};

}  // namespace FortuneWheel

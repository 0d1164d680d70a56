#include "level/in_game_notification_manager.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/format.hpp"

namespace Level {

Engine::GameObject* InGameNotificationManager::ShowNotification(const Engine::GameObject* noticeTemplate,
                                                                const glm::vec3& position) {
    Engine::GameObject* notice =
        noticeTemplate != nullptr ? Engine::Instantiate(noticeTemplate, position, glm::quat(1, 0, 0, 0)) : nullptr;
    notices.push_back({Engine::Ref<Engine::GameObject>(notice), position});
    Engine::Log::Info("Notification " +
                      Engine::Log::Printable(noticeTemplate != nullptr ? noticeTemplate->name() : std::string("none")) +
                      " at (" + Engine::Format("{0:0.##}, {1:0.##}, {2:0.##}", position.x, position.y, position.z) +
                      ")");
    return notice;
}

}  // namespace Level

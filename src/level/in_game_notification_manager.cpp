#include "level/in_game_notification_manager.hpp"

#include "platform/log/log.hpp"
#include "platform/util/format.hpp"

namespace Level {

void InGameNotificationManager::ShowNotification(Engine::GameObject* itemTemplate, const glm::vec3& position) {
    notices.push_back({Engine::Ref<Engine::GameObject>(itemTemplate), position});
    Engine::Log::Info(
        "Notification " + Engine::Log::Printable(itemTemplate != nullptr ? itemTemplate->name() : std::string("none")) +
        " at (" + Engine::Format("{0:0.##}, {1:0.##}, {2:0.##}", position.x, position.y, position.z) + ")");
}

}  // namespace Level

#pragma once
// MarkersManager: the map markers that point the player at objects of the
// level: a markers user (a key with a priority, a static marker and an
// off-screen direction arrow template) and the arrows it shows at a target.
// The progression runtime draws them; this part keeps the registered users
// and the arrow states, and writes every call down (Calls), one line each.
#include <string>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Progression {

class MarkersManager {
public:
    static void RegisterMarkersUser(const std::string& markersUserKey, int priority,
                                    const Engine::Ref<Engine::GameObject>& staticArrow,
                                    const Engine::Ref<Engine::GameObject>& directionArrow, bool shouldShowAlways);
    static void UnregisterMarkersUser(const std::string& markersUserKey);
    static bool IsRegistered(const std::string& markersUserKey);
    // False for a user that is not registered.
    static bool TrySetArrowState(const std::string& markersUserKey, const Engine::Object* arrowTarget,
                                 bool shouldShowDirectionMarker, bool shouldShowStaticMarker);
    static const std::vector<std::string>& Calls();
};

}  // namespace Progression

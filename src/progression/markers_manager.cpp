/*
 * Records marker users and a text log of the calls made for them. Registering and unregistering
 * edit the user list, TrySetArrowState accepts only keys found in it, and Calls gives the log in
 * call order. Both lists sit in one static state, which the registered reset empties.
 */
#include "progression/markers_manager.hpp"

#include <algorithm>

#include "platform/util/static_reset.hpp"

namespace Progression {
namespace {

struct State {
    std::vector<std::string> users;
    std::vector<std::string> calls;
};

State& S() {
    static State state;
    static const bool registered = Engine::StaticReset::Register([] { state = {}; });
    (void)registered;
    return state;
}

const char* YesNo(bool value) { return value ? "on" : "off"; }

}  // namespace

void MarkersManager::RegisterMarkersUser(const std::string& markersUserKey, int priority,
                                         const Engine::Ref<Engine::GameObject>& /*staticArrow*/,
                                         const Engine::Ref<Engine::GameObject>& /*directionArrow*/,
                                         bool shouldShowAlways) {
    // A key is listed once however often it is registered, so a single unregister removes it; the
    // log still gets a line each time.
    if (!IsRegistered(markersUserKey)) S().users.push_back(markersUserKey);
    // Key "a" with priority 2 and true logs "register a 2 always on".
    S().calls.push_back("register " + markersUserKey + " " + std::to_string(priority) + " always " +
                        YesNo(shouldShowAlways));
}

void MarkersManager::UnregisterMarkersUser(const std::string& markersUserKey) {
    // An unknown key removes nothing but is logged all the same.
    std::erase(S().users, markersUserKey);
    S().calls.push_back("unregister " + markersUserKey);
}

bool MarkersManager::IsRegistered(const std::string& markersUserKey) {
    return std::find(S().users.begin(), S().users.end(), markersUserKey) != S().users.end();
}

bool MarkersManager::TrySetArrowState(const std::string& markersUserKey, const Engine::Object* arrowTarget,
                                      bool shouldShowDirectionMarker, bool shouldShowStaticMarker) {
    // A refused call leaves no line in the log.
    if (!IsRegistered(markersUserKey) || !arrowTarget) return false;
    S().calls.push_back("arrows " + markersUserKey + " direction " + YesNo(shouldShowDirectionMarker) + " static " +
                        YesNo(shouldShowStaticMarker));
    return true;
}

const std::vector<std::string>& MarkersManager::Calls() { return S().calls; }

}  // namespace Progression

/*
 * Holds a list of level names and an index into it, and keeps that index valid: SetQualityLevel
 * refuses one outside the list, while SetNames refuses an empty list and moves the index to the
 * last name.
 */
#include "platform/device/quality_settings.hpp"

#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

struct QualityState {
    std::vector<std::string> names{"Low", "Medium", "High"};
    // The index of "High"; it has to stay in step with the default names above.
    int current = 2;
};

QualityState& State() {
    static QualityState state;
    static const bool registered = StaticReset::Register([] { state = QualityState{}; });
    (void)registered;
    return state;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return State().names; }

int QualitySettings::GetQualityLevel() { return State().current; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    QualityState& s = State();
    if (index < 0 || index >= static_cast<int>(s.names.size())) {
        Log::Error("quality: there is no quality level " + std::to_string(index));
        return;
    }
    s.current = index;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
    if (names.empty()) {
        Log::Error("quality: a project needs at least one quality level");
        return;
    }
    QualityState& s = State();
    s.names = std::move(names);
    // The old index could lie past the end of a shorter list; with two names it becomes 1.
    s.current = static_cast<int>(s.names.size()) - 1;
}

}  // namespace Engine

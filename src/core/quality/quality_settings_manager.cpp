/*
 * Translates between the engine's quality levels, which are indices with names, and the game's
 * level type by comparing names, and tells subscribers about a switch. The functions share one
 * static state. Those that need level names or the database reach it through Cached, which fills
 * the tables on first use; subscribing goes through State and loads nothing. A static reset
 * replaces the whole state, subscribers included, so the next use caches again.
 */
#include "core/quality/quality_settings_manager.hpp"

#include <algorithm>
#include <unordered_map>

#include "core/quality/quality_optimiser.hpp"
#include "platform/device/quality_settings.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/static_reset.hpp"

namespace FyrnCommon::QualitySettings::Core {
namespace {

// The raw pointer is the identity by which entries are found and removed; it is not owned.
struct Subscriber {
    IQualityOptimiser* optimiser;
    Engine::Ref<Engine::Object> life;  // set when the optimiser is an engine object
};

struct ManagerState {
    std::vector<Subscriber> optimisers;
    bool cached = false;
    Engine::Ref<BaseQualitySettingsDatabase> database;
    std::vector<QualityLevelType> types;
    std::unordered_map<std::string, QualityLevelType> typesByName;
    std::vector<std::string> levelNames;

    ManagerState() { optimisers.reserve(100); }
};

ManagerState& State() {
    static ManagerState state;
    static const bool registered = Engine::StaticReset::Register([] { state = ManagerState{}; });
    (void)registered;
    return state;
}

ManagerState& Cached() {
    ManagerState& s = State();
    if (!s.cached) {
        // Set before the loading below, so a nested call during it returns the partly filled state
        // instead of loading again.
        s.cached = true;
        s.database = BaseQualitySettingsDatabase::Instance();
        s.types = Engine::EnumValues<QualityLevelType>();
        for (QualityLevelType t : s.types) s.typesByName.emplace(std::string(Engine::EnumName(t)), t);
        s.levelNames = Engine::QualitySettings::names();
    }
    return s;
}

// A reference that was not set belongs to an optimiser that is no engine object, whose lifetime
// can't be watched, so it counts as alive until it unsubscribes.
bool Alive(const Subscriber& s) { return !s.life.IsSet() || static_cast<bool>(s.life); }

}  // namespace

QualityLevelType QualitySettingsManager::GetCurrentQualityLevelType() {
    ManagerState& s = Cached();
    int index = Engine::QualitySettings::GetQualityLevel();
    if (index < 0 || index >= static_cast<int>(s.levelNames.size())) return QualityLevelType::High;
    auto it = s.typesByName.find(s.levelNames[static_cast<std::size_t>(index)]);
    return it == s.typesByName.end() ? QualityLevelType::High : it->second;
}

std::string QualitySettingsManager::GetCurrentQualityName() {
    const ManagerState& s = Cached();
    int index = Engine::QualitySettings::GetQualityLevel();
    if (index < 0 || index >= static_cast<int>(s.levelNames.size())) return std::string();
    return s.levelNames[static_cast<std::size_t>(index)];
}

const BaseQualitySettingsInfo* QualitySettingsManager::GetQualitySettings(QualityLevelType type) {
    const ManagerState& s = Cached();
    return s.database ? s.database->GetQualitySetting(type) : nullptr;
}

const BaseQualitySettingsInfo* QualitySettingsManager::GetCurrentQualitySettings() {
    return GetQualitySettings(GetCurrentQualityLevelType());
}

int QualitySettingsManager::IndexOf(QualityLevelType type) {
    const ManagerState& s = Cached();
    std::string_view name = Engine::EnumName(type);
    for (std::size_t i = 0; i < s.levelNames.size(); ++i)
        if (s.levelNames[i] == name) return static_cast<int>(i);
    // With four level names and no match this gives 3; with no names at all it gives -1.
    return static_cast<int>(s.levelNames.size()) - 1;
}

bool QualitySettingsManager::TrySetQualityLevel(QualityLevelType type) {
    ManagerState& s = Cached();
    // An engine level that matches no type reads as High, so a request for High then counts as no
    // change.
    if (!s.database || type == GetCurrentQualityLevelType()) return false;
    Engine::QualitySettings::SetQualityLevel(IndexOf(type), true);
    // A snapshot, so optimisers may subscribe or leave while they are told.
    std::vector<Subscriber> told = s.optimisers;
    for (std::size_t i = told.size(); i-- > 0;) {
        const Subscriber& entry = told[i];
        // Looked up again in the live list, because an optimiser told earlier in this loop may
        // have removed this one.
        auto live = std::find_if(s.optimisers.begin(), s.optimisers.end(),
                                 [&](const Subscriber& o) { return o.optimiser == entry.optimiser; });
        if (live == s.optimisers.end()) continue;
        if (!Alive(*live)) {
            s.optimisers.erase(live);
            continue;
        }
        entry.optimiser->OnQualityLevelChanged(type);
    }
    return true;
}

void QualitySettingsManager::SubscribeToQualityChange(IQualityOptimiser* optimiser) {
    if (optimiser == nullptr) return;
    // The cast gives null for an optimiser that is no engine object. Subscribing twice makes two
    // entries, and each is told.
    State().optimisers.push_back({optimiser, Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(optimiser))});
}

void QualitySettingsManager::UnsubscribeToQualityChange(IQualityOptimiser* optimiser) {
    auto& list = State().optimisers;
    auto it = std::find_if(list.begin(), list.end(), [&](const Subscriber& o) { return o.optimiser == optimiser; });
    // Removes one entry, the earliest, so a double subscription needs two calls.
    if (it != list.end()) list.erase(it);
}

// Entries of destroyed objects are counted until a level switch drops them.
int QualitySettingsManager::QualityOptimisersCount() { return static_cast<int>(State().optimisers.size()); }

}  // namespace FyrnCommon::QualitySettings::Core

#include "core/application/fyrn_app.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "platform/device/application.hpp"
#include "platform/log/log.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/static_reset.hpp"

namespace FyrnCommon::FyrnApplication {
namespace {

struct LogSwitches {
    bool isLoaded = false;
    bool isAnalyticsLogsEnabled = true;
    bool isAllLogsEnabled = true;
};

// The cached switches, read from the store on the first use of FyrnApp.
LogSwitches& Switches() {
    static LogSwitches switches;
    static const bool registered = Engine::StaticReset::Register([] { switches = LogSwitches{}; });
    (void)registered;
    if (!switches.isLoaded) {
        switches.isLoaded = true;
        switches.isAnalyticsLogsEnabled =
            Persistence::CustomPrefs::GetBool(FyrnApp::IS_ANALYTICS_LOGS_ENABLED_KEY, true);
        switches.isAllLogsEnabled = Persistence::CustomPrefs::GetBool(FyrnApp::IS_ALL_LOGS_ENABLED_KEY, true);
    }
    return switches;
}

}  // namespace

FyrnLanguage FyrnApp::ApplicationLanguage() {
    Switches();
    int value = Persistence::CustomPrefs::GetInt(APPLICATION_LANGUAGE_KEY, static_cast<int>(FyrnLanguage::English));
    auto language = static_cast<FyrnLanguage>(value);
    if (Engine::EnumName(language).empty()) {
        Engine::Log::Error("FyrnApp: the saved language " + std::to_string(value) + " is no language; English is used");
        return FyrnLanguage::English;
    }
    return language;
}

void FyrnApp::SetApplicationLanguage(FyrnLanguage language) {
    Switches();
    Persistence::CustomPrefs::SetInt(APPLICATION_LANGUAGE_KEY, static_cast<int>(language));
}

void FyrnApp::SetNewLanguage(FyrnLanguage language, bool isEditor) {
    (void)isEditor;
    SetApplicationLanguage(language);
}

bool FyrnApp::IsAnalyticsLogsEnabled() { return Switches().isAnalyticsLogsEnabled; }

void FyrnApp::SetIsAnalyticsLogsEnabled(bool value) {
    Switches().isAnalyticsLogsEnabled = value;
    Persistence::CustomPrefs::SetBool(IS_ANALYTICS_LOGS_ENABLED_KEY, value);
}

bool FyrnApp::IsAllLogsEnabled() { return Switches().isAllLogsEnabled; }

void FyrnApp::SetIsAllLogsEnabled(bool value) {
    Switches().isAllLogsEnabled = value;
    Persistence::CustomPrefs::SetBool(IS_ALL_LOGS_ENABLED_KEY, value);
}

void FyrnApp::RestartApplication() {
    Switches();
    // What the run wrote since the last flush must survive the restart.
    Persistence::CustomPrefs::Save();
    Engine::Application::Restart();
}

}  // namespace FyrnCommon::FyrnApplication

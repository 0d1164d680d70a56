#pragma once
// FyrnApp: the application's language and its two log switches, kept in the
// device's key-value store, and the restart of the application.
//
// The language is the int "fyrn_app_language" (English, 10, when never
// saved; a number that is no language gives English and one error line).
// The log switches are the bools "fyrn_is_analitics_logs_enabled_app" and
// "fyrn_is_all_log_enabled_app" (true when never saved), read from the store
// the first time FyrnApp is used and then served from memory. Writes go to
// the store without a flush.
//
// RestartApplication flushes the store and restarts the application as a
// new process (Engine::Application::Restart), as the phone's activity
// relaunch does: the boot scene runs again on what was saved.
#include <string_view>

#include "core/application/fyrn_language.hpp"

namespace FyrnCommon::FyrnApplication {

class FyrnApp {
public:
    static constexpr std::string_view APPLICATION_LANGUAGE_KEY = "fyrn_app_language";
    static constexpr std::string_view IS_ANALYTICS_LOGS_ENABLED_KEY = "fyrn_is_analitics_logs_enabled_app";
    static constexpr std::string_view IS_ALL_LOGS_ENABLED_KEY = "fyrn_is_all_log_enabled_app";

    static FyrnLanguage ApplicationLanguage();
    static void SetApplicationLanguage(FyrnLanguage language);
    // Writes ApplicationLanguage; the editor flag has no effect in this build.
    static void SetNewLanguage(FyrnLanguage language, bool isEditor = false);

    static bool IsAnalyticsLogsEnabled();
    static void SetIsAnalyticsLogsEnabled(bool value);
    static bool IsAllLogsEnabled();
    static void SetIsAllLogsEnabled(bool value);

    static void RestartApplication();
};

}  // namespace FyrnCommon::FyrnApplication

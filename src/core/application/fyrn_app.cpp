/*
 * The stored integer is cast straight to the enum, so the language numbers must stay stable for
 * saved choices to keep their meaning.
 */
#include "core/application/fyrn_app.hpp"

#include "persistence/prefs/custom_prefs.hpp"

namespace FyrnCommon::FyrnApplication {

FyrnLanguage FyrnApp::ApplicationLanguage() {
    return static_cast<FyrnLanguage>(
        Persistence::CustomPrefs::GetInt(APP_LANGUAGE_KEY, static_cast<int>(FyrnLanguage::English)));
}

void FyrnApp::SetApplicationLanguage(FyrnLanguage language) {
    Persistence::CustomPrefs::SetInt(APP_LANGUAGE_KEY, static_cast<int>(language));
}

}  // namespace FyrnCommon::FyrnApplication

#pragma once
// FyrnApp: application-wide settings kept in the device's key-value store.
// For now the application language, stored as its number under
// "fyrn_app_language" (English when never saved); the writes are not
// flushed at once.
#include "core/application/fyrn_language.hpp"

namespace FyrnCommon::FyrnApplication {

class FyrnApp {
public:
    static constexpr const char* APP_LANGUAGE_KEY = "fyrn_app_language";

    static FyrnLanguage ApplicationLanguage();
    static void SetApplicationLanguage(FyrnLanguage language);
};

}  // namespace FyrnCommon::FyrnApplication

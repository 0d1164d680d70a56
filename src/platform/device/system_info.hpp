#pragma once
// SystemInfo: facts of the device the game runs on.
//
// - systemMemorySize: the system memory in megabytes, from MemTotal of
//   /proc/meminfo (0 when it cannot be read);
// - deviceModel: the device's model name as the system reports it (the DMI
//   product name, else "Linux PC");
// - systemLanguage: the name of the system's language (as the engine's
//   language names: "English", "ChineseSimplified", ... , "Unknown"), from
//   LC_ALL, LC_MESSAGES or LANG.
//
// The runner's --memory-mb and --device-model flags and tests override the
// first two; tests also set the language. A reset restores the system's.
#include <string>
#include <string_view>

namespace Engine {

class SystemInfo {
public:
    static int systemMemorySize();
    static std::string deviceModel();
    static std::string systemLanguage();

    static void SetSystemMemorySize(int megabytes);
    static void SetDeviceModel(std::string model);
    static void SetSystemLanguage(std::string language);

    // What the system itself reports (no override), for tests.
    static int ReadSystemMemorySize();
    static std::string ReadDeviceModel();
    // The language name of a locale text such as "de_DE.UTF-8" or "zh_TW".
    static std::string LanguageOfLocale(std::string_view locale);
};

}  // namespace Engine

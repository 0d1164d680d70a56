#pragma once
// CustomDebug: the game's debug log. In a release build every operation
// does nothing and IsReleaseBuild is true; callers test it before building
// costly debug texts. Other builds write to the engine log, marked as Log,
// Warning or Error.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace FyrnCommon::FyrnApplication::Debug {

class CustomDebug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static bool IsReleaseBuild();

    // Any other message is written as its text.
    template <class T, class = std::enable_if_t<!std::is_convertible_v<const T&, std::string_view>>>
    static void Log(const T& message) {
        if (!IsReleaseBuild()) Log(std::string_view(ToText(message)));
    }
    template <class T, class = std::enable_if_t<!std::is_convertible_v<const T&, std::string_view>>>
    static void LogWarning(const T& message) {
        if (!IsReleaseBuild()) LogWarning(std::string_view(ToText(message)));
    }
    template <class T, class = std::enable_if_t<!std::is_convertible_v<const T&, std::string_view>>>
    static void LogError(const T& message) {
        if (!IsReleaseBuild()) LogError(std::string_view(ToText(message)));
    }

private:
    template <class T>
    static std::string ToText(const T& message) {
        std::ostringstream out;
        out << message;
        return out.str();
    }
};

}  // namespace FyrnCommon::FyrnApplication::Debug

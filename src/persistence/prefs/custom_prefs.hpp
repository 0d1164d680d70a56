#pragma once
// CustomPrefs: the one door to the device's key-value store (DevicePrefs).
// It maps every saved type onto the store's three kinds:
//
//   bool      integer 1 / 0; reads true exactly when the integer is 1
//   int       integer
//   float     float
//   double    text, "G17" (17 significant digits, "E+20" exponents, a point
//             as decimal separator; "NaN", "Infinity", "-Infinity")
//   text      text
//   date-time text, the decimal 64-bit binary form (DateTime::ToBinary;
//             local times read as negative numbers)
//   enum      text, the member name (the decimal value for a value with no
//             member; both read back)
//   record    text, the record's JSON in the serializer the caller names
//             (FyrnJson); none writes the empty text
//
// Every setter does nothing while IsSavingEnabled is false, writes without
// flushing, and flushes when its flag asks for it. DeleteKey, DeleteAll and
// Save always act, and the deletes flush. A write that does not flush waits
// for the store's next flush: until then a kill or a power loss takes it
// (DevicePrefs' header says how much that leaves at risk). Getters never write: an absent key
// (or an entry of another kind) gives the caller's default, and so does an
// empty text; a double, date-time or enum text that does not read gives the
// default and one error line, so that a corrupt store cannot crash a getter.
//
// Heavy (FyrnJson templates): include it from .cpp files.
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "persistence/json/fyrn_json.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/time/date_time.hpp"

namespace Persistence {

class CustomPrefs {
public:
    static constexpr int BOOL_TRUE_INT_VALUE = 1;
    static constexpr int BOOL_FALSE_INT_VALUE = 0;
    static constexpr int DEFAULT_INT_VALUE = 0;
    static constexpr float DEFAULT_FLOAT_VALUE = 0.0f;
    static constexpr double DEFAULT_DOUBLE_VALUE = 0.0;
    static constexpr const char* DOUBLE_FORMAT_SPECIFIER = "G17";

    // The global write switch; true when the application starts.
    static bool IsSavingEnabled();
    static void SetIsSavingEnabled(bool value);
    static const std::string& DefaultString();
    static Engine::DateTime DefaultDateTime() { return Engine::DateTime::MinValue(); }

    static void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
    static void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
    static void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
    static void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
    static void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);
    static void SetDateTime(std::string_view key, Engine::DateTime value, bool isSaveImmediately = false);

    template <class E>
    static void SetEnumValue(std::string_view key, E value, bool isSaveImmediately = false) {
        static_assert(Engine::IsDescribedEnum<E>, "saved enums need their members described");
        SetString(key, EnumText(value), isSaveImmediately);
    }

    template <class T>
    static void SetObjectValue(std::string_view key, const T& value, bool saveImmediately, bool shouldUseEngineJson) {
        if (!IsSavingEnabled()) return;
        SetString(key, FyrnJson::ToJson(value, shouldUseEngineJson), saveImmediately);
    }
    template <class T>
    static void SetObjectValue(std::string_view key, const std::optional<T>& value, bool saveImmediately,
                               bool shouldUseEngineJson) {
        if (!IsSavingEnabled()) return;
        SetString(key, value ? FyrnJson::ToJson(*value, shouldUseEngineJson) : std::string(), saveImmediately);
    }

    static bool GetBool(std::string_view key, bool defaultValue = false);
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue = DEFAULT_FLOAT_VALUE);
    static double GetDouble(std::string_view key, double defaultValue);
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static Engine::DateTime GetDateTime(std::string_view key);
    static Engine::DateTime GetDateTime(std::string_view key, Engine::DateTime defaultValue);

    template <class E>
    static E GetEnumValue(std::string_view key, E defaultValue) {
        static_assert(Engine::IsDescribedEnum<E>, "saved enums need their members described");
        std::string text = GetString(key, "");
        if (text.empty()) return defaultValue;
        E value{};
        if (Engine::EnumFromName(text, value)) return value;
        if (std::underlying_type_t<E> number{}; ParseInteger(text, number)) return static_cast<E>(number);
        LogUnreadable(key, "enum value", text);
        return defaultValue;
    }

    // The record under the key, read by the chosen serializer (FyrnJson).
    template <class T>
    static T GetObjectValue(std::string_view key, T defaultValue, bool shouldUseEngineJson) {
        return FyrnJson::GetFromJson(GetString(key, ""), std::move(defaultValue), shouldUseEngineJson);
    }
    static Engine::RecordHandle GetObjectValueByType(std::string_view key, const Engine::TypeInfo* type,
                                                     Engine::RecordHandle defaultValue, bool shouldUseEngineJson);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // The text forms of doubles and date-times, for the few keys that store
    // them as plain text entries.
    static std::string DoubleToText(double value);
    static bool TryParseDouble(std::string_view text, double& value);
    static std::string DateTimeToText(Engine::DateTime value);
    static bool TryParseDateTime(std::string_view text, Engine::DateTime& value);

private:
    template <class E>
    static std::string EnumText(E value) {
        std::string_view name = Engine::EnumName(value);
        if (!name.empty()) return std::string(name);
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }
    static bool ParseInteger(std::string_view text, long long& value);
    template <class N>
    static bool ParseInteger(std::string_view text, N& value) {
        long long wide = 0;
        if (!ParseInteger(text, wide)) return false;
        if (wide < static_cast<long long>(std::numeric_limits<N>::min()) ||
            (wide > 0 && static_cast<unsigned long long>(wide) > std::numeric_limits<N>::max()))
            return false;
        value = static_cast<N>(wide);
        return true;
    }
    static void LogUnreadable(std::string_view key, const char* what, std::string_view text);
};

}  // namespace Persistence

/*
 * Wraps the device store with typed reads and writes. Integers, floats and strings go to it
 * directly; a bool travels as an integer, and doubles and date-times travel as text through
 * SetString, so they pass the same saving switch. Typed reads of text fall back to the caller's
 * default when it is missing or unreadable, and log only in the second case. The switch holds back
 * the setters here, while reads and deletes still reach the store.
 */
#include "persistence/prefs/custom_prefs.hpp"

#include <charconv>
#include <cmath>

#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"

namespace Persistence {
namespace {

// One process-wide switch, on at the start and turned on again by a static reset, so a run that
// disabled saving does not affect the next.
bool& SavingEnabled() {
    static bool enabled = true;
    static const bool registered = Engine::StaticReset::Register([] { enabled = true; });
    (void)registered;
    return enabled;
}

// Returns a view into the caller's text, valid only as long as that text is. A text of blanks
// alone becomes empty, which the parsers refuse.
std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool CustomPrefs::IsSavingEnabled() { return SavingEnabled(); }
void CustomPrefs::SetIsSavingEnabled(bool value) { SavingEnabled() = value; }

const std::string& CustomPrefs::DefaultString() {
    // Being static, it outlives each call, so the returned reference stays valid.
    static const std::string empty;
    return empty;
}

void CustomPrefs::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    SetInt(key, value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE, isSaveImmediately);
}

void CustomPrefs::SetInt(std::string_view key, int value, bool isSaveImmediately) {
    // With saving off the call is dropped, not queued: the store keeps its earlier value, and the
    // requested flush is skipped too.
    if (!IsSavingEnabled()) return;
    Engine::DevicePrefs::SetInt(key, value);
    if (isSaveImmediately) Save();
}

void CustomPrefs::SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    if (!IsSavingEnabled()) return;
    Engine::DevicePrefs::SetFloat(key, value);
    if (isSaveImmediately) Save();
}

void CustomPrefs::SetDouble(std::string_view key, double value, bool isSaveImmediately) {
    SetString(key, DoubleToText(value), isSaveImmediately);
}

void CustomPrefs::SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    if (!IsSavingEnabled()) return;
    Engine::DevicePrefs::SetString(key, value);
    if (isSaveImmediately) Save();
}

void CustomPrefs::SetDateTime(std::string_view key, Engine::DateTime value, bool isSaveImmediately) {
    SetString(key, DateTimeToText(value), isSaveImmediately);
}

bool CustomPrefs::GetBool(std::string_view key, bool defaultValue) {
    int fallback = defaultValue ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE;
    // Only the exact true number counts. Any other stored integer reads as false, even when the
    // default is true.
    return Engine::DevicePrefs::GetInt(key, fallback) == BOOL_TRUE_INT_VALUE;
}

int CustomPrefs::GetInt(std::string_view key, int defaultValue) {
    return Engine::DevicePrefs::GetInt(key, defaultValue);
}

float CustomPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Engine::DevicePrefs::GetFloat(key, defaultValue);
}

double CustomPrefs::GetDouble(std::string_view key, double defaultValue) {
    std::string text = GetString(key, "");
    // An absent key and a stored empty text both arrive here as empty, and neither is an error.
    if (text.empty()) return defaultValue;
    double value = 0;
    if (TryParseDouble(text, value)) return value;
    LogUnreadable(key, "double", text);
    return defaultValue;
}

std::string CustomPrefs::GetString(std::string_view key) { return GetString(key, DefaultString()); }

std::string CustomPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Engine::DevicePrefs::GetString(key, defaultValue);
}

Engine::DateTime CustomPrefs::GetDateTime(std::string_view key) { return GetDateTime(key, DefaultDateTime()); }

Engine::DateTime CustomPrefs::GetDateTime(std::string_view key, Engine::DateTime defaultValue) {
    std::string text = GetString(key, "");
    if (text.empty()) return defaultValue;
    Engine::DateTime value;
    if (TryParseDateTime(text, value)) return value;
    LogUnreadable(key, "date-time", text);
    return defaultValue;
}

Engine::RecordHandle CustomPrefs::GetObjectValueByType(std::string_view key, const Engine::TypeInfo* type,
                                                       Engine::RecordHandle defaultValue, bool shouldUseEngineJson) {
    return FyrnJson::GetFromJsonByType(GetString(key, ""), type, std::move(defaultValue), shouldUseEngineJson);
}

bool CustomPrefs::HasKey(std::string_view key) { return Engine::DevicePrefs::HasKey(key); }

void CustomPrefs::DeleteKey(std::string_view key) {
    Engine::DevicePrefs::DeleteKey(key);
    // Deletes flush at once, which also writes out earlier unflushed changes.
    Save();
}

void CustomPrefs::DeleteAll() {
    Engine::DevicePrefs::DeleteAll();
    Save();
}

void CustomPrefs::Save() { Engine::DevicePrefs::Save(); }

// Seventeen significant digits are enough for any finite double to read back as the same value:
// 0.1 becomes "0.10000000000000001". The exponent mark is made upper case, so 1e21 becomes
// "1E+21".
std::string CustomPrefs::DoubleToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The longest result takes 24 characters (sign, 17 digits, point and exponent), so the
    // conversion cannot run out of room and its error code is ignored.
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    (void)ec;
    std::string text(buffer, end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

bool CustomPrefs::TryParseDouble(std::string_view text, double& value) {
    text = Trim(text);
    if (text == "NaN") {
        value = std::nan("");
        return true;
    }
    // The escaped bytes are the infinity sign in UTF-8, accepted besides the word that
    // DoubleToText writes.
    if (text == "Infinity" || text == "\xE2\x88\x9E") {
        value = HUGE_VAL;
        return true;
    }
    if (text == "-Infinity" || text == "-\xE2\x88\x9E") {
        value = -HUGE_VAL;
        return true;
    }
    std::string_view digits = text;
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return false;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the whole text: "12abc" stops after 12 and is refused. The finite check
    // turns away spellings such as "inf", which std::from_chars would accept; infinities come in
    // only through the names above.
    return ec == std::errc() && end == digits.data() + digits.size() && std::isfinite(value);
}

std::string CustomPrefs::DateTimeToText(Engine::DateTime value) { return std::to_string(value.ToBinary()); }

bool CustomPrefs::TryParseDateTime(std::string_view text, Engine::DateTime& value) {
    long long binary = 0;
    // Two checks in order: the text must be a whole integer, then that integer must be a valid
    // date-time, since not every 64-bit number is one.
    return ParseInteger(text, binary) && Engine::DateTime::TryFromBinary(binary, value);
}

bool CustomPrefs::ParseInteger(std::string_view text, long long& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5" stops at the point and is refused, and a number beyond the range of long long comes
    // back as an error code.
    return ec == std::errc() && end == text.data() + text.size();
}

// The getters leave the bad text in the store, so this line appears again at each read until the
// key is rewritten or deleted.
void CustomPrefs::LogUnreadable(std::string_view key, const char* what, std::string_view text) {
    Engine::Log::Error("CustomPrefs: the " + std::string(what) + " under \"" + Engine::Log::Printable(key) +
                       "\" is unreadable (\"" + Engine::Log::Printable(text, 64) + "\"); the default is used");
}

}  // namespace Persistence

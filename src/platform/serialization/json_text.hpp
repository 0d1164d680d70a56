#pragma once
// The text pieces of the JSON writers: quoted texts and numbers, in the
// three forms (json_serializer.hpp describes the forms as a whole).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/serialization/json_form.hpp"

namespace Engine {

// A text in double quotes. Engine and package: \" \\ \b \f \n \r \t, and
// every other character outside 0x20..0x7E as \u and four lowercase
// hexadecimal digits (UTF-16 code units, so characters beyond U+FFFF become
// a surrogate pair); the output is pure ASCII. Library: \" \\ \b \f \n \r \t,
// other control characters below 0x20 as \u00xx, everything else as UTF-8.
// Bytes that are not valid UTF-8 are written as U+FFFD in every form.
void AppendJsonString(std::string& out, std::string_view text, JsonForm form);

// Integers in plain decimal.
void AppendJsonInteger(std::string& out, std::int64_t value);
void AppendJsonUnsigned(std::string& out, std::uint64_t value);
// The shortest decimal that reads back to exactly the same float or double
// ("0.1", "100", "1e+20", "-0"), with a point as decimal separator. NaN and
// the infinities, which JSON has no number for, are written as the texts
// "NaN", "Infinity" and "-Infinity".
void AppendJsonFloat(std::string& out, float value);
void AppendJsonDouble(std::string& out, double value);

// Reads a number as the writers above give it, NaN and the infinities as
// the bare texts "NaN", "Infinity" and "-Infinity" (and any decimal number);
// false for anything else.
bool ParseRoundTripText(std::string_view text, double& out);

}  // namespace Engine

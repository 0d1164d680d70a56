/*
 * Turns values into text, either one at a time or through the placeholders of a format string,
 * without using the locale. FormatToSpan splits the string and sends each argument through
 * AppendValueChecked to AppendNumber, which picks a standard format or a custom pattern. Apart
 * from hexadecimal, numbers first become a Decimal, are rounded there on their decimal digits, and
 * are then written out. Output is appended to the caller's string. A format that does not fit is
 * logged and the value is written in its default form, so formatting reports no failure to its
 * caller.
 */
#include "platform/util/format.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/log/log.hpp"

namespace Engine {
namespace {

// ParseStandard reports anything larger as one above this limit, which AppendNumber then refuses.
constexpr int kMaxPrecision = 99;
// Bounds both the index and the alignment of a placeholder, and keeps the digit-by-digit sum in
// ParseNumber far from int overflow.
constexpr int kMaxAlignment = 1000000;
// Custom patterns first cut reals to this many significant digits, so the binary tail of a double
// such as 0.1 does not show.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// The general form turns to an exponent when the whole part needs more digits than this.
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;
// The exact decimal expansion of a double has at most 767 significant digits.
constexpr int kExactDigits = 767;

// A decimal number: 0.d1 d2 ... dn x 10^scale, no trailing zero digits; zero
// has no digits and scale 0.
struct Decimal {
    // 1250 is held as "125" with scale 4, and 0.05 as "5" with scale -1. The digits are not
    // null-terminated; count alone ends them.
    char digits[kExactDigits + 8];
    int count = 0;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    // Places outside the stored digits read as '0', on either side, so the writers need no bounds
    // checks of their own.
    char At(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
    // Dropping trailing zeros leaves scale alone, because the digits are placed from the front.
    // Round relies on this trimming to recognise an exact half.
    void Trim() {
        while (count > 0 && digits[count - 1] == '0') --count;
        if (count == 0) scale = 0;
    }
};

enum class Midpoint { ToEven, AwayFromZero };

// Only logs; the caller decides what text goes out instead.
void FormatError(std::string_view what, std::string_view format) {
    std::string message = "Format error: ";
    message += what;
    message += " in \"";
    message += Log::Printable(format);
    message += "\"";
    Log::Error(message);
}

void FromInteger(Decimal& d, std::uint64_t magnitude, bool negative) {
    d.negative = negative;
    auto result = std::to_chars(d.digits, d.digits + sizeof d.digits, magnitude);
    const int length = static_cast<int>(result.ptr - d.digits);
    d.count = length;
    // The scale is taken before trimming: 1200 has length 4 and becomes "12" with scale 4. Zero
    // trims to no digits at all.
    d.scale = length;
    d.Trim();
}

// Reads the output of to_chars in scientific form ("-1.25e+02").
void FromScientificText(Decimal& d, const char* begin, const char* end) {
    // "-1.25e+02" gives the digits "125" and scale 3, with the sign kept apart.
    const char* p = begin;
    d.negative = false;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    d.count = 0;
    int exponent = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') continue;
        if (d.count < kExactDigits) d.digits[d.count++] = *p;
    }
    if (p < end && *p == 'e') {
        ++p;
        bool negativeExponent = *p == '-';
        // The sign is stepped over by hand because from_chars does not accept a leading '+'.
        if (*p == '-' || *p == '+') ++p;
        std::from_chars(p, end, exponent);
        if (negativeExponent) exponent = -exponent;
    }
    // Scientific text has one digit before its point and a Decimal has none, hence the extra one.
    d.scale = exponent + 1;
    d.Trim();
    if (d.count > 0 && d.digits[0] == '0') {  // zero written as 0e+00
        d.count = 0;
        d.scale = 0;
    }
}

// The exact decimal value of a double (a float widens exactly).
void FromExact(Decimal& d, double value) {
    // The spare 16 characters hold the sign, the point and the exponent. The precision counts
    // digits after the point, so kExactDigits - 1 gives kExactDigits in all.
    char buffer[kExactDigits + 16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kExactDigits - 1);
    FromScientificText(d, buffer, result.ptr);
    // Rounding works on the value actually stored: 2.675 as a double lies slightly below that, so
    // two decimals give 2.67.
    d.negative = std::signbit(value);
}

// The shortest digits that read back to the same value of its own type.
void FromShortest(Decimal& d, double value, bool isFloat) {
    // The cast back to float matters: 0.1f gives "1" this way, but its widened double would give
    // 0.10000000149011612.
    char buffer[64];
    std::to_chars_result result =
        isFloat
            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    FromScientificText(d, buffer, result.ptr);
    d.negative = std::signbit(value);
}

// Keeps the first `keep` digits, rounding what follows.
void Round(Decimal& d, int keep, Midpoint midpoint) {
    // `keep` counts from the first stored digit, not from the point, and may be zero or negative.
    // With nothing to cut, the number stays untouched.
    if (keep >= d.count) return;
    bool up = false;
    if (keep >= 0) {
        char next = d.digits[keep];
        if (next > '5') {
            up = true;
        } else if (next == '5') {
            // A 5 followed by more digits is above the half and goes up in both modes. For an
            // exact half, ToEven keeps 2.5 at 2 and takes 3.5 to 4, while AwayFromZero takes 2.5
            // to 3.
            bool exactHalf = keep + 1 >= d.count;  // digits hold no trailing zeros
            if (!exactHalf || midpoint == Midpoint::AwayFromZero)
                up = true;
            else
                up = keep > 0 && ((d.digits[keep - 1] - '0') & 1) != 0;
        }
    }
    if (keep <= 0) {
        // Everything is cut; only a first digit of 5 or more at position 0 rounds up.
        if (keep == 0 && up) {
            // 0.7 cut to no digits becomes 1: the digit "1", with the scale raised from 0 to 1.
            d.digits[0] = '1';
            d.count = 1;
            d.scale += 1;
            return;
        }
        // The number becomes a true zero, as with 0.004 at one decimal, where keep is -1.
        d.count = 0;
        d.scale = 0;
        return;
    }
    d.count = keep;
    if (up) {
        int i = keep;
        while (i > 0 && d.digits[i - 1] == '9') --i;
        // The digits kept were all nines, so the carry makes a new leading digit: 9.96 cut to two
        // digits becomes "1" with scale 2, which is 10.
        if (i == 0) {
            d.digits[0] = '1';
            d.count = 1;
            d.scale += 1;
            return;
        }
        d.digits[i - 1] = static_cast<char>(d.digits[i - 1] + 1);
        // The nines passed over would now be zeros, so they are dropped: 1.297 cut to three digits
        // is stored as "13".
        d.count = i;
    }
    d.Trim();
}

void AppendSign(std::string& out, const Decimal& d) {
    // Call this after rounding, so that -0.001 with two decimals comes out as "0.00" and not
    // "-0.00".
    if (d.negative && !d.IsZero()) out += '-';
}

void AppendGrouped(std::string& out, const Decimal& d, bool group) {
    // A number below 1 has no whole digits, but still gets one zero before the point.
    if (d.scale <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < d.scale; ++i) {
        out += d.At(i);
        int remaining = d.scale - i - 1;
        // Commas depend on the digits still to come: 1234567 gets one with six left and one with
        // three left.
        if (group && remaining > 0 && remaining % 3 == 0) out += ',';
    }
}

// A whole number with at least `minDigits` digits ("-05").
void AppendWhole(std::string& out, const Decimal& d, int minDigits) {
    AppendSign(out, d);
    // Zero counts as one digit here because AppendGrouped writes a "0" for it. A minDigits of -1,
    // from a format without precision, adds no padding.
    for (int i = d.IsZero() ? 1 : d.scale; i < minDigits; ++i) out += '0';
    AppendGrouped(out, d, false);
}

void AppendDecimals(std::string& out, const Decimal& d, int decimals) {
    if (decimals <= 0) return;
    out += '.';
    // The first decimal is at index scale. For 0.05 that is -1, which reads as '0', and the next
    // index gives the 5.
    for (int i = 0; i < decimals; ++i) out += d.At(d.scale + i);
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    char buffer[12];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, exponent < 0 ? -exponent : exponent);
    // Pads to a minimum only, so longer exponents stay whole. The general form asks for two digits
    // ("E+20"), the scientific one for three ("E+003").
    for (int n = static_cast<int>(result.ptr - buffer); n < minDigits; ++n) out += '0';
    out.append(buffer, result.ptr);
}

// Fixed decimals, optionally grouped (F and N).
void AppendFixed(std::string& out, Decimal& d, int decimals, bool group) {
    // Whole digits plus decimals make the number of digits to keep: 1234.5 with two decimals keeps
    // six and gives "1,234.50" when grouped.
    Round(d, d.scale + decimals, Midpoint::ToEven);
    AppendSign(out, d);
    AppendGrouped(out, d, group);
    AppendDecimals(out, d, decimals);
}

// The general form: plain digits unless the exponent leaves `maxDigits` or
// goes below -4.
void AppendGeneral(std::string& out, const Decimal& d, int maxDigits, char letter) {
    AppendSign(out, d);
    if (d.IsZero()) {
        out += '0';
        return;
    }
    int position = d.scale;
    // Scale is one more than the exponent, so 0.0001 (scale -3) stays plain and 0.00001 (scale -4)
    // becomes "1E-05".
    bool scientific = position > maxDigits || position < -3;
    if (scientific) position = 1;
    int i = 0;
    if (position > 0) {
        // Once the stored digits run out, zeros fill up to the point: "12" with scale 4 writes
        // 1200.
        for (; position > 0; --position) out += i < d.count ? d.digits[i++] : '0';
    } else {
        out += '0';
    }
    // The point appears only when digits remain or zeros must come before them; for 0.05 the
    // position is -1, which adds one zero before the 5.
    if (i < d.count || position < 0) {
        out += '.';
        for (; position < 0; ++position) out += '0';
        for (; i < d.count; ++i) out += d.digits[i];
    }
    if (scientific) AppendExponent(out, d.scale - 1, letter, 2);
}

void AppendScientific(std::string& out, Decimal& d, int decimals, char letter) {
    int exponent = 0;
    if (!d.IsZero()) {
        Round(d, decimals + 1, Midpoint::ToEven);
        // Read after rounding, which can raise it: 9.99 with one decimal becomes 1.0E+001. Zero
        // skips both steps and keeps exponent 0.
        exponent = d.scale - 1;
    }
    AppendSign(out, d);
    out += d.At(0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += d.At(i);
    }
    AppendExponent(out, exponent, letter, 3);
}

void AppendHex(std::string& out, const FormatArg& value, int minDigits, bool upper) {
    std::uint64_t bits =
        value.kind() == FormatArg::Kind::Signed ? static_cast<std::uint64_t>(value.AsSigned()) : value.AsUnsigned();
    // Cuts the sign extension down to the value's own width, so -1 with 8 bits prints as FF. At 64
    // bits the shift would be undefined, hence the test.
    if (value.bits() < 64) bits &= (std::uint64_t{1} << value.bits()) - 1;
    char buffer[20];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    for (int n = static_cast<int>(result.ptr - buffer); n < minDigits; ++n) out += '0';
    // to_chars writes lower-case letters, so they are raised here when upper case is wanted.
    for (const char* p = buffer; p < result.ptr; ++p)
        out += upper && *p >= 'a' ? static_cast<char>(*p - 'a' + 'A') : *p;
}

// Custom numeric patterns ("0.##", "000", "#,##0.00", "0%").
void AppendCustom(std::string& out, Decimal& d, std::string_view pattern) {
    // Works in two passes over the pattern. The first counts the digit marks and finds the point,
    // the required zeros and any scaling; the number is then scaled and rounded to fit, and the
    // second pass writes it between the pattern's other characters. Both passes must skip quoted
    // and escaped characters alike, or the counts would not match the marks written.
    const int n = static_cast<int>(pattern.size());
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    int scaleAdjust = 0;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    for (int src = 0; src < n; ++src) {
        char ch = pattern[static_cast<std::size_t>(src)];
        switch (ch) {
            case '#':
                ++digitCount;
                break;
            case '0':
                // Holds how many marks come before the first '0'; lastDigit holds how many there
                // are up to and including the last '0'.
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // A comma counts only after a digit mark and before the point. Commas in a row at
                // one place are counted together; a comma at a second place shows that the earlier
                // one stood among the digits, which means grouping.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src + 1 < n && pattern[static_cast<std::size_t>(src + 1)] != ch) ++src;
                ++src;
                break;
            case '\\':
                ++src;
                break;
            default:
                break;
        }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
        // Commas right before the point, or at the end of the whole part, each divide by 1000:
        // "0,," shows 1234567 as "1". Anywhere else they ask for grouping, as in "#,##0".
        if (thousandPos == decimalPos)
            scaleAdjust -= thousandCount * 3;
        else
            thousandSeps = true;
    }
    if (!d.IsZero()) {
        // Scaled before rounding, so the digits cut are those beyond the places shown. Halves go
        // away from zero here: 2.5 with "0" gives 3.
        d.scale += scaleAdjust;
        Round(d, d.scale + digitCount - decimalPos, Midpoint::AwayFromZero);
    }
    // Both turn from mark counts into places relative to the point. For "#,##0.00" firstDigit
    // becomes 1, the whole places that must show, and lastDigit -2, the decimals that must show.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    // digPos is the place of the next digit, counting down to 0 at the first decimal. adjust
    // compares whole digits with whole marks: positive means more digits than marks, negative
    // means marks to pass before the first digit.
    int digPos = d.scale > decimalPos ? d.scale : decimalPos;
    int adjust = d.scale - decimalPos;
    int di = 0;
    bool decimalWritten = false;

    // The sign goes ahead of the whole pattern, including any literal text at its start.
    AppendSign(out, d);
    auto appendDigit = [&](char c) {
        out += c;
        // Tested before digPos moves on: in 1234 the 1 is at place 4, so the comma follows it.
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
    };
    for (int src = 0; src < n; ++src) {
        char ch = pattern[static_cast<std::size_t>(src)];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // The surplus goes out ahead of the first mark, so no whole digits are lost: 1234 with
            // "0" writes 1, 2 and 3 here and the 4 at the mark.
            while (adjust > 0) {  // integer digits beyond the pattern's marks
                appendDigit(di < d.count ? d.digits[di++] : '0');
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c = 0;
                if (adjust < 0) {
                    ++adjust;
                    // A place before the number's first digit gets a zero only from the first '0'
                    // mark on: 5 gives "005" with "000", but just "5" with "###".
                    c = digPos <= firstDigit ? '0' : 0;
                } else {
                    // After the last digit, zeros are written only as far as the last '0' mark, so
                    // 1.5 stays "1.5" with "0.##".
                    c = di < d.count ? d.digits[di++] : (digPos > lastDigit ? '0' : 0);
                }
                if (c != 0) appendDigit(c);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is left out when no decimal would follow it: 2 with "0.##" gives "2".
                if (lastDigit < 0 || (decimalPos < digitCount && di < d.count)) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            // Commas had their effect in the first pass and are not copied.
            case ',':
                break;
            case '%':
                out += '%';
                break;
            case '\'':
            case '"':
                while (src + 1 < n && pattern[static_cast<std::size_t>(src + 1)] != ch) {
                    out += pattern[static_cast<std::size_t>(src + 1)];
                    ++src;
                }
                ++src;
                break;
            case '\\':
                if (src + 1 < n) out += pattern[static_cast<std::size_t>(++src)];
                break;
            default:
                out += ch;
                break;
        }
    }
}

// A standard format: one letter and up to two precision digits.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    // A false result sends the format to the custom patterns: "F2" is standard, while "0.00" and
    // "D2x" are custom.
    if (format.empty() || !((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z')))
        return false;
    // -1 stands for no precision given, which each letter replaces with its own default.
    precision = -1;
    if (format.size() == 1) {
        letter = format[0];
        return true;
    }
    int value = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        value = value * 10 + (format[i] - '0');
        // Capped at each digit, so a long run of digits cannot overflow the int.
        if (value > kMaxPrecision) value = kMaxPrecision + 1;
    }
    letter = format[0];
    precision = value;
    return true;
}

bool IsInteger(const FormatArg& value) {
    return value.kind() == FormatArg::Kind::Signed || value.kind() == FormatArg::Kind::Unsigned;
}

void ToDecimal(Decimal& d, const FormatArg& value) {
    if (value.kind() == FormatArg::Kind::Signed) {
        std::int64_t v = value.AsSigned();
        // Negated as unsigned, because the smallest 64-bit integer has no positive signed
        // counterpart.
        std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        FromInteger(d, magnitude, v < 0);
    } else if (value.kind() == FormatArg::Kind::Unsigned) {
        FromInteger(d, value.AsUnsigned(), false);
    } else {
        FromExact(d, value.AsReal());
    }
}

bool AppendNonFinite(std::string& out, const FormatArg& value) {
    // Has to run before the value becomes a Decimal, since the reader there would take the letters
    // of "nan" or "inf" for digits.
    if (value.kind() != FormatArg::Kind::Float && value.kind() != FormatArg::Kind::Double) return false;
    double v = value.AsReal();
    if (std::isnan(v)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

// A finite number in its shortest form: integers whole, reals in the
// general form of their shortest round-trip digits.
void AppendShortest(std::string& out, const FormatArg& value, char exponentLetter) {
    Decimal d;
    if (IsInteger(value)) {
        ToDecimal(d, value);
        AppendWhole(out, d, 0);
        return;
    }
    bool isFloat = value.kind() == FormatArg::Kind::Float;
    FromShortest(d, value.AsReal(), isFloat);
    int general = isFloat ? kFloatGeneralDigits : kDoubleGeneralDigits;
    // Every shortest digit is kept, so a double with 17 of them gets a limit of 17. A round 1e15
    // has scale 16, over the limit of 15, and is written "1E+15"; 1e14 stays plain.
    AppendGeneral(out, d, d.count > general ? d.count : general, exponentLetter);
}

void AppendDefault(std::string& out, const FormatArg& value) {
    switch (value.kind()) {
        case FormatArg::Kind::Text:
            out += value.AsText();
            return;
        case FormatArg::Kind::Char:
            out += static_cast<char>(value.AsSigned());
            return;
        case FormatArg::Kind::Bool:
            out += value.AsSigned() != 0 ? "True" : "False";
            return;
        default:
            break;
    }
    if (!AppendNonFinite(out, value)) AppendShortest(out, value, 'E');
}

// Formats a number; false when the format does not apply to it.
bool AppendNumber(std::string& out, const FormatArg& value, std::string_view format) {
    // NaN and the infinities ignore the format, even one that would be refused for a finite
    // number.
    if (AppendNonFinite(out, value)) return true;
    const bool integer = IsInteger(value);
    const bool isFloat = value.kind() == FormatArg::Kind::Float;
    Decimal d;
    char letter = 0;
    int precision = -1;
    if (!ParseStandard(format, letter, precision)) {
        ToDecimal(d, value);
        // Integers skip this cut and keep all their digits in a custom pattern.
        if (!integer) Round(d, isFloat ? kFloatCustomDigits : kDoubleCustomDigits, Midpoint::ToEven);
        AppendCustom(out, d, format);
        return true;
    }
    if (precision > kMaxPrecision) return false;
    switch (letter) {
        case 'D':
        case 'd': {
            // A real is refused for D and X; the caller then logs it and writes the default form.
            if (!integer) return false;
            ToDecimal(d, value);
            AppendWhole(out, d, precision);
            return true;
        }
        case 'X':
        case 'x':
            if (!integer) return false;
            AppendHex(out, value, precision, letter == 'X');
            return true;
        case 'F':
        case 'f':
            ToDecimal(d, value);
            AppendFixed(out, d, precision < 0 ? 2 : precision, false);
            return true;
        case 'N':
        case 'n':
            ToDecimal(d, value);
            AppendFixed(out, d, precision < 0 ? 2 : precision, true);
            return true;
        case 'P':
        case 'p':
            ToDecimal(d, value);
            // Moving the scale multiplies by 100 with no floating-point error: 0.256 gives "25.60
            // %". Zero must keep scale 0.
            if (!d.IsZero()) d.scale += 2;
            AppendFixed(out, d, precision < 0 ? 2 : precision, true);
            out += " %";
            return true;
        case 'E':
        case 'e':
            ToDecimal(d, value);
            AppendScientific(out, d, precision < 0 ? 6 : precision, letter);
            return true;
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            char exponentLetter = letter == 'g' ? 'e' : 'E';
            // R ignores its precision, and G with none or 0 does the same: both give the shortest
            // round-trip digits.
            if (letter == 'R' || letter == 'r' || precision <= 0) {
                AppendShortest(out, value, exponentLetter);
                return true;
            }
            ToDecimal(d, value);
            // The tie rule depends on the type: with G1 the integer 25 gives "3E+01", but the
            // double 25.0 gives "2E+01".
            Round(d, precision, integer ? Midpoint::AwayFromZero : Midpoint::ToEven);
            AppendGeneral(out, d, precision, exponentLetter);
            return true;
        }
        default:
            return false;
    }
}

void AppendValueChecked(std::string& out, const FormatArg& value, std::string_view format, std::string_view pattern) {
    // Text, characters and booleans ignore the format without an error.
    if (format.empty() || value.kind() == FormatArg::Kind::Text || value.kind() == FormatArg::Kind::Char ||
        value.kind() == FormatArg::Kind::Bool) {
        AppendDefault(out, value);
        return;
    }
    std::size_t start = out.size();
    if (!AppendNumber(out, value, format)) {
        // Back to the earlier length, so the default form does not follow a partial result.
        out.resize(start);
        FormatError("the format \"" + std::string(format) + "\" does not apply to the value", pattern);
        AppendDefault(out, value);
    }
}

// Parses the decimal number at `i`; false when there is none or it is too big.
bool ParseNumber(std::string_view text, std::size_t& i, int limit, int& value) {
    std::size_t begin = i;
    value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        // Stopping here leaves `i` on the digit that went over the limit; callers treat the
        // placeholder as malformed.
        if (value > limit) return false;
        ++i;
    }
    return i > begin;
}

void SkipSpaces(std::string_view text, std::size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

}  // namespace

void AppendFormatted(std::string& out, const FormatArg& value, std::string_view format) {
    // With no surrounding string, the format itself is what the error message quotes.
    AppendValueChecked(out, value, format, format);
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
    std::string out;
    AppendFormatted(out, value, format);
    return out;
}

// Copies plain text and fills placeholders from left to right. A fault is logged and its text is
// kept in the output, so a broken string still shows the rest of its content.
void FormatToSpan(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            FormatError("a lone \"}\"", format);
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            // Copies the whole stretch up to the next brace at once.
            std::size_t next = format.find_first_of("{}", i);
            if (next == std::string_view::npos) next = n;
            out.append(format.substr(i, next - i));
            i = next;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A placeholder: {index[,alignment][:format]}
        const std::size_t open = i;
        // The first '}' ends the placeholder, so a specifier cannot contain one, even in quotes.
        std::size_t close = format.find('}', open + 1);
        if (close == std::string_view::npos) {
            FormatError("a placeholder without its \"}\"", format);
            out.append(format.substr(open));
            return;
        }
        std::size_t p = open + 1;
        int index = 0;
        int alignment = 0;
        bool valid = true;
        SkipSpaces(format, p);
        // "{0,-8:F2}" is read as index 0, alignment -8 and specifier "F2". The number and space
        // readers stop at '}', so p does not pass close.
        if (!ParseNumber(format, p, kMaxAlignment, index)) valid = false;
        SkipSpaces(format, p);
        if (valid && p < close && format[p] == ',') {
            ++p;
            SkipSpaces(format, p);
            bool leftAlign = p < close && format[p] == '-';
            if (leftAlign) ++p;
            if (!ParseNumber(format, p, kMaxAlignment, alignment)) valid = false;
            if (leftAlign) alignment = -alignment;
            SkipSpaces(format, p);
        }
        std::string_view specifier;
        if (valid && p < close && format[p] == ':')
            specifier = format.substr(p + 1, close - p - 1);
        else if (p != close)
            valid = false;
        const char* fault = nullptr;
        if (!valid)
            fault = "a malformed placeholder";
        else if (static_cast<std::size_t>(index) >= args.size())
            fault = "a placeholder without an argument";
        if (fault != nullptr) {
            FormatError(fault, format);
            // Copied with its braces, and the scan goes on after it, so later placeholders are
            // still filled.
            out.append(format.substr(open, close + 1 - open));
            i = close + 1;
            continue;
        }
        const std::size_t start = out.size();
        AppendValueChecked(out, args[static_cast<std::size_t>(index)], specifier, format);
        // Width is counted in bytes, so a multi-byte UTF-8 character counts as more than one.
        const std::size_t width = out.size() - start;
        const std::size_t wanted = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // Alignment is a minimum and longer values are not cut. Positive pads on the left, so 5 at
        // alignment 3 gets two spaces before it; negative pads on the right.
        if (width < wanted) {
            if (alignment > 0)
                out.insert(start, wanted - width, ' ');
            else
                out.append(wanted - width, ' ');
        }
        i = close + 1;
    }
}

}  // namespace Engine

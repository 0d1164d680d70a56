/*
 * Tests a number against inclusive bounds and logs a failure; Checked relies on IsWithin and words
 * the log's ending with its fallback.
 */
#include "core/settings/remote_range.hpp"

#include <cmath>
#include <cstdio>

#include "platform/log/log.hpp"

namespace Core::RemoteRange {
namespace {

std::string Number(float value) {
    char text[48];
    // %g keeps six significant digits, so a value just past a bound can print like the bound:
    // 1.0000001 reads as 1.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

bool IsWithin(float value, float least, float most, const std::string& what, const std::string& instead) {
    if (std::isfinite(value) && value >= least && value <= most) return true;
    Engine::Log::Error("Remote configuration: " + Engine::Log::Printable(what) + " is " + Number(value) + ", outside " +
                       Number(least) + " to " + Number(most) + "; " + instead);
    return false;
}

float Checked(float value, float least, float most, float fallback, const std::string& what) {
    return IsWithin(value, least, most, what, Number(fallback) + " is used") ? value : fallback;
}

}  // namespace Core::RemoteRange

#pragma once
// RemoteRange: a number of the remote configuration read within a range of
// its own. A value that is not finite or lies outside [least, most] is not
// used: the caller's fallback is, with one error line that names where the
// value came from ("\"player_difficulty_info\" playerHealthMultiplier"),
// the value and the range.
#include <string>

namespace Core::RemoteRange {

float Checked(float value, float least, float most, float fallback, const std::string& what);

// True when the value is finite and within [least, most]; else the error
// line (the value is then the caller's to replace).
bool IsWithin(float value, float least, float most, const std::string& what, const std::string& instead);

}  // namespace Core::RemoteRange

#pragma once
// BoolEnum: a three-state flag of overriding data (settings records and the
// remote configuration). None keeps the value it would override; True and
// False set it.
#include <boost/describe/enum.hpp>

namespace Core {

enum class BoolEnum : int { None = 0, True = 1, False = 2 };
BOOST_DESCRIBE_ENUM(BoolEnum, None, True, False)

class BoolEnumExtensions {
public:
    // Sets the flag to true for True and to false for False; None leaves it.
    static void TrySetBool(BoolEnum value, bool& flag) {
        if (value == BoolEnum::True)
            flag = true;
        else if (value == BoolEnum::False)
            flag = false;
    }
    // True only for True.
    static bool ToBool(BoolEnum value) { return value == BoolEnum::True; }
    static BoolEnum ToBoolEnum(bool value) { return value ? BoolEnum::True : BoolEnum::False; }
};

}  // namespace Core

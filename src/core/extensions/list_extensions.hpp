#pragma once
// List operations of the common library.
#include <string_view>
#include <vector>

namespace FyrnCommon::Extensions {

class ListExtensions {
public:
    // The integers of the parts of the text between separators, in order. A
    // part that is not an integer is skipped and isSuccess becomes false
    // ("1,x,3" gives 1 and 3, and false; "" gives nothing, and false).
    static std::vector<int> TryGetNumbersByString(std::string_view text, char separator, bool& isSuccess);
};

}  // namespace FyrnCommon::Extensions

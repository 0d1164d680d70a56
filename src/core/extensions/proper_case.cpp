#include "core/extensions/proper_case.hpp"

#include "core/extensions/string_extensions.hpp"

namespace Helper::Extensions {

std::string ToProperCase(std::string_view text) {
    // The Pascal form has its first character upper-cased already, so only
    // the spaces are left to add.
    const std::string p = FyrnCommon::Extensions::StringExtensions::ToPascalCase(text, "");
    std::string out;
    out.reserve(p.size() + 4);
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i > 0 && p[i] >= 'A' && p[i] <= 'Z') out += ' ';
        out += p[i];
    }
    return out;
}

}  // namespace Helper::Extensions

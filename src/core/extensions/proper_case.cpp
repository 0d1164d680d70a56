#include "core/extensions/proper_case.hpp"

#include "core/extensions/string_extensions.hpp"

namespace Helper::Extensions {
namespace {
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::string ToProperCase(std::string_view text) {
    const std::string p = FyrnCommon::Extensions::StringExtensions::ToPascalCase(text, "");
    std::string out;
    if (p.size() < 2) {
        for (char c : p) out += Upper(c);
        return out;
    }
    out.reserve(p.size() + 4);
    out += Upper(p[0]);
    for (std::size_t i = 1; i < p.size(); ++i) {
        if (p[i] >= 'A' && p[i] <= 'Z') out += ' ';
        out += p[i];
    }
    return out;
}

}  // namespace Helper::Extensions

#pragma once
// SnakeCaseEnum: an enum value as the analytics send it: the snake_case form
// of its member name (its number's text when it names no member) and its
// number. The analytics operations that take an enum of another subsystem
// (a location, a building, a converter, a storage, a unit type) take this,
// made implicitly from the caller's enum value where that enum is known, so
// this folder needs none of those headers.
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/extensions/string_extensions.hpp"

namespace Persistence {

class SnakeCaseEnum {
public:
    template <class E>
    requires std::is_enum_v<E> SnakeCaseEnum(E value)  // NOLINT: converts like the enum value it stands for
        : name_(FyrnCommon::Extensions::StringExtensions::ToSnakeCase(value)),
          number_(static_cast<std::int64_t>(value)) {}

    const std::string& Name() const { return name_; }
    std::int64_t Number() const { return number_; }

private:
    std::string name_;
    std::int64_t number_;
};

}  // namespace Persistence

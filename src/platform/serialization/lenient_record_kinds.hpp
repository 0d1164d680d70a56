#pragma once
// LenientRecordKinds<Base>: lets a base of polymorphic records opt in to
// lenient lists. A list of records held through that base
// (std::vector<std::shared_ptr<Base>>) read from JSON then leaves out an
// element naming a class that is no registered record of the base, with
// one error line for it, and keeps the other elements; without the opt-in
// such an element is an error of the whole text (json_serializer.hpp).
// Remote lists whose kinds a build may not know use it.
#include <type_traits>

namespace Engine {

template <class Base>
struct LenientRecordKinds : std::false_type {};

// LenientContentRecordKinds<Base>: the same for content. A list of such
// records read from a content file leaves out an element whose "type"
// names no record of the base registered for content, with one error line
// naming the file and the element; every other fault of an element stays a
// content error.
template <class Base>
struct LenientContentRecordKinds : std::false_type {};

}  // namespace Engine

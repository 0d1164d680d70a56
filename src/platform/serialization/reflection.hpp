#pragma once
// Field and enum reflection, on Boost.Describe.
//
// A record describes its serialized fields with BOOST_DESCRIBE_STRUCT (all
// public) or, inside the class, BOOST_DESCRIBE_CLASS(C, (Bases), (public),
// (protected), (private)). Public fields are written by both JSON forms;
// protected and private described fields are the ones marked for
// serialization and are written by the engine form only. Fields that are not
// described are not serialized. Fields are visited bases first, then public,
// protected and private, each group in declaration order. Enums describe
// their members with BOOST_DESCRIBE_ENUM.
//
// A header that only describes its records includes Boost.Describe's macro
// headers (<boost/describe/class.hpp>, <boost/describe/enum.hpp>), not this
// one. The field walk has its own header (field_walk.hpp), which the
// component copy on every game object's include path needs; this header adds
// the enum names and the value kinds of the serializers.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/serialization/field_walk.hpp"

namespace Engine {

template <class T>
inline constexpr bool IsDescribedEnum = boost::describe::has_describe_enumerators<T>::value;

// A record held by reference through its base (a polymorphic field or list
// element): the JSON forms name its concrete class (json_serializer.hpp).
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using element = T;
};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T>
struct IsSet : std::false_type {};
template <class K, class C, class A>
struct IsSet<std::set<K, C, A>> : std::true_type {};
template <class K, class H, class E, class A>
struct IsSet<std::unordered_set<K, H, E, A>> : std::true_type {};

// The member name of an enum value, or an empty view when it has none.
template <class E>
std::string_view EnumName(E value) {
    std::string_view result;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (result.empty() && d.value == value) result = d.name;
    });
    return result;
}

// The enum value of a member name; false when no member has that name.
template <class E>
bool EnumFromName(std::string_view name, E& out) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (!found && name == d.name) {
            out = d.value;
            found = true;
        }
    });
    return found;
}

namespace detail {
template <template <class...> class L, class... A, class... B>
constexpr bool SameEnumerators(L<A...>, L<B...>) {
    if constexpr (sizeof...(A) != sizeof...(B)) {
        return false;
    } else {
        return ((std::string_view(A::name) == std::string_view(B::name) &&
                 static_cast<long long>(A::value) == static_cast<long long>(B::value)) &&
                ...);
    }
}
}  // namespace detail

// Whether two described enums list the same members, in the same order,
// with the same names and numbers (two enums that convert by number).
template <class A, class B>
constexpr bool SameEnumMembers() {
    return detail::SameEnumerators(boost::describe::describe_enumerators<A>{},
                                   boost::describe::describe_enumerators<B>{});
}

// Every member of an enum in declaration order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) { values.push_back(d.value); });
    return values;
}

}  // namespace Engine

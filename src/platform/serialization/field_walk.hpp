#pragma once
// The field walk of the reflection (reflection.hpp states the rules): every
// described field of a record, bases first, then the public, protected and
// private groups in declaration order, with its access; and the tests of the
// value kinds the walkers recurse into. Light enough for the component copy,
// which every game object's include path carries.
#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

// Only named by the IsRef test; object.hpp defines it.
template <class T>
class Ref;

enum class FieldAccess { Public, Protected, Private };

template <class T>
inline constexpr bool IsDescribed = boost::describe::has_describe_members<T>::value;

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using element = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using element = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using element = T;
};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {
    using element = T;
};

namespace detail {
template <class D>
constexpr FieldAccess AccessOf() {
    if constexpr ((D::modifiers & boost::describe::mod_private) != 0)
        return FieldAccess::Private;
    else if constexpr ((D::modifiers & boost::describe::mod_protected) != 0)
        return FieldAccess::Protected;
    else
        return FieldAccess::Public;
}
template <class T>
using AllMembers =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;
}  // namespace detail

// f(name, field&, FieldAccess) for every described field, bases first.
template <class T, class F>
void ForEachField(T& object, F&& f) {
    using Plain = std::remove_const_t<T>;
    boost::mp11::mp_for_each<detail::AllMembers<Plain>>(
        [&](auto d) { f(d.name, object.*d.pointer, detail::AccessOf<decltype(d)>()); });
}

// f(name, from.field, to.field, FieldAccess) over two records of one type.
template <class T, class F>
void ForEachFieldPair(const T& from, T& to, F&& f) {
    boost::mp11::mp_for_each<detail::AllMembers<T>>(
        [&](auto d) { f(d.name, from.*d.pointer, to.*d.pointer, detail::AccessOf<decltype(d)>()); });
}

template <class T>
constexpr std::size_t FieldCount() {
    return boost::mp11::mp_size<detail::AllMembers<T>>::value;
}

}  // namespace Engine

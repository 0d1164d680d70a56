#pragma once
// CanBeShown and CanBeHided: whether a list of show and hide animations of
// any kind may be shown or hidden now, judged by its first member: a list
// can be shown while its first animation is hidden, and hidden while it is
// shown. An empty list, or one whose first member is empty or destroyed, can
// be neither. Members are pointers or Refs, as for the list operations of
// animation_list.hpp.
#include <iterator>

#include "ui/animations/animation_list.hpp"

namespace Helper::Extensions {

template <class List>
bool CanBeShown(const List& animations) {
    if (std::size(animations) == 0) return false;
    const UI::BaseAnimation* first = UI::detail::AnimationOf(*std::begin(animations));
    return first != nullptr && !first->IsShow();
}

template <class List>
bool CanBeHided(const List& animations) {
    if (std::size(animations) == 0) return false;
    const UI::BaseAnimation* first = UI::detail::AnimationOf(*std::begin(animations));
    return first != nullptr && first->IsShow();
}

}  // namespace Helper::Extensions

#pragma once
// InvokeOnce: takes a stored callback, clears it and calls it, so it fires
// at most once and may store a new callback (or destroy its owner's
// record of it) while it runs.
#include <functional>
#include <utility>

namespace Units {

template <class... Args, class... Given>
void InvokeOnce(std::function<void(Args...)>& stored, Given&&... args) {
    std::function<void(Args...)> callback = std::move(stored);
    stored = nullptr;
    if (callback) callback(std::forward<Given>(args)...);
}

}  // namespace Units

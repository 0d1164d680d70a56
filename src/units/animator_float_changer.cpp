/*
 * Settles at construction whether an animator has a float parameter of a given hash, using
 * parameter lists that all changers share through one map.
 */
#include "units/animator_float_changer.hpp"

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/util/static_reset.hpp"

namespace Units {
namespace {

using ParameterList = std::vector<std::pair<int, Engine::AnimatorControllerParameterType>>;

std::unordered_map<int, ParameterList>& Cache() {
    static std::unordered_map<int, ParameterList> cache;
    // Being static, this registers the callback on the first call only; the lambda needs no
    // capture because the map is static too.
    static const bool registered = Engine::StaticReset::Register([] { cache.clear(); });
    (void)registered;
    return cache;
}

const ParameterList& ParametersOf(const Engine::Animator& animator) {
    auto& cache = Cache();
    auto it = cache.find(animator.GetInstanceID());
    if (it != cache.end()) return it->second;
    ParameterList list;
    for (const Engine::AnimatorControllerParameter& parameter : animator.parameters())
        list.emplace_back(parameter.nameHash, parameter.type);
    // Later insertions leave the returned reference valid, since unordered_map does not move its
    // elements; clearing the cache ends it.
    return cache.emplace(animator.GetInstanceID(), std::move(list)).first->second;
}

}  // namespace

AnimatorFloatChanger::AnimatorFloatChanger(Engine::Animator* animator, int floatHash)
    : animator(animator), floatHash(floatHash) {
    if (animator == nullptr) return;
    // Hash and type must both match: an int or bool parameter with this hash leaves the flag
    // false, and SetFloat then does nothing.
    for (const auto& [hash, type] : ParametersOf(*animator))
        if (hash == floatHash && type == Engine::AnimatorControllerParameterType::Float) isAnimatorHasParameter = true;
}

int AnimatorFloatChanger::CachedAnimatorsCount() { return static_cast<int>(Cache().size()); }

}  // namespace Units

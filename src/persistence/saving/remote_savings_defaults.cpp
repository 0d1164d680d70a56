/*
 * Answers the two savings defaults by calling functions handed in through SetSources, which keeps
 * the remote configuration's headers out of this code. The pair is shared static state; while it
 * is unset, or once the registered reset has cleared it, the answers are 0 and false.
 */
#include "persistence/saving/remote_savings_defaults.hpp"

#include "platform/util/static_reset.hpp"

namespace Persistence {
namespace {

struct Sources {
    std::function<int()> maxReviveCount;
    std::function<bool()> shouldSkipTutorialHorde;
};

Sources& InstalledSources() {
    static Sources sources;
    // Registered once, on first use; the lambda needs no capture because sources is static.
    static const bool registered = Engine::StaticReset::Register([] { sources = {}; });
    (void)registered;
    return sources;
}

}  // namespace

int RemoteSavingsDefaults::MaxReviveCount() {
    // The test is needed because calling an empty std::function throws std::bad_function_call.
    return InstalledSources().maxReviveCount ? InstalledSources().maxReviveCount() : 0;
}

bool RemoteSavingsDefaults::ShouldSkipTutorialHorde() {
    return InstalledSources().shouldSkipTutorialHorde ? InstalledSources().shouldSkipTutorialHorde() : false;
}

void RemoteSavingsDefaults::SetSources(std::function<int()> maxReviveCount,
                                       std::function<bool()> shouldSkipTutorialHorde) {
    InstalledSources().maxReviveCount = std::move(maxReviveCount);
    InstalledSources().shouldSkipTutorialHorde = std::move(shouldSkipTutorialHorde);
}

}  // namespace Persistence

/*
 * Answers two default values through functions that other code installs, falling back to 0 and
 * false while none is installed.
 */
#include "persistence/saving/savings/remote_savings_defaults.hpp"

#include "platform/util/static_reset.hpp"

namespace Persistence {
namespace {

struct Sources {
    std::function<int()> maxReviveCount;
    std::function<bool()> shouldSkipTutorialHorde;
};

Sources& S() {
    static Sources sources;
    // The static makes the reset hook register once, on first access; the hook empties both
    // sources, so a static reset brings the fallbacks back.
    static const bool registered = Engine::StaticReset::Register([] { sources = {}; });
    (void)registered;
    return sources;
}

}  // namespace

int RemoteSavingsDefaults::MaxReviveCount() { return S().maxReviveCount ? S().maxReviveCount() : 0; }

bool RemoteSavingsDefaults::ShouldSkipTutorialHorde() {
    return S().shouldSkipTutorialHorde ? S().shouldSkipTutorialHorde() : false;
}

void RemoteSavingsDefaults::SetSources(std::function<int()> maxReviveCount,
                                       std::function<bool()> shouldSkipTutorialHorde) {
    S().maxReviveCount = std::move(maxReviveCount);
    S().shouldSkipTutorialHorde = std::move(shouldSkipTutorialHorde);
}

}  // namespace Persistence

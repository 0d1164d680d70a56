#include "platform/util/static_reset.hpp"

#include <mutex>
#include <vector>

namespace Engine {
namespace {

// The registry and its lock are never destroyed: a worker may still make a
// static (and register its reset) while the process ends.
struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};

Registry& Resets() {
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

bool StaticReset::Register(std::function<void()> reset) {
    Registry& registry = Resets();
    std::lock_guard lock(registry.mutex);
    registry.resets.push_back(std::move(reset));
    return true;
}

void StaticReset::RunAll() {
    // Resets may register further resets (a static made on first use), so
    // each is copied out under the lock and run without it.
    Registry& registry = Resets();
    for (std::size_t i = 0;; ++i) {
        std::function<void()> reset;
        {
            std::lock_guard lock(registry.mutex);
            if (i >= registry.resets.size()) return;
            reset = registry.resets[i];
        }
        reset();
    }
}

}  // namespace Engine

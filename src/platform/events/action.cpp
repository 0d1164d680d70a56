/*
 * Numbers Actions from 1 with an atomic counter, so concurrent calls get distinct values.
 */
#include "platform/events/action.hpp"

#include <atomic>

namespace Engine::detail {

std::uint64_t NextActionIdentity() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Engine::detail

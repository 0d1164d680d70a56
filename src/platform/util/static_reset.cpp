#include "platform/util/static_reset.hpp"

#include <vector>

namespace Engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool StaticReset::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void StaticReset::RunAll() {
    // Resets may register further resets (a static made on first use).
    for (std::size_t i = 0; i < Resets().size(); ++i) {
        std::function<void()> reset = Resets()[i];
        reset();
    }
}

}  // namespace Engine

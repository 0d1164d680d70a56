#pragma once
// SaveManager: hands out the one instance of each savings class, made on
// first use with its default construction and kept for the whole process
// (a test's platform reset stands for a new process and drops them).
//
// A namespace, so that the owner of each savings class adds its accessor
// here without editing this header: the savings class's header declares
// `Persistence::SaveManager::XSavings()` and its .cpp defines it as
// `Instance<XSavings>()`, where the class is complete. A savings class lives
// in the model of the subsystem whose records it stores
// (docs/architecture.md).
#include <memory>

#include "platform/util/static_reset.hpp"

namespace Persistence::SaveManager {

// The lazily made instance of a savings class (for the accessors'
// definitions; callers use the accessor).
template <class T>
T& Instance() {
    static std::unique_ptr<T> instance;
    static const bool registered = Engine::StaticReset::Register([] { instance.reset(); });
    (void)registered;
    if (!instance) instance = std::make_unique<T>();
    return *instance;
}

}  // namespace Persistence::SaveManager

/*
 * Keeps one index for the whole process in a function-local static, built on first use, which also
 * registers, once, a reset to the default.
 */
#include "core/scene_loading/load_first_scene_controller.hpp"

#include "platform/util/static_reset.hpp"

namespace Core {
namespace {

int& Index() {
    static int index = LoadFirstSceneController::DEFAULT_FIRST_SCENE_INDEX;
    static const bool registered =
        Engine::StaticReset::Register([] { index = LoadFirstSceneController::DEFAULT_FIRST_SCENE_INDEX; });
    (void)registered;
    return index;
}

}  // namespace

int LoadFirstSceneController::FirstSceneIndex() { return Index(); }
void LoadFirstSceneController::SetFirstSceneIndex(int index) { Index() = index; }

}  // namespace Core

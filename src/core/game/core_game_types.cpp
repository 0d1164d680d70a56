#include "core/game/core_game_types.hpp"

#include "core/game/debug_controller.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Windows {
namespace {

void RegisterWindowsPart() {
#if HF_DEVELOPER_TOOLS
    Engine::RegisterComponent<DebugCore::DebugController>("DebugCore.DebugController");
#endif
}

}  // namespace
}  // namespace Windows

namespace Core {

void RegisterCoreGameTypes() { ::Windows::RegisterWindowsPart(); }

}  // namespace Core

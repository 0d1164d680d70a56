/*
 * Keeps one process-wide record of the pointer requests, counting them and remembering the latest
 * centre object's name, in a static that is registered for reset on first use.
 */
#include "world_map/death_pointer_controller.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/util/static_reset.hpp"

namespace WorldMap {
namespace {

struct Record {
    int count = 0;
    std::string lastCenter;
};

Record& State() {
    static Record record;
    // Being a static, this registers the reset just once; the reset assigns into the same Record.
    static const bool registered = Engine::StaticReset::Register([] { record = Record{}; });
    (void)registered;
    return record;
}

}  // namespace

void DeathPointerController::TryShowPointer(Engine::Transform* centerObject) {
    Record& record = State();
    ++record.count;
    record.lastCenter = centerObject != nullptr ? centerObject->gameObject()->name() : std::string();
}

int DeathPointerController::ShowRequestsCount() { return State().count; }

const std::string& DeathPointerController::LastCenterObjectName() { return State().lastCenter; }

}  // namespace WorldMap

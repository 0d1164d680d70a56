/*
 * The set's insert is both the test and the record, so an id is looked up and claimed in one step.
 */
#include "core/ids/objects_id_generator.hpp"

#include <cstdint>
#include <limits>

#include "platform/util/random.hpp"

namespace Core {

std::string ObjectsIdGenerator::GetUniqId() {
    while (true) {
        // The engine's integer range leaves out its upper bound.
        int value =
            Engine::Random::Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        std::string id = std::to_string(value);
        // The check has already recorded the accepted id, so no AddId follows; if "407" is drawn
        // again, the insert fails and the loop draws another number.
        if (!IsIdWrong(id)) return id;
    }
}

bool ObjectsIdGenerator::IsIdWrong(const std::string& id) {
    if (id.empty()) return true;
    return !ids.insert(id).second;
}

void ObjectsIdGenerator::AddId(const std::string& id) { ids.insert(id); }

}  // namespace Core

/*
 * Parses one saved value with the engine reader, matching the form PrepareJsonData writes, and
 * keeps FyrnJson out of the template's header.
 */
#include "persistence/records/base_saving_generic_object.hpp"

#include "persistence/json/fyrn_json.hpp"

namespace Persistence::saving_detail {

Engine::RecordHandle ReadSavedValue(std::string_view json, const Engine::TypeInfo* type) {
    return FyrnJson::GetFromJsonByType(json, type, {}, true);
}

}  // namespace Persistence::saving_detail

/*
 * Reads a JSON text into a record whose type is known only at run time. GetFromJsonByType gives
 * the readers their turn through TryReadByType, which turns an exception into a failure text, and
 * hands the default back when none succeeds.
 */
#include "persistence/json/fyrn_json.hpp"

#include "platform/log/log.hpp"

namespace Persistence {
namespace {

bool TryReadByType(std::string_view value, const Engine::TypeInfo& type, Engine::JsonForm form,
                   Engine::RecordHandle& out, std::string& failure) {
    // The text is read into a fresh record that is moved to `out` only on success, so a reader
    // that throws halfway leaves nothing behind for the second attempt.
    Engine::RecordHandle record = Engine::RecordHandle::Create(type);
    try {
        type.readJson(record.get(), value, form);
        out = std::move(record);
        return true;
    } catch (const std::exception& e) {
        failure = e.what();
        return false;
    }
}

}  // namespace

void FyrnJson::LogError(const std::string& typeName, const std::string& failure) {
    Engine::Log::Error(typeName + ERROR_TEXT + Engine::Log::Printable(failure, 4 * Engine::Log::kPrintableMaxBytes));
}

Engine::RecordHandle FyrnJson::GetFromJsonByType(std::string_view value, const Engine::TypeInfo* type,
                                                 Engine::RecordHandle defaultValue, bool shouldUseEngineJson) {
    if (type == nullptr || value.empty()) return defaultValue;
    if (type->kind != Engine::TypeKind::Record || type->readJson == nullptr) {
        LogError(type->fullName, "is not a record type");
        return defaultValue;
    }
    Engine::RecordHandle result;
    std::string failure;
    if (TryReadByType(value, *type, FormOf(shouldUseEngineJson), result, failure)) return result;
    // Texts written by the engine serializer that the package reader cannot
    // read (an engine text the engine reader refused stays refused).
    if (!shouldUseEngineJson && TryReadByType(value, *type, Engine::JsonForm::Engine, result, failure)) return result;
    // `failure` holds the reason of the last reader tried, so after two attempts the engine
    // reader's reason is the one logged.
    LogError(type->fullName, failure);
    return defaultValue;
}

}  // namespace Persistence

#pragma once
// FyrnJson: every JSON text of the game (saved values, remote configuration,
// analytics payloads) is written and read here, with the serializer the call
// chooses: the engine's JSON utility when shouldUseEngineJson is true, the
// reflection-based JSON package otherwise (their forms:
// platform/serialization/json_serializer.hpp).
//
// Reading never fails for the caller: an empty text gives the default
// without a word; a text the chosen reader cannot read is tried once more
// with the engine reader when the package reader was chosen; a text that
// neither reads gives the default and one error line: the type's name,
// " have error json info " and the failure.
//
// Heavy (the JSON templates): include it from .cpp files that serialize.
#include <exception>
#include <string>
#include <string_view>

#include "platform/serialization/json_serializer.hpp"
#include "platform/serialization/record_slot.hpp"
#include "platform/serialization/type_registry.hpp"

namespace Persistence {

class FyrnJson {
public:
    static constexpr const char* ERROR_TEXT = " have error json info ";

    static Engine::JsonForm FormOf(bool shouldUseEngineJson) {
        return shouldUseEngineJson ? Engine::JsonForm::Engine : Engine::JsonForm::Package;
    }

    template <class T>
    static std::string ToJson(const T& value, bool shouldUseEngineJson) {
        return Engine::ToJson(value, FormOf(shouldUseEngineJson));
    }

    // ToJson into `out`, reusing its storage (Engine::ToJson).
    template <class T>
    static void ToJson(const T& value, bool shouldUseEngineJson, std::string& out) {
        Engine::ToJson(value, FormOf(shouldUseEngineJson), out);
    }

    template <class T>
    static T GetFromJson(std::string_view value, T defaultValue, bool shouldUseEngineJson) {
        TryGetFromJson(value, defaultValue, shouldUseEngineJson);
        return defaultValue;
    }

    // GetFromJson that tells whether the text was read: true when it was, or
    // when it is empty (`inOut` then keeps its value); false after the one
    // error line of a text neither reader reads (`inOut` unchanged).
    template <class T>
    static bool TryGetFromJson(std::string_view value, T& inOut, bool shouldUseEngineJson) {
        if (value.empty()) return true;
        std::string failure;
        if (TryRead(value, FormOf(shouldUseEngineJson), failure, inOut)) return true;
        if (!shouldUseEngineJson) {
            // Texts written by the engine serializer that the package reader
            // cannot read.
            if (TryRead(value, Engine::JsonForm::Engine, failure, inOut)) return true;
        }
        LogError(Engine::TypeRegistry::FullNameOf<T>(), failure);
        return false;
    }

    // The record of a type known only at run time; defaultValue for a null
    // type or an empty text, and after a failure of both readers (logged).
    static Engine::RecordHandle GetFromJsonByType(std::string_view value, const Engine::TypeInfo* type,
                                                  Engine::RecordHandle defaultValue, bool shouldUseEngineJson);

    static void LogError(const std::string& typeName, const std::string& failure);

private:
    // On success `inOut` holds the record read; on failure it is unchanged.
    template <class T>
    static bool TryRead(std::string_view value, Engine::JsonForm form, std::string& failure, T& inOut) {
        try {
            T result{};
            Engine::FromJson(value, result, form);
            inOut = std::move(result);
            return true;
        } catch (const std::exception& e) {
            failure = e.what();
            return false;
        }
    }
};

}  // namespace Persistence

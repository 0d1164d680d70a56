#pragma once
// JsonObjectCustomSaveInfo: one object whose concrete class is known only at
// run time, stored as {type, json}: the class's full name ("Namespace.Class";
// a nested class as "Outer+Inner") and the object's own JSON. A reader that
// knows only the base re-creates the right class through a RecordSlot, which
// names the classes that place in the data may hold (AllowedTypeNames lists
// them; they are part of the saved and remote format and never change) and
// checks the expected base before anything is constructed.
//
// The list form holds several under one key; the specific form pairs the
// JSON of an outer record with one polymorphic member.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/record_slot.hpp"
#include "platform/serialization/runtime_type.hpp"

namespace Core {

// The places in saved and remote data that hold a polymorphic record.
enum class JsonSaveSlot {
    CraftRecipeOpenType,       // expects IAvailableType
    UnitOverridingData,        // expects IOverridingData
    BuildingUpgraders,         // expects IObjectValuesUpgrader
    HordeSpawnPositionGetter,  // expects IPositionGetter
    SavedHordeHandlers,        // expects HordeHandler
    BuildingRemoteInfo,        // expects IBuildingInfo
};

class JsonObjectCustomSaveInfo {
public:
    std::string type;
    std::string json;

    JsonObjectCustomSaveInfo() = default;
    // From an object (none: both texts stay empty): its run-time class's
    // full name and its JSON in the chosen serializer.
    template <class T>
    JsonObjectCustomSaveInfo(const T* object, bool shouldUseEngineJson) {
        if (object == nullptr) return;
        type = Engine::RuntimeTypeName(*object);
        json = Engine::RuntimeTypeJson(*object,
                                       shouldUseEngineJson ? Engine::JsonForm::Engine : Engine::JsonForm::Package);
    }

    // The object the record holds, as a TBase; none for an empty json, a
    // type the slot does not allow (one error line), or unreadable JSON (one
    // error line from FyrnJson).
    template <class TBase>
    std::unique_ptr<TBase> CreateObject(const Engine::RecordSlot& slot, bool shouldUseEngineJson) const {
        return CreateRecord(slot, shouldUseEngineJson).Release<TBase>();
    }
    // The same as a record of its run-time class (none in the same cases).
    Engine::RecordHandle CreateRecord(const Engine::RecordSlot& slot, bool shouldUseEngineJson) const;

    // The class names each slot may hold.
    static const std::vector<std::string>& AllowedTypeNames(JsonSaveSlot slot);
    static const char* SlotName(JsonSaveSlot slot);
    template <class TBase>
    static Engine::RecordSlot Slot(JsonSaveSlot slot) {
        return Engine::RecordSlot::For<TBase>(SlotName(slot), AllowedTypeNames(slot));
    }

    BOOST_DESCRIBE_CLASS(JsonObjectCustomSaveInfo, (), (type, json), (), ())
};

class JsonObjectCustomSaveInfoList {
public:
    std::vector<JsonObjectCustomSaveInfo> jsonObjectCustomSaveInfos;

    BOOST_DESCRIBE_CLASS(JsonObjectCustomSaveInfoList, (), (jsonObjectCustomSaveInfos), (), ())
};

class SpecificJsonObjectCustomSaveInfo {
public:
    // The outer record's JSON, written without its polymorphic member.
    std::string json;
    JsonObjectCustomSaveInfo info;

    BOOST_DESCRIBE_CLASS(SpecificJsonObjectCustomSaveInfo, (), (json, info), (), ())
};

}  // namespace Core

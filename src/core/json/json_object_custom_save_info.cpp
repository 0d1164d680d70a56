/*
 * Turns a saved pair of type name and JSON text into a record, with the slot deciding how the name
 * resolves to a type. The two static functions describe the slots: one lists the type names that
 * belong to each, the other gives a phrase for it. Both switch over the same enumeration, so a new
 * slot needs a case in each.
 */
#include "core/json/json_object_custom_save_info.hpp"

#include "persistence/json/fyrn_json.hpp"

namespace Core {

Engine::RecordHandle JsonObjectCustomSaveInfo::CreateRecord(const Engine::RecordSlot& slot,
                                                            bool shouldUseEngineJson) const {
    // Empty text gives an empty handle before the type name is even looked up.
    if (json.empty()) return {};
    const Engine::TypeInfo* info = slot.Resolve(type);
    // A name the slot does not resolve also ends in an empty handle, so the parser is never called
    // without a type. Callers cannot tell this result from that of empty text.
    if (info == nullptr) return {};
    return Persistence::FyrnJson::GetFromJsonByType(json, info, {}, shouldUseEngineJson);
}

// Returns a reference to a static list, so the result stays valid between calls and nothing is
// copied. The first call builds the lists for all the slots, whichever one is asked for; later
// calls only select.
const std::vector<std::string>& JsonObjectCustomSaveInfo::AllowedTypeNames(JsonSaveSlot slot) {
    static const std::vector<std::string> craftOpenType = {
        "Craft.OpenType.AlwaysAvailableType",
        "Craft.OpenType.AvailableByExperienceType",
    };
    // These names share neither one namespace nor one suffix: the last ends in "Override" and some
    // sit outside "Character.Components". A prefix or suffix test could therefore not replace the
    // list.
    static const std::vector<std::string> overridingData = {
        "Character.Components.UnitOverridingData",
        "Character.Components.AiBehaviourOverridingData",
        "Character.Components.AnimationOverridingData",
        "Character.Components.SaveStateOverridingData",
        "Character.Components.WeaponHolster.WeaponHolsterOverridingData",
        "Character.Components.UnitWeapon.DefaultAttackWeaponOverridingData",
        "Character.Components.UnitWeapon.ZoneAttackWeaponOverridingData",
        "Character.Components.UnitWeapon.DistanceSwitchAttackWeaponOverridingData",
        "Character.Components.UnitWeapon.OrderSwitchAttackWeaponOverridingData",
        "Character.Components.Patrol.PatrolOverridingData",
        "Character.Components.LootBody.LootBodyOverridingData",
        "Character.Components.Health.HealthOverridingData",
        "Character.Components.Equipment.ArmorOverridingData",
        "Character.Components.Death.DeathOverridingData",
        "Character.Components.Bots.BotTraversalOverridingData",
        "Survivors.InGame.DailyActivityOverridingData",
        "Game.Unit.CurrencyOnKill.CurrencyOnKillOverride",
    };
    static const std::vector<std::string> upgraders = {
        "Upgrade.ObjectComponentsUpgrade.DamageMultiplierValuesUpgrader",
        "Upgrade.ObjectComponentsUpgrade.HealthValuesUpgrader",
        "Upgrade.ObjectComponentsUpgrade.HealValuesUpgrader",
        "Upgrade.ObjectComponentsUpgrade.MapFogValuesUpgrader",
        "Upgrade.ObjectComponentsUpgrade.ResizeColliderValuesUpgrader",
        "Upgrade.ObjectComponentsUpgrade.IncreaseHomeStorageSlotsAmount",
    };
    static const std::vector<std::string> positionGetters = {
        "LevelCore.Controllers.ObjectsSpawner.PositionGetters.RandomPointSpherePositionGetter",
        "LevelCore.Controllers.ObjectsSpawner.PositionGetters.RandomSquarePositionGetter",
    };
    static const std::vector<std::string> hordeHandlers = {
        "BaseSiege.SiegeHordeHandler.TimeHordeHandler",
    };
    static const std::vector<std::string> buildingInfo = {
        "Buildings.BuildingInfo",
    };
    // There is no default case, which lets compilers that check enum switches warn when a new slot
    // is left out.
    switch (slot) {
        case JsonSaveSlot::CraftRecipeOpenType:
            return craftOpenType;
        case JsonSaveSlot::UnitOverridingData:
            return overridingData;
        case JsonSaveSlot::BuildingUpgraders:
            return upgraders;
        case JsonSaveSlot::HordeSpawnPositionGetter:
            return positionGetters;
        case JsonSaveSlot::SavedHordeHandlers:
            return hordeHandlers;
        case JsonSaveSlot::BuildingRemoteInfo:
            return buildingInfo;
    }
    // Reached only by a value that matches no case; it gets an empty list, and so no type names,
    // rather than a dangling reference.
    static const std::vector<std::string> none;
    return none;
}

// Gives string literals, which the caller must not free. Each is a noun phrase without a capital
// or full stop, so it fits inside a longer sentence.
const char* JsonObjectCustomSaveInfo::SlotName(JsonSaveSlot slot) {
    switch (slot) {
        case JsonSaveSlot::CraftRecipeOpenType:
            return "the open type of a craft recipe";
        case JsonSaveSlot::UnitOverridingData:
            return "the overriding data of a remote bot or zombie record";
        case JsonSaveSlot::BuildingUpgraders:
            return "the upgraders of a building upgrade";
        case JsonSaveSlot::HordeSpawnPositionGetter:
            return "the position getter of a horde spawn list";
        case JsonSaveSlot::SavedHordeHandlers:
            return "the saved horde handlers";
        case JsonSaveSlot::BuildingRemoteInfo:
            return "the building info of a building remote info";
    }
    // The fallback keeps the result non-null for a value outside the cases, so it can be printed
    // without a check.
    return "a polymorphic record";
}

}  // namespace Core

#pragma once
// The descriptions of the player's character stats (damage, armour,
// health), kept in StatsItems, which build the stat info popups: the value
// broken down into its sources.
//
// StatData: name and description (a format text); the base popup is
// (name, description) with no lines.
// UpgradeStatData: the gym popup: the result value of the player upgrade
// connectedSkill for the stat (PlayerUpgradesHandler); above 0 it adds
// ("Gym", "+{0}%" for a percentage, else "+{0}").
// DamageStatData: the gym popup, then, for a character with a holster and
// a unit weapon component, the weapon damage rows (DamageStatHandler, base
// label "Base", then the spells' extra-damage rows) of the current
// holster's weapon when that holster is a crafted one, else of the weapon
// in hand, at the front; then the main
// line of every worn damage cloth modification, named with the cloth
// item's display name in Pascal case. GetResultValue(weapon): the weapon's
// integer damage with the unit's multiplier and the clothes, times every
// spell multiplier, plus every other spell entry, rounded up (a float error
// of under 0.001 above a whole number is not rounded up: 20 x 1.1 is 22).
// HealthStatData: the gym popup, with ("Base", the default health count) at
// the front for a character with health, then the main line of every worn
// health cloth modification.
// ArmorStatData: ("Clothes", "+" and the blocker's Default armour cut to a
// whole number), then, while the spells feature is on, one line per
// selected crowd-defence spell (its tooltip name, "+" and its additional
// armour cut to a whole number); the description is formatted with the
// Default block percent rounded to 2 decimals (halves to even) times 100.
// Without a blocker, or with an armour amount not above 0, both are 0.
//
// These views read the units, combat, the spells and the progression, so
// they sit in the windows layer, beside the backpack window that shows them.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/damage_stat_handler.hpp"
#include "progression/model/player_upgrades_remote_settings.hpp"
#include "ui/model/popup_info.hpp"
#include "units/model/character_stat_type.hpp"

namespace Skills {
class SpellsManager;
}

namespace Units {

class BaseObject;
class IWeapon;

class StatData {
public:
    static constexpr const char* DEFAULT_STAT_NAME = "Base";

    std::string name;
    std::string description;

    virtual ~StatData() = default;
    const std::string& Name() const { return name; }

    virtual CharacterStatType Type() const { return CharacterStatType::None; }
    virtual std::shared_ptr<UI::PopupInfo> GetPopupInfo(BaseObject* character) const;

    BOOST_DESCRIBE_CLASS(StatData, (), (name, description), (), ())
};

class ArmorStatData : public StatData {
public:
    CharacterStatType Type() const override { return CharacterStatType::DefaultArmor; }
    std::shared_ptr<UI::PopupInfo> GetPopupInfo(BaseObject* character) const override;

    // The block percent as the description shows it: rounded to 2
    // decimals, halves to even, times 100.
    static double BlockPercentToShow(float blockPercent);

    BOOST_DESCRIBE_CLASS(ArmorStatData, (StatData), (), (), ())
};

class UpgradeStatData : public StatData {
public:
    Progression::PlayerUpgradeKey connectedSkill;

    std::shared_ptr<UI::PopupInfo> GetPopupInfo(BaseObject* character) const override;

    BOOST_DESCRIBE_CLASS(UpgradeStatData, (StatData), (connectedSkill), (), ())
};

class DamageStatData : public UpgradeStatData {
public:
    CharacterStatType Type() const override { return CharacterStatType::Damage; }
    std::shared_ptr<UI::PopupInfo> GetPopupInfo(BaseObject* character) const override;

    int GetResultValue(IWeapon* weapon) const;
    // The damage after the spell entries, rounded up.
    static int ApplySpellExtraDamage(float damage, const std::vector<Combat::SpellExtraDamage>& entries);

    BOOST_DESCRIBE_CLASS(DamageStatData, (UpgradeStatData), (), (), ())
};

class HealthStatData : public UpgradeStatData {
public:
    CharacterStatType Type() const override { return CharacterStatType::Health; }
    std::shared_ptr<UI::PopupInfo> GetPopupInfo(BaseObject* character) const override;

    BOOST_DESCRIBE_CLASS(HealthStatData, (UpgradeStatData), (), (), ())
};

// The spells feature as the stats see it: whether it is on (a spells
// manager bound in the scene's or the application's container with its
// feature on) and the selected crowd-defence spells' (tooltip name,
// additional armour).
struct StatsSpells {
    // The spells manager while its feature is on, else none.
    static Skills::SpellsManager* Enabled();
    static bool IsEnabled() { return Enabled() != nullptr; }
    static std::vector<std::pair<std::string, float>> CrowdDefenceArmor();
};

}  // namespace Units

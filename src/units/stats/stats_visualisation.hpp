#pragma once
// The views of the player's character stats next to the backpack window's
// preview, each with its value and, when touched, its stat info popup.
//
// BaseObjectStatsVisualisation: ConnectToCharacter(character) sets the
// character; when TryInitialize succeeds the view is initialised and shows
// its first value (UpdateFirstValue). A view connected again (the window
// shown again) first disposes its earlier connection, so it never follows
// two characters. A view destroyed while initialised disposes itself.
//
// DamageUiVisualisation: fails without a holster or a unit weapon
// component. It follows the holster's current-holster change (shows the
// new holster's weapon), the clothes' equip and unequip (UpdateFirstValue)
// and, while the spells feature is on, the change of the selected spells
// (shows the current holster's weapon). UpdateFirstValue shows the
// holster's active or first crafted weapon. A weapon shows as the
// DamageStatData result of StatsItems written as a plain number; with no
// weapon the unit weapon component's start weapon is shown.
//
// DefaultArmorUiVisualisation: fails without a damage blocker. It follows
// the blocker's armour changes (a Default change shows the new amount cut
// to a whole number; other types are ignored) and, while the spells
// feature is on, the change of the selected spells (shows the current
// Default amount). Showing adds the selected crowd-defence spells' armour
// (cut to whole numbers) while the spells are on; with shouldUseBar and an
// armour component as the blocker the bar's fill is current over maximum
// armour (0 for a maximum of about 0); the text is the amount.
//
// HealthUiVisualisation: fails without a health component. Each health or
// maximum change, and UpdateFirstValue, sets the bar to the current health
// factor and the text to "current/maximum" in whole numbers.
//
// Dispose removes every subscription. PopupInfo is the StatsItems popup of
// the view's stat for its character (none when StatsItems has no entry).
//
// StatsVisualisationPanel.ShowWithInfo(renderer) connects each view of its
// list, in order, to the character the UI character renderer shows.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/popups/showing_item_info_popup_ui_item.hpp"
#include "units/base_object.hpp"
#include "units/model/character_stat_type.hpp"

namespace Behaviour {
class UiMainCharacterRenderer;
}

namespace Units {

class ClothesUnitComponent;
class HealthUnitComponent;
class IWeapon;
class UnitWeaponComponent;
class WeaponHolsterComponent;

class BaseObjectStatsVisualisation : public UI::BaseShowingItemInfoPopupUiItem {
public:
    void ConnectToCharacter(BaseObject* character);
    bool IsInitialized() const { return isInitialized; }
    BaseObject* Character() const { return character.Get(); }

    void OnDestroy() override;

    // Virtual operations, in slot order (PopupInfo first).
    std::shared_ptr<const UI::IPopupInfo> PopupInfo() const override;
    virtual bool TryInitialize() = 0;
    virtual void Dispose() = 0;
    virtual void UpdateFirstValue() = 0;

    BOOST_DESCRIBE_CLASS(BaseObjectStatsVisualisation, (UI::BaseShowingItemInfoPopupUiItem), (), (), ())

protected:
    virtual CharacterStatType StatType() const = 0;

    Engine::Ref<BaseObject> character;
    bool isInitialized = false;
};

class DamageUiVisualisation : public BaseObjectStatsVisualisation {
public:
    Engine::Ref<Engine::UI::Text> damageText;

    bool TryInitialize() override;
    void Dispose() override;
    void UpdateFirstValue() override;

    BOOST_DESCRIBE_CLASS(DamageUiVisualisation, (BaseObjectStatsVisualisation), (damageText), (), ())

protected:
    CharacterStatType StatType() const override { return CharacterStatType::Damage; }

private:
    void ShowWeapon(IWeapon* weapon);
    void ShowCurrentHolsterWeapon();

    Engine::Ref<WeaponHolsterComponent> holsterComponent;
    Engine::Ref<UnitWeaponComponent> unitWeaponComponent;
    Engine::Ref<ClothesUnitComponent> clothesUnitComponent;
    Engine::Subscription holsterSubscription;
    Engine::Subscription equippedSubscription;
    Engine::Subscription unequippedSubscription;
    Engine::Subscription spellsSubscription;
};

class DefaultArmorUiVisualisation : public BaseObjectStatsVisualisation {
public:
    bool shouldUseBar = false;
    Engine::Ref<Engine::UI::Image> armorBar;
    Engine::Ref<Engine::UI::Text> armorBarText;

    bool TryInitialize() override;
    void Dispose() override;
    void UpdateFirstValue() override;

    BOOST_DESCRIBE_CLASS(DefaultArmorUiVisualisation, (BaseObjectStatsVisualisation),
                         (shouldUseBar, armorBar, armorBarText), (), ())

protected:
    CharacterStatType StatType() const override { return CharacterStatType::DefaultArmor; }

private:
    void ShowAmount(int amount);

    Engine::Subscription armorSubscription;
    Engine::Subscription spellsSubscription;
};

class HealthUiVisualisation : public BaseObjectStatsVisualisation {
public:
    Engine::Ref<Engine::UI::Image> healthBar;
    Engine::Ref<Engine::UI::Text> healthBarText;

    bool TryInitialize() override;
    void Dispose() override;
    void UpdateFirstValue() override;

    BOOST_DESCRIBE_CLASS(HealthUiVisualisation, (BaseObjectStatsVisualisation), (healthBar, healthBarText), (), ())

protected:
    CharacterStatType StatType() const override { return CharacterStatType::Health; }

private:
    Engine::Ref<HealthUnitComponent> healthUnitComponent;
    Engine::Subscription healthSubscription;
    Engine::Subscription maxHealthSubscription;
};

class StatsVisualisationPanel : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<BaseObjectStatsVisualisation>> statsVisualisations;

    void ShowWithInfo(::Behaviour::UiMainCharacterRenderer* mainCharacterRenderer);

    BOOST_DESCRIBE_CLASS(StatsVisualisationPanel, (), (statsVisualisations), (), ())
};

}  // namespace Units

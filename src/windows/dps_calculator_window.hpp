#pragma once
// DpsCalculatorWindow: the developer window of the DPS test level (least
// form). Initialize takes every weapon key with its icon; SetDamageText,
// UpdateDpsText and SetDpsTextColor set what it shows. The developer's
// picks come out as OnWeaponSelected(key), OnDamageSet(damage) and
// OnDamageCleared(); SelectWeapon, SetDamage and ClearDamage raise them
// (its buttons' handlers).
#include <boost/describe/class.hpp>
#include <map>
#include <string>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/util/color.hpp"
#include "ui/windows/base_window.hpp"

namespace Engine {
class Sprite;
}

namespace Windows {

class DpsCalculatorWindow : public UI::BaseWindow {
public:
    Engine::Event<const std::string&> OnWeaponSelected;
    Engine::Event<int> OnDamageSet;
    Engine::Event<> OnDamageCleared;

    bool ShouldDisableUpdate() const override { return false; }

    void Initialize(const std::map<std::string, Engine::Ref<Engine::Sprite>>& weaponIcons);
    void SetDamageText(int damage) { damageText = damage; }
    void UpdateDpsText(float dps) { dpsText = dps; }
    void SetDpsTextColor(const Engine::Color& color) { dpsColor = color; }

    void SelectWeapon(const std::string& weaponKey) { OnWeaponSelected.Raise(weaponKey); }
    void SetDamage(int damage) { OnDamageSet.Raise(damage); }
    void ClearDamage() { OnDamageCleared.Raise(); }

    const std::map<std::string, Engine::Ref<Engine::Sprite>>& WeaponIcons() const { return weaponIcons; }
    int DamageText() const { return damageText; }
    float DpsText() const { return dpsText; }
    const Engine::Color& DpsTextColor() const { return dpsColor; }

    BOOST_DESCRIBE_CLASS(DpsCalculatorWindow, (UI::BaseWindow), (), (), ())

private:
    std::map<std::string, Engine::Ref<Engine::Sprite>> weaponIcons;
    int damageText = 0;
    float dpsText = 0;
    Engine::Color dpsColor{1, 1, 1, 1};
};

}  // namespace Windows

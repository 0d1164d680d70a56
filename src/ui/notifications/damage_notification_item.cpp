/*
 * Writes the content of floating damage and text items and sends damage items back to the pool.
 * Initialize keeps the hit's despawn callback and BackToPool consumes it, so a damage item taken
 * from the pool again needs a new Initialize to report its next return.
 */
#include "ui/notifications/damage_notification_item.hpp"

#include <string>

namespace UI {

void DamageNotificationItem::Initialize(const Level::DamagedUnitInfo& unitInfo) {
    // Kept before the text check, so an item without a text field still reports its despawn.
    onDespawn = unitInfo.onDespawn;
    if (!textField) return;
    textField->SetText(std::to_string(unitInfo.damageAmount));

    const TextColor* chosen = &defaultColor;
    int size = textSize.minValue;
    if (unitInfo.unitType == Units::UnitType::Player) {
        chosen = &mainColor;
        size = textSize.maxValue;
    } else if (unitInfo.isCriticalDamage) {
        auto it = criticalModificatorColors.find(unitInfo.modificatorType);
        chosen = it != criticalModificatorColors.end() ? &it->second : &defaultCriticalColor;
        size = textSize.maxValue;
    } else if (unitInfo.damageType == Units::DamageType::Extra) {
        chosen = &playerExtraDamageColor;
        size = playerExtraDamageSize;
    } else {
        auto it = modificatorColors.find(unitInfo.modificatorType);
        chosen = it != modificatorColors.end() ? &it->second : &defaultColor;
    }
    chosen->ApplyTo(*textField);
    textField->SetFontSize(static_cast<float>(size));
}

void DamageNotificationItem::BackToPool() {
    // Emptied before the call, so a callback that leads back here cannot run twice.
    auto despawn = std::move(onDespawn);
    onDespawn = nullptr;
    // The callback may destroy the item; the reference then reads as none and the base return is
    // skipped.
    Engine::Ref<DamageNotificationItem> self(this);
    if (despawn) despawn(this);
    if (self) BaseNotificationItem::BackToPool();
}

void TextNotificationItem::SetText(const std::string& text, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                   std::uint8_t a) {
    if (!textField) return;
    textField->SetText(text);
    // Channels go from 0..255 to 0..1: 255 gives 1.0 and 51 gives 0.2.
    textField->SetColor({r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f});
}

void TextNotificationItem::SetText(const std::string& text, const Engine::Color& color) {
    if (!textField) return;
    textField->SetText(text);
    textField->SetColor(color);
}

}  // namespace UI

#pragma once
// DamageNotificationItem: the damage number over a hit unit. Initialize
// writes the amount and picks its colour and size, first rule that holds:
// a hit on the player (mainColor, the large size); a critical hit (the
// critical colour of its modifier, else defaultCriticalColor, large); the
// player's extra damage (playerExtraDamageColor, playerExtraDamageSize);
// otherwise the colour of its modifier, else defaultColor, the small size.
// Going back to the pool it tells onDespawn once.
#include <boost/describe/class.hpp>
#include <functional>
#include <map>

#include "core/custom_types/min_max_type.hpp"
#include "level/model/damaged_unit_info.hpp"
#include "platform/util/color.hpp"
#include "ui/model/text_color.hpp"
#include "ui/notifications/base_notification_item.hpp"

namespace UI {

class DamageNotificationItem : public BaseNotificationItem {
public:
    TextColor defaultColor;
    TextColor defaultCriticalColor;
    std::map<Units::ModificatorType, TextColor> modificatorColors;
    std::map<Units::ModificatorType, TextColor> criticalModificatorColors;
    TextColor mainColor;
    TextColor playerExtraDamageColor;
    int playerExtraDamageSize = 0;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxInt textSize;

    void Initialize(const Level::DamagedUnitInfo& unitInfo);
    void BackToPool() override;

    BOOST_DESCRIBE_CLASS(DamageNotificationItem, (BaseNotificationItem),
                         (defaultColor, defaultCriticalColor, modificatorColors, criticalModificatorColors, mainColor,
                          playerExtraDamageColor, playerExtraDamageSize, textSize),
                         (), ())

private:
    std::function<void(DamageNotificationItem*)> onDespawn;
};

class TextNotificationItem : public BaseNotificationItem {
public:
    // The main text in an 8-bit colour.
    void SetText(const std::string& text, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
    // The main text in a colour.
    void SetText(const std::string& text, const Engine::Color& color);

    BOOST_DESCRIBE_CLASS(TextNotificationItem, (BaseNotificationItem), (), (), ())
};

}  // namespace UI

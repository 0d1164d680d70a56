#pragma once
// DeathOverridingData: the overriding data of a unit's death component: the
// remark shown at the death.
#include <boost/describe/class.hpp>
#include <memory>

#include "ui/model/vocabulary/bubble_text_key.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Character::Components::Death {

class DeathOverridingData : public Units::IOverridingData {
public:
    UI::BubbleTextKey deathBubbleTextKey;

    DeathOverridingData() = default;
    explicit DeathOverridingData(UI::BubbleTextKey key) : deathBubbleTextKey(std::move(key)) {}

    std::shared_ptr<Units::IOverridingData> Clone() const override {
        return std::make_shared<DeathOverridingData>(*this);
    }
    // True for death overriding data with the same remark key.
    bool IsEqual(const Units::IOverridingData* other) const {
        const auto* death = dynamic_cast<const DeathOverridingData*>(other);
        return death != nullptr && death->deathBubbleTextKey.key == deathBubbleTextKey.key;
    }

    BOOST_DESCRIBE_CLASS(DeathOverridingData, (), (deathBubbleTextKey), (), ())
};

}  // namespace Character::Components::Death

#pragma once
// ArmorOverridingData: the armour defaults of a unit without an armour
// item: the block share and the pool.
#include <boost/describe/class.hpp>
#include <memory>

#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Units {

class ArmorOverridingData : public IOverridingData {
public:
    float defaultDamageBlock = 0;
    float defaultArmorCount = 0;

    ArmorOverridingData() = default;
    ArmorOverridingData(float defaultDamageBlock, float defaultArmorCount)
        : defaultDamageBlock(defaultDamageBlock), defaultArmorCount(defaultArmorCount) {}

    std::shared_ptr<IOverridingData> Clone() const override { return std::make_shared<ArmorOverridingData>(*this); }

    BOOST_DESCRIBE_CLASS(ArmorOverridingData, (), (defaultDamageBlock, defaultArmorCount), (), ())
};

}  // namespace Units

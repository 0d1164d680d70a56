#pragma once
// AttackEffectInfo: the effects of one attack animation: effects made on
// demand from their templates, and effects already placed on the weapon.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/object.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/effects/effect_handler.hpp"

namespace Combat {

struct AttackEffectInfo {
    std::vector<UI::EffectGenerationInfo> effectGenerationInfos;
    std::vector<Engine::Ref<UI::EffectHandler>> effectHandlers;
};
BOOST_DESCRIBE_STRUCT(AttackEffectInfo, (), (effectGenerationInfos, effectHandlers))

}  // namespace Combat

#pragma once
// The visual data of the four modificator kinds: the effects each shows
// and the material blend of a death. They hold the UI's effect records,
// so they live with the handlers rather than in combat's model.
#include <boost/describe/class.hpp>
#include <memory>

#include "combat/model/modificator_visual_data.hpp"
#include "core/visual/material_mixing_info.hpp"
#include "platform/object/object.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/effects/effect_handler.hpp"

namespace Combat {

class DamageInPeriodModificatorVisualData : public ModificatorVisualData {
public:
    // Blended when a burning unit dies (fire only).
    Core::MaterialMixingInfo deathMaterialMixingInfo;
    UI::EffectGenerationInfo deathEffectInfo;
    // Looping while a sequence runs.
    Engine::Ref<UI::EffectHandler> idleEffectTemplate;
    // Played at every tick on a living unit.
    Engine::Ref<UI::EffectHandler> everyDamageEffectTemplate;

    BOOST_DESCRIBE_CLASS(DamageInPeriodModificatorVisualData, (ModificatorVisualData),
                         (deathMaterialMixingInfo, deathEffectInfo, idleEffectTemplate, everyDamageEffectTemplate), (),
                         ())
};

class FireModificatorVisualData : public DamageInPeriodModificatorVisualData {
public:
    Units::ModificatorType ModificatorType() const override { return Units::ModificatorType::Fire; }
    std::shared_ptr<ModificatorVisualData> Copy() const override {
        return std::make_shared<FireModificatorVisualData>(*this);
    }
    BOOST_DESCRIBE_CLASS(FireModificatorVisualData, (DamageInPeriodModificatorVisualData), (), (), ())
};

class BleedingModificatorVisualData : public DamageInPeriodModificatorVisualData {
public:
    Units::ModificatorType ModificatorType() const override { return Units::ModificatorType::Bleeding; }
    std::shared_ptr<ModificatorVisualData> Copy() const override {
        return std::make_shared<BleedingModificatorVisualData>(*this);
    }
    BOOST_DESCRIBE_CLASS(BleedingModificatorVisualData, (DamageInPeriodModificatorVisualData), (), (), ())
};

class ElectricModificatorVisualData : public ModificatorVisualData {
public:
    Core::MaterialMixingInfo deathMaterialMixingInfo;
    // Played on every shocked unit.
    Engine::Ref<UI::EffectHandler> hitEffectTemplate;
    UI::EffectGenerationInfo deathEffectInfo;

    Units::ModificatorType ModificatorType() const override { return Units::ModificatorType::Electric; }
    std::shared_ptr<ModificatorVisualData> Copy() const override {
        return std::make_shared<ElectricModificatorVisualData>(*this);
    }
    BOOST_DESCRIBE_CLASS(ElectricModificatorVisualData, (ModificatorVisualData),
                         (deathMaterialMixingInfo, hitEffectTemplate, deathEffectInfo), (), ())
};

class StunModificatorVisualData : public ModificatorVisualData {
public:
    // Looping while the unit is stunned.
    Engine::Ref<UI::EffectHandler> stunEffectHandler;

    Units::ModificatorType ModificatorType() const override { return Units::ModificatorType::Stun; }
    std::shared_ptr<ModificatorVisualData> Copy() const override {
        return std::make_shared<StunModificatorVisualData>(*this);
    }
    BOOST_DESCRIBE_CLASS(StunModificatorVisualData, (ModificatorVisualData), (stunEffectHandler), (), ())
};

}  // namespace Combat

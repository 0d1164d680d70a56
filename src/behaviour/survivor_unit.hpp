#pragma once
// SurvivorUnit: a survivor placed in a level, in its least form: its kind
// of survivor (unitKey), its save key and which survivor it is
// (survivorUnitType, None when it is none of the base's survivors). The
// level's remote settings switch it on or off by its save key.
#include <boost/describe/class.hpp>
#include <string>

#include "base/model/vocabulary/survivor_unit_type.hpp"
#include "level/model/level_save_object.hpp"
#include "platform/object/behaviour.hpp"

namespace Behaviour {

class SurvivorUnit : public Engine::Behaviour, public Level::ISaveKeyObject {
public:
    std::string unitKey;
    std::string saveKey;
    Base::SurvivorUnitType survivorUnitType = Base::SurvivorUnitType::None;

    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }

    BOOST_DESCRIBE_CLASS(SurvivorUnit, (), (unitKey, saveKey, survivorUnitType), (), ())
};

}  // namespace Behaviour

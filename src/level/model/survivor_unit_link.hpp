#pragma once
// SurvivorUnitLink: one survivor placed in a level, by the level and the
// survivor's unit key; the level objects controller finds the first with
// that key. It keeps the survivor's type, so an authoring change of the
// key can tell whether the linked survivor changed: EditorKeyChanged sets
// shouldUpdateObject when the type now found (None when none is) differs
// from the one stored, and stores it.
#include <boost/describe/class.hpp>

#include "base/model/vocabulary/survivor_unit_type.hpp"
#include "level/model/level_object_link.hpp"

namespace Behaviour {
class SurvivorUnit;
}

namespace Level {

class SurvivorUnitLink : public LevelObjectLink<Behaviour::SurvivorUnit> {
public:
    Base::SurvivorUnitType survivorUnitType = Base::SurvivorUnitType::None;

    SurvivorUnitLink() = default;
    // The link to that survivor of the level, by its unit key.
    SurvivorUnitLink(const ::Level::LevelLink& link, const std::string& survivorUnitKey) {
        levelLink = link;
        objectKey = survivorUnitKey;
    }

    // Each survivor's unit key with its object's name and "(save key)"; a
    // repeated key is an error.
    std::map<std::string, std::string> GetAllObjectTitleByKeyEditor(
        const ILevelObjectsController& levelObjectsController) const override;
    Behaviour::SurvivorUnit* GetObject(const ILevelObjectsController& levelObjectsController) const override;
    std::unique_ptr<LevelObjectLink<Behaviour::SurvivorUnit>> Clone() const override;
    bool EditorKeyChanged(const ILevelObjectsController& levelObjectsController, bool& shouldUpdateObject) override;

    BOOST_DESCRIBE_CLASS(SurvivorUnitLink, (LevelObjectLink<Behaviour::SurvivorUnit>), (survivorUnitType), (), ())
};

}  // namespace Level

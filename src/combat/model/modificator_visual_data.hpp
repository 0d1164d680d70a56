#pragma once
// ModificatorVisualData: how a modificator shows: its UI texts and icons
// (ModificatorUiData) and, in each kind's subclass, its effects. The weapon
// store keeps one default per kind; a modificator gives each new handler a
// copy of the entry whose class is exactly its own visual-data class
// (CopyDefault, defined with the store), or none without one.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Combat {

struct ModificatorUiData {
    // The icon in the weapon's item description.
    Engine::Ref<Engine::Sprite> icon;
    std::string modificatorInfoText;
    // The status icon over a unit that carries the modificator.
    Engine::Ref<Engine::Sprite> modificatorOnUnitIcon;
};
BOOST_DESCRIBE_STRUCT(ModificatorUiData, (), (icon, modificatorInfoText, modificatorOnUnitIcon))

class ModificatorVisualData {
public:
    ModificatorUiData uiData;

    virtual ~ModificatorVisualData() = default;
    virtual Units::ModificatorType ModificatorType() const = 0;
    virtual std::shared_ptr<ModificatorVisualData> Copy() const = 0;

    // A copy of the weapon store's default entry of exactly `type`; none
    // without a store or an entry.
    static std::shared_ptr<ModificatorVisualData> CopyDefault(const std::type_info& type);

    BOOST_DESCRIBE_CLASS(ModificatorVisualData, (), (uiData), (), ())
};

}  // namespace Combat

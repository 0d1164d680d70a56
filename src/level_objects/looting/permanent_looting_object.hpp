#pragma once
// PermanentLootingObject: a looting object whose record belongs to the
// level's permanent save, which clearing the level does not delete: the
// looting handler restores and writes it in the permanent part.
#include <boost/describe/class.hpp>

#include "level_objects/looting/looting_object.hpp"

namespace LevelObjects {

class PermanentLootingObject : public LootingObject {
public:
    bool IsPermanent() const override { return true; }

    BOOST_DESCRIBE_CLASS(PermanentLootingObject, (LootingObject), (), (), ())
};

}  // namespace LevelObjects

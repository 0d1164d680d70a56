#pragma once
// PermanentFixableObject: a fixable object whose record lives in the level's
// permanent save, so a repair survives a refresh of the level.
// BuildingFixableObject is the permanent kind the building repairs use.
#include <boost/describe/class.hpp>

#include "level_objects/interactive/fixable_object.hpp"

namespace LevelObjects {

class PermanentFixableObject : public FixableObject {
public:
    bool IsPermanent() const override { return true; }

    BOOST_DESCRIBE_CLASS(PermanentFixableObject, (FixableObject), (), (), ())
};

class BuildingFixableObject : public PermanentFixableObject {
public:
    BOOST_DESCRIBE_CLASS(BuildingFixableObject, (PermanentFixableObject), (), (), ())
};

}  // namespace LevelObjects

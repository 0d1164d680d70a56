#pragma once
// The unlock rules of a craft recipe (IAvailableType, named by their class
// in the remote {type, json} form): always available, or from an
// experience level. Their checks and texts come with crafting.
#include <boost/describe/class.hpp>

namespace Craft::OpenType {

class IAvailableType {
public:
    virtual ~IAvailableType() = default;
};

class AlwaysAvailableType : public IAvailableType {
public:
    BOOST_DESCRIBE_CLASS(AlwaysAvailableType, (), (), (), ())
};

class AvailableByExperienceType : public IAvailableType {
public:
    int experienceLevel = 0;

    int ExperienceLevel() const { return experienceLevel; }

    BOOST_DESCRIBE_CLASS(AvailableByExperienceType, (), (experienceLevel), (), ())
};

}  // namespace Craft::OpenType

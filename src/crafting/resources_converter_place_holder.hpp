#pragma once
// ResourcesConverterPlaceHolder: the place of a resource converter on the
// player base, where its interaction stands. The converter's cycles and
// window come with the converters; here it is what the base links list.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"

namespace Crafting {

class ResourcesConverterPlaceHolder : public Engine::Behaviour {
public:
    BOOST_DESCRIBE_CLASS(ResourcesConverterPlaceHolder, (), (), (), ())
};

}  // namespace Crafting

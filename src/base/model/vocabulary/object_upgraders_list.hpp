#pragma once
// ObjectUpgradersList: one level's value upgraders (maximum health, damage
// multiplier, heal zone, map fog level, collider size, storage slots). The
// remote form is `json`: a JSON list of {type, json} records from which the
// upgraders are built.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Base {

class IObjectValuesUpgrader {
public:
    virtual ~IObjectValuesUpgrader() = default;
};

struct ObjectUpgradersList {
    std::vector<std::shared_ptr<IObjectValuesUpgrader>> objectUpgraders;  // built from json
    std::string json;
    std::string type;
};
BOOST_DESCRIBE_STRUCT(ObjectUpgradersList, (), (json, type))

}  // namespace Base

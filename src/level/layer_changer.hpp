#pragma once
// LayerChanger: layer changes applied to a unit's objects at its death
// (each change puts its target object on its layer, and with
// includeChildren every object below it too).
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "units/model/death_services.hpp"

namespace Level {

struct LayerChange {
    Engine::Ref<Engine::GameObject> target;
    int layer = 0;
    bool includeChildren = false;

    BOOST_DESCRIBE_CLASS(LayerChange, (), (target, layer, includeChildren), (), ())
};

class LayerChanger : public Engine::Behaviour, public Units::ILayerChanger {
public:
    std::vector<LayerChange> layerChanges;

    void ChangeLayers() override;
    // Content check: every layer within 0..31.
    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(LayerChanger, (), (layerChanges), (), ())
};

}  // namespace Level

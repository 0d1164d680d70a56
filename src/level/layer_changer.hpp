#pragma once
// LayerChanger: objects whose layers switch together (a unit's objects at
// its death, a weapon's renderers while held). Each entry
// (LayerChangerInfo) names an object and its target layer (the highest layer
// of layerMask, 31 for an empty mask) and remembers the layer the object had
// (originalLayer, -1 until taken).
//
// LayerChangerInfo::Change: the first change takes the object's current
// layer as its original; an object on its original layer then moves to the
// target layer, any other one back to the original: two changes bring it
// back. Only the object itself changes, not its children.
//
// ChangeLayers() changes every entry in order (a toggle); ChangeLayers(layer)
// makes every entry remember its object's current layer and moves the
// object to `layer`.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object.hpp"

namespace Level {

struct LayerChangerInfo {
    Engine::Ref<Engine::GameObject> sceneObject;
    Engine::LayerMask layerMask;
    int originalLayer = -1;

    void Change();
    // The index of the mask's highest set bit, 31 for an empty mask.
    static int ToLayer(Engine::LayerMask mask);

    BOOST_DESCRIBE_CLASS(LayerChangerInfo, (), (sceneObject, layerMask, originalLayer), (), ())
};

class LayerChanger : public Engine::Behaviour {
public:
    std::vector<LayerChangerInfo> layerChangerInfos;

    void ChangeLayers();
    void ChangeLayers(int layer);
    // Content check: every remembered layer within -1..31.
    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(LayerChanger, (), (layerChangerInfos), (), ())
};

}  // namespace Level

#include "level/layer_changer.hpp"

namespace Level {
namespace {

void SetLayer(Engine::GameObject& object, int layer, bool includeChildren) {
    object.SetLayer(layer);
    if (!includeChildren) return;
    for (const auto& child : object.Children()) SetLayer(*child, layer, true);
}

}  // namespace

std::string LayerChanger::CheckContent() const {
    for (const LayerChange& change : layerChanges)
        if (change.layer < 0 || change.layer > 31)
            return "a layer change to " + std::to_string(change.layer) + ", no layer";
    return "";
}

void LayerChanger::ChangeLayers() {
    for (const LayerChange& change : layerChanges)
        if (Engine::GameObject* target = change.target.Get()) SetLayer(*target, change.layer, change.includeChildren);
}

}  // namespace Level

/*
 * Moves scene objects between layers, either toggling each entry between its remembered layer and
 * its mask's layer, or sending them to one given layer.
 */
#include "level/layer_changer.hpp"

namespace Level {

int LayerChangerInfo::ToLayer(Engine::LayerMask mask) {
    const auto bits = static_cast<unsigned>(mask.value());
    if (bits == 0) return 31;
    // The scan down from bit 31 must end, since some bit is set: a mask of 20 (bits 4 and 2) gives
    // 4.
    int layer = 31;
    while ((bits & (1u << static_cast<unsigned>(layer))) == 0) --layer;
    return layer;
}

void LayerChangerInfo::Change() {
    Engine::GameObject* object = sceneObject.Get();
    if (object == nullptr) return;
    // The test is below 0 because 0 is a real layer.
    if (originalLayer < 0) originalLayer = object->layer();
    object->SetLayer(object->layer() == originalLayer ? ToLayer(layerMask) : originalLayer);
}

std::string LayerChanger::CheckContent() const {
    for (const LayerChangerInfo& info : layerChangerInfos)
        if (info.originalLayer < -1 || info.originalLayer > 31)
            return "a remembered layer of " + std::to_string(info.originalLayer) + ", no layer";
    return "";
}

void LayerChanger::ChangeLayers() {
    for (LayerChangerInfo& info : layerChangerInfos) info.Change();
}

void LayerChanger::ChangeLayers(int layer) {
    // A refused layer leaves the remembered layers untouched too.
    if (layer < 0 || layer > 31) return;
    for (LayerChangerInfo& info : layerChangerInfos) {
        Engine::GameObject* object = info.sceneObject.Get();
        if (object == nullptr) continue;
        info.originalLayer = object->layer();
        object->SetLayer(layer);
    }
}

}  // namespace Level

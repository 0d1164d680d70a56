/*
 * Gives a renderer private copies of its materials on demand. Slots in sharedMaterials only refer
 * to a material, while instances_ owns the copies; both getters compare pointers against
 * instances_, copy a material that is not there and point the slot at the copy, so the next call
 * returns that same copy.
 */
#include "platform/render/renderer.hpp"

#include <algorithm>

namespace Engine {

void Renderer::SetSharedMaterial(Material* value) {
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back(value);
    else
        sharedMaterials[0] = Ref<Material>(value);
}

bool Renderer::OwnsMaterial(const Material* value) const {
    return value != nullptr && std::any_of(instances_.begin(), instances_.end(),
                                           [&](const std::unique_ptr<Material>& m) { return m.get() == value; });
}

void Renderer::SetMaterials(const std::vector<Material*>& list, std::vector<std::unique_ptr<Material>> adopted) {
    // Once in instances_, an adopted material counts as owned, so materials() hands it out without
    // copying it again.
    for (std::unique_ptr<Material>& material : adopted)
        if (material) instances_.push_back(std::move(material));
    sharedMaterials.assign(list.begin(), list.end());
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> result;
    result.reserve(sharedMaterials.size());
    materials(result);
    return result;
}

void Renderer::materials(std::vector<Material*>& result) {
    result.clear();
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) {
        Ref<Material>& slot = sharedMaterials[i];
        Material* shared = slot.Get();
        // A slot's copy is most often the one made for it first, at its own
        // index: that look spares the search of every copy on a frame path.
        const bool ownAtIndex = i < instances_.size() && instances_[i].get() == shared;
        // Two slots sharing one material get two separate copies. With slots {null, M} the copy of
        // M lands at instances_[0] while its slot is 1, so the index check misses it on the next
        // call and OwnsMaterial finds it.
        if (shared != nullptr && !ownAtIndex && !OwnsMaterial(shared)) {
            instances_.push_back(shared->Copy());
            shared = instances_.back().get();
            slot = Ref<Material>(shared);
        }
        result.push_back(shared);
    }
}

Material* Renderer::material() {
    if (sharedMaterials.empty()) return nullptr;
    Material* shared = sharedMaterials[0].Get();
    if (shared == nullptr || OwnsMaterial(shared)) return shared;
    instances_.push_back(shared->Copy());
    sharedMaterials[0] = Ref<Material>(instances_.back().get());
    return instances_.back().get();
}

}  // namespace Engine

#pragma once
// SkinnedMeshRenderer: shows a mesh deformed by a skeleton. `bones` are the
// transforms the mesh's bone indices and bind poses refer to, in that
// order; `rootBone` is the bone the local bounds are measured from. No
// skinning is computed headless; the bones are plain transforms.
#include <boost/describe/class.hpp>
#include <cstddef>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/bounds.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    Bounds localBounds;

    // Blend-shape weights by index (0 to 100 by convention), kept as the
    // renderer's state. An index never set reads 0; a negative index is
    // ignored on write and reads 0.
    float GetBlendShapeWeight(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= blendShapeWeights_.size()) return 0.0f;
        return blendShapeWeights_[static_cast<std::size_t>(index)];
    }
    void SetBlendShapeWeight(int index, float weight) {
        if (index < 0) return;
        if (static_cast<std::size_t>(index) >= blendShapeWeights_.size())
            blendShapeWeights_.resize(static_cast<std::size_t>(index) + 1, 0.0f);
        blendShapeWeights_[static_cast<std::size_t>(index)] = weight;
    }

    BOOST_DESCRIBE_CLASS(SkinnedMeshRenderer, (Renderer), (sharedMesh, bones, rootBone, localBounds), (), ())

private:
    std::vector<float> blendShapeWeights_;
};

}  // namespace Engine

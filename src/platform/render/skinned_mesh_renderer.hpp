#pragma once
// SkinnedMeshRenderer: shows a mesh deformed by a skeleton. `bones` are the
// transforms the mesh's bone indices and bind poses refer to, in that
// order; `rootBone` is the bone the local bounds are measured from. No
// skinning is computed headless; the bones are plain transforms.
#include <boost/describe/class.hpp>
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

    BOOST_DESCRIBE_CLASS(SkinnedMeshRenderer, (Renderer), (sharedMesh, bones, rootBone, localBounds), (), ())
};

}  // namespace Engine

#pragma once
// MeshRenderer: shows a mesh at its object's pose with its materials. The
// mesh comes from the object's MeshFilter in the engine; here the renderer
// holds it.
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    Ref<Mesh> sharedMesh;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (sharedMesh), (), ())
};

}  // namespace Engine

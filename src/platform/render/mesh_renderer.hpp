#pragma once
// MeshRenderer: shows the mesh of its object's MeshFilter at the object's
// pose with its materials (sub-mesh i with material i).
#include <boost/describe/class.hpp>

#include "platform/render/renderer.hpp"

namespace Engine {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    // The mesh filter on the same object, or null.
    MeshFilter* meshFilter() const;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (), (), ())
};

}  // namespace Engine

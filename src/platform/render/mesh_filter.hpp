#pragma once
// MeshFilter: the mesh its object's MeshRenderer shows.
//
// sharedMesh is the mesh as assigned (often an authored asset that many
// objects share). mesh() gives the filter's own copy: the first call makes
// a copy of the shared mesh (an empty mesh without one) that the filter
// owns, and it becomes the shared mesh; later calls give the same copy
// while it is still the shared mesh. The copy is freed with the filter, or
// by DestroyMesh; Refs to it read as empty then.
#include <boost/describe/class.hpp>
#include <memory>

#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/render/mesh.hpp"

namespace Engine {

class MeshFilter : public Component {
public:
    Ref<Mesh> sharedMesh;

    Mesh* mesh();
    // Whether the filter holds a copy of its own.
    bool HasOwnMesh() const { return instance_ != nullptr; }
    // Frees the filter's own copy (the shared mesh reads as none when it
    // was that copy).
    void DestroyMesh();

    BOOST_DESCRIBE_CLASS(MeshFilter, (), (sharedMesh), (), ())

private:
    std::unique_ptr<Mesh> instance_;
};

}  // namespace Engine

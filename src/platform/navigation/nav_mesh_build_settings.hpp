#pragma once
// NavMeshBuildSettings: a scene's navigation build settings, a component
// placed once in the scene's content. When it starts (the scene's objects
// are all active by then) it builds the navigation mesh of its scene
// (NavMesh::Build), unless a build from these settings has already run (a
// level builds its own as it is made): the geometry is built once, and a
// build it refuses is reported once.
//
// The mesh is one tile over the colliders of the objects on
// `walkableLayers` that are active and enabled, are not triggers, and are
// not part of a dynamic (non-kinematic) rigidbody. `agentRadius` keeps the
// mesh that far from walls and edges; `agentHeight` is the free height a
// place needs; `agentClimb` the step that can be walked up; `agentSlope`
// the steepest walkable slope (degrees). `cellSize` and `cellHeight` are the
// voxel sizes of the build.
//
// Settings that cannot build give an error naming the scene and the
// settings' object, and an empty mesh: a radius, height or cell size of 0
// or less, a number that is not finite, a cell size or cell height below
// NavMesh::kMinCellSize (1 cm), an agent radius, height or climb above
// NavMesh::kMaxAgentSize (100 m), and geometry whose heightfield would hold
// more than NavMesh::kMaxHeightfieldCells cells (2048 x 2048) or more than
// NavMesh::kMaxHeightfieldSide along either side (the memory of a build
// grows with its cells: 4 million take about 200 MB). A collider whose
// geometry has a corner that is not finite or lies outside the world
// (WorldLimits::kMaxCoordinate, 5 km from the origin on any axis) is left
// out of the mesh with one error naming it and the settings' object; the
// rest builds.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/layer_mask.hpp"

namespace Engine {

class NavMeshBuildSettings final : public Behaviour {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
    LayerMask walkableLayers = LayerMask(~0);

    void Start() override;
    // Whether NavMesh::Build has run with these settings.
    bool HasBuilt() const { return hasBuilt_; }

    BOOST_DESCRIBE_CLASS(NavMeshBuildSettings, (),
                         (agentRadius, agentHeight, agentClimb, agentSlope, cellSize, cellHeight, walkableLayers), (),
                         ())

private:
    friend class NavMesh;
    mutable bool hasBuilt_ = false;
};

}  // namespace Engine

#pragma once
// NavMeshPath: the result of NavMesh::CalculatePath, reusable from one
// calculation to the next. Its polygon corridor and its corners live in
// fixed buffers inside the object, so a calculation into an existing path
// allocates nothing.
//
// Limits: a path holds at most kMaxPolygons polygons of corridor and
// kMaxCorners corners. A corridor that would be longer is cut by Detour at
// that size (its status is then Partial); the corners of a corridor with
// more corners than kMaxCorners are cut at kMaxCorners.
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>

namespace Engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

class NavMeshPath {
public:
    static constexpr int kMaxPolygons = 256;
    static constexpr int kMaxCorners = 64;

    NavMeshPathStatus status() const { return status_; }
    int cornerCount() const { return cornerCount_; }

    // Copies the corners (the straight path from the start point to the end
    // point, both included) into `results`, at most its size, and returns
    // how many were copied. A path with more corners than `results` holds
    // gives its first results.size() corners: the path is cut there, and the
    // last one copied is then not the path's end. Allocates nothing.
    int GetCornersNonAlloc(std::span<glm::vec3> results) const;
    // Forgets the corners; the status becomes Invalid.
    void ClearCorners();

    // Engine use: the buffers NavMesh fills.
    std::array<std::uint32_t, kMaxPolygons>& PolygonBuffer() { return polygons_; }
    std::array<glm::vec3, kMaxCorners>& CornerBuffer() { return corners_; }
    void SetResult(NavMeshPathStatus status, int cornerCount) {
        status_ = status;
        cornerCount_ = cornerCount;
    }

private:
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    int cornerCount_ = 0;
    std::array<std::uint32_t, kMaxPolygons> polygons_{};
    std::array<glm::vec3, kMaxCorners> corners_{};
};

}  // namespace Engine

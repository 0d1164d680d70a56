#pragma once
// SceneDrawing: the world as the main camera sees it. Every active, enabled
// renderer is drawn flat-shaded (one normal per triangle) in its material's
// colour, lit by one directional light and the ambient colour:
//   - a mesh renderer draws its mesh, sub-mesh i in material i (the last
//     material for sub-meshes past the list; light grey without any); one
//     without a mesh draws its object's box, sphere or capsule collider;
//   - a skinned mesh renderer draws its mesh deformed by its bones (each
//     vertex by its bone weights and the bind poses), or at its object's
//     pose when the bones do not match the mesh;
//   - a sprite renderer draws a flat quad of its sprite's size in its colour.
// Without a main camera the world is not drawn.
#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "frontend/gl.hpp"

namespace Engine {
class Camera;
}

namespace Frontend {

// The camera's view and projection for a view of the given aspect (width
// over height), in OpenGL's clip space.
glm::mat4 CameraViewProjection(const Engine::Camera& camera, float aspect);

class SceneDrawing {
public:
    // Needs the window's GL context current; false with the reason in `error`.
    bool Create(std::string& error);
    void Destroy();
    // Draws into the current frame buffer of the given size.
    void Draw(int width, int height);
    // Triangles drawn by the last Draw.
    int triangleCount() const { return static_cast<int>(vertices_.size() / kFloatsPerVertex / 3); }

private:
    static constexpr int kFloatsPerVertex = 10;  // position, normal, colour

    GLuint program_ = 0;
    GLint viewProjection_ = -1;
    Gl::Stream stream_;
    std::vector<float> vertices_;
};

}  // namespace Frontend

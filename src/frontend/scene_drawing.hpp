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
//   - a sprite renderer draws a flat quad of its sprite's size in its colour;
//   - a trail renderer draws its points as a ribbon facing the camera, from
//     the newest point to the oldest: each point's width is the trail's
//     widthCurve there (0 at the newest, 1 at the oldest) times its
//     widthMultiplier, its colour runs from startColor to endColor, tinted
//     by its material's colour (none without a material);
//   - a line renderer draws its points (in its object's space unless it
//     uses world space; back to the first one when it loops) as a ribbon
//     facing the camera (its alignment View) or its object's forward axis
//     (TransformZ), each point's width its widthCurve at the share of the
//     line's length up to it times its widthMultiplier, in its material's
//     colour (light grey without one);
//   - a particle system, playing or not, draws each live particle as a
//     square facing the camera, startSize wide, in its start colour, fading
//     out over its life (its alpha times the share of its life left);
//   - the level's geometry without renderers: each solid box collider of an
//     object with no renderer and no rigidbody, on the ground layer
//     ("GroundObejct", in a sandy grey) or the occlusion layer
//     ("OcclusionObject": walls and counters, in a light grey).
// Trails, lines and particles are unlit and translucent: they are drawn after
// everything else, tested against the depth of the rest but not hiding each
// other. Without a main camera the world is not drawn. The renderers,
// particle systems and geometry
// boxes are found by a walk over the loaded scenes that runs again only when
// objects or components came or went (World's hierarchy version), a layer
// changed (its layer version) or the loaded scenes changed; each frame then
// draws those active and enabled. Once its buffers
// have grown to the scene's size a frame allocates nothing.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

#include "frontend/gl.hpp"
#include "platform/object/object.hpp"
#include "platform/render/particle_system.hpp"

namespace Engine {
class Camera;
class BoxCollider;
class Collider;
class Component;
struct ComponentType;
class GameObject;
class LineRenderer;
class Renderer;
class TrailRenderer;
}  // namespace Engine

namespace Frontend {

// The camera's view and projection for a view of the given aspect (width
// over height), in OpenGL's clip space.
glm::mat4 CameraViewProjection(const Engine::Camera& camera, float aspect);

class SceneDrawing {
public:
    // Needs the window's GL context current; false with the reason in `error`.
    bool Create(std::string& error);
    void Destroy();
    // Draws into the current frame buffer of the given size, through the
    // main camera or the given one (a camera rendering into its texture).
    void Draw(int width, int height);
    void Draw(int width, int height, const Engine::Camera* camera);
    // Triangles drawn by the last Draw, and of them those of trails, lines
    // and particles.
    int triangleCount() const { return static_cast<int>((vertices_.size() + effects_.size()) / kFloatsPerVertex / 3); }
    int effectTriangleCount() const { return static_cast<int>(effects_.size() / kFloatsPerVertex / 3); }

    // Per vertex: the world position, the face normal and the colour (RGBA);
    // a zero normal leaves the colour unlit.
    static constexpr int kFloatsPerVertex = 10;
    // Draws `count` vertices of that layout, three a triangle, through the
    // given view and projection, with the depth test on: the GL calls of
    // every Draw. Translucent triangles leave the depth as it was.
    void Submit(const float* vertices, int count, const glm::mat4& viewProjection, bool translucent = false);

private:
    // Walks the loaded scenes and fills vertices_ with every drawn triangle.
    void Collect();
    enum class Kind { Other, Renderer, Box, Body, Particles };
    Kind KindOf(const Engine::Component& component);
    // Adds the renderers and the geometry boxes of an object and of its
    // subtree to renderers_ and geometryBoxes_.
    void Gather(const Engine::GameObject& object);
    // The geometry boxes' triangles.
    void PushGeometry();
    // The trails', lines' and particles' triangles, facing the camera.
    void PushTrail(const Engine::TrailRenderer& trail);
    void PushLine(const Engine::LineRenderer& line);
    void PushParticles(const Engine::ParticleSystem& system);

    GLuint program_ = 0;
    GLint viewProjection_ = -1;
    Gl::Stream stream_;
    std::vector<float> vertices_;
    // The trails', lines' and particles' triangles, drawn after vertices_.
    std::vector<float> effects_;
    // The camera's right and up in the world, for what faces it.
    glm::vec3 cameraRight_{1, 0, 0}, cameraUp_{0, 1, 0}, cameraPosition_{0.0f};
    // The renderers of the loaded scenes, found again when World's
    // hierarchy version or the loaded scenes change.
    std::vector<Engine::Ref<Engine::Renderer>> found_;
    bool hasRenderers_ = false;
    std::uint64_t renderersVersion_ = 0;
    std::uint64_t layersVersion_ = 0;
    std::uint64_t renderersScenes_ = 0;
    // Kept between frames so that a frame reuses their storage.
    std::vector<Engine::Renderer*> renderers_;
    std::vector<Engine::Collider*> colliders_;
    std::vector<glm::vec3> world_;
    std::vector<glm::mat4> skin_;
    // Each component class met, and what it is to the drawing.
    std::vector<std::pair<const Engine::ComponentType*, Kind>> kinds_;
    std::vector<Engine::Ref<Engine::BoxCollider>> geometry_;
    std::vector<Engine::ParticleSystem*> foundSystems_;
    std::vector<Engine::Ref<Engine::ParticleSystem>> systems_;
    std::vector<Engine::ParticleSystem::Particle> particles_;
    std::vector<Engine::BoxCollider*> geometryBoxes_;
    int groundLayer_ = -1, wallLayer_ = -1;
};

}  // namespace Frontend

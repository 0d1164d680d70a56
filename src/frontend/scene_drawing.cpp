/*
 * Rebuilds the visible world as world-space triangles on the CPU for each draw and sends them to
 * OpenGL in two batches. Draw stores the camera's position and axes, Collect fills an opaque and a
 * translucent vertex list from cached references to scene components, and Submit uploads each
 * list. The cache is refilled by a recursive walk only when the world's versions or its loaded
 * scenes change, while enabled states, poses and colours are read afresh each time. Create has to
 * succeed before the first Draw, and the opaque list has to be submitted first so that its depth
 * can hide effects behind it.
 */
#include "frontend/scene_drawing.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/quaternion.hpp>

#include "frontend/primitive_meshes.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/render/skinning.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/trail_renderer.hpp"

namespace Frontend {
namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vNormal = aNormal;
    vColor = aColor;
}
)";

// The vertex's normal also selects the lighting: a squared length under 0.25 means unlit, which
// the zero normals of ribbons and particles meet and unit face normals do not. The absolute value
// of the dot product lights both sides of a triangle alike, so the winding of a mesh does not
// affect its shade.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
const vec3 kTowardsLight = normalize(vec3(0.4, 1.0, -0.3));
const vec3 kAmbient = vec3(0.35, 0.37, 0.42);
const vec3 kLight = vec3(0.75, 0.72, 0.68);
void main() {
    if (dot(vNormal, vNormal) < 0.25) {
        fragColor = vColor;
        return;
    }
    float lit = abs(dot(normalize(vNormal), kTowardsLight));
    fragColor = vec4(vColor.rgb * (kAmbient + kLight * lit), vColor.a);
}
)";

constexpr Engine::Color kNoMaterial{0.8f, 0.8f, 0.8f, 1.0f};
// The level's geometry without renderers: its ground and its walls.
constexpr const char* kGroundLayer = "GroundObejct";
constexpr const char* kWallLayer = "OcclusionObject";
constexpr Engine::Color kGround{0.46f, 0.43f, 0.36f, 1.0f};
constexpr Engine::Color kWall{0.68f, 0.64f, 0.58f, 1.0f};

Engine::Color MaterialColor(const Engine::Renderer& renderer, int subMesh) {
    const auto& materials = renderer.sharedMaterials;
    if (materials.empty()) return kNoMaterial;
    // The index is held to the last entry: with two materials, sub-mesh 3 takes min(3, 1) = 1. The
    // empty list has to be ruled out first, because size() - 1 would wrap round.
    const Engine::Material* material =
        materials[std::min<std::size_t>(static_cast<std::size_t>(subMesh), materials.size() - 1)].Get();
    if (material == nullptr) return kNoMaterial;
    // A material without the colour property shades white, as an untinted surface would.
    return material->HasColor(Engine::Material::kColorProperty) ? material->color() : Engine::Color::white();
}

// One triangle in world space with its face normal.
void PushTriangle(std::vector<float>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, const Engine::Color& color) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    // A triangle without area has a zero cross product. It gets the up vector instead of a
    // division by zero, which also keeps it from being taken for an unlit one.
    normal = length > 0 ? normal / length : glm::vec3(0, 1, 0);
    for (const glm::vec3& p : {a, b, c}) {
        out.insert(out.end(), {p.x, p.y, p.z, normal.x, normal.y, normal.z, color.r, color.g, color.b, color.a});
    }
}

glm::vec3 Apply(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

// An unlit quad a, b, c, d (in order round it), each corner in its colour.
void PushUnlitQuad(std::vector<float>& out, const glm::vec3 (&p)[4], const Engine::Color (&c)[4]) {
    // The zeros in the normal's place make the fragment shader pass the colour through unlit. The
    // two triangles share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3})
        out.insert(out.end(), {p[i].x, p[i].y, p[i].z, 0.0f, 0.0f, 0.0f, c[i].r, c[i].g, c[i].b, c[i].a});
}

Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Engine::Color Times(const Engine::Color& a, const Engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A ribbon through `count` points (`count` > 1), one unlit quad per
// segment. at(i) is point i; edge(i, across) gives its half width and
// colour, where `across` is the unit direction across the ribbon at the
// point, facing `facing(point)` (the direction the ribbon's face looks).
template <class At, class Facing, class Edge>
void PushRibbon(std::vector<float>& out, int count, const glm::vec3& fallbackAcross, At at, Facing facing, Edge edge) {
    auto sides = [&](int i, glm::vec3& left, glm::vec3& right, Engine::Color& color) {
        const glm::vec3 point = at(i);
        // The direction at an inner point runs from its previous to its next neighbour, which
        // bends the ribbon evenly at corners. The clamped indices make it one-sided at both ends.
        const glm::vec3 along = at(std::min(i + 1, count - 1)) - at(std::max(i - 1, 0));
        glm::vec3 across = glm::cross(along, facing(point));
        const float length = glm::length(across);
        // The cross product vanishes when neighbours coincide or the ribbon runs straight along
        // the facing direction. The fallback then keeps a usable width direction instead of
        // dividing by almost nothing.
        across = length > 1e-6f ? across / length : fallbackAcross;
        float half = 0;
        // Called exactly once per point, in rising order from 0. PushLine relies on this, as its
        // callback adds up the distance walked so far.
        edge(i, half, color);
        left = point - across * half;
        right = point + across * half;
    };
    glm::vec3 left0, right0;
    Engine::Color color0;
    sides(0, left0, right0, color0);
    for (int i = 1; i < count; ++i) {
        glm::vec3 left1, right1;
        Engine::Color color1;
        sides(i, left1, right1, color1);
        PushUnlitQuad(out, {left0, left1, right1, right0}, {color0, color1, color1, color0});
        // The far edge of this segment becomes the near edge of the next one, so neighbouring
        // quads share their corners and leave no gap.
        left0 = left1;
        right0 = right1;
        color0 = color1;
    }
}

// The positions in `world` must stand in the order of the mesh's vertices, because the triangle
// indices are looked up in them directly.
void PushMesh(std::vector<float>& out, const Engine::Renderer& renderer, const Engine::Mesh& mesh,
              const std::vector<glm::vec3>& world) {
    const int count = static_cast<int>(world.size());
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const Engine::Color color = MaterialColor(renderer, s);
        const std::vector<int>& triangles = mesh.GetTriangles(s);
        // Stepping by whole triples leaves out one or two spare indices at the end of a list.
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
            // A triangle that refers to a vertex outside the list is dropped alone, and the rest
            // of the sub-mesh is still drawn.
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            PushTriangle(out, world[static_cast<std::size_t>(a)], world[static_cast<std::size_t>(b)],
                         world[static_cast<std::size_t>(c)], color);
        }
    }
}

}  // namespace

glm::mat4 CameraViewProjection(const Engine::Camera& camera, float aspect) {
    const Engine::Transform* t = camera.transform();
    // Built from position and rotation only, so a scale on the camera's object does not distort
    // the view.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t->position()) * glm::toMat4(t->rotation());
    // The camera looks along +z; OpenGL's eye looks along -z.
    const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
    // A perspective projection divides by the near distance and both kinds divide by far minus
    // near. The two lower bounds keep these above zero whatever the camera's settings are.
    const float nearPlane = std::max(camera.nearClipPlane, 1e-3f);
    const float farPlane = std::max(camera.farClipPlane, nearPlane + 1e-3f);
    glm::mat4 projection;
    if (camera.orthographic) {
        // The size is half the height of the view: size 5 at aspect 1.6 shows 10 units from bottom
        // to top and 16 across.
        const float h = camera.orthographicSize;
        projection = glm::ortho(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    } else {
        // The field of view is the vertical angle. At 0 or 180 degrees its half-angle tangent
        // would be zero or unbounded, hence the clamp.
        projection =
            glm::perspective(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)), aspect, nearPlane, farPlane);
    }
    return projection * view;
}

// Needed before any Submit. When the shaders fail to build, the program stays 0 and the vertex
// stream is not created.
bool SceneDrawing::Create(std::string& error) {
    program_ = Gl::MakeProgram(kVertexShader, kFragmentShader, error);
    if (program_ == 0) return false;
    viewProjection_ = glGetUniformLocation(program_, "uViewProjection");
    // Position, normal and colour in the order of the shader's locations 0, 1 and 2. The sizes add
    // up to the 10 floats of kFloatsPerVertex, and each place that pushes a vertex must write that
    // many.
    const int layout[] = {3, 3, 4, 0};
    stream_.Create(layout);
    return true;
}

void SceneDrawing::Destroy() {
    stream_.Destroy();
    if (program_ != 0) glDeleteProgram(program_);
    // Zeroed so that a second call does not delete the program again.
    program_ = 0;
}

SceneDrawing::Kind SceneDrawing::KindOf(const Engine::Component& component) {
    // Asked of the language once per component class: most components of a
    // scene are none of these.
    const Engine::ComponentType* type = &component.GetComponentType();
    // A linear search by the address of the type object. The list holds one entry per component
    // class met, not per component, so it stays short.
    for (const auto& [known, kind] : kinds_)
        if (known == type) return kind;
    Kind kind = Kind::Other;
    // The static casts in Gather rest on these answers, so a kind may only be given to a class
    // that the matching dynamic cast has confirmed.
    if (dynamic_cast<const Engine::Renderer*>(&component) != nullptr)
        kind = Kind::Renderer;
    else if (dynamic_cast<const Engine::BoxCollider*>(&component) != nullptr)
        kind = Kind::Box;
    else if (dynamic_cast<const Engine::Rigidbody*>(&component) != nullptr)
        kind = Kind::Body;
    else if (dynamic_cast<const Engine::ParticleSystem*>(&component) != nullptr)
        kind = Kind::Particles;
    // Other is remembered too, which spares unrelated classes the four casts on later meetings.
    kinds_.emplace_back(type, kind);
    return kind;
}

void SceneDrawing::Gather(const Engine::GameObject& object) {
    bool drawn = false, moves = false;
    // The length before this object's boxes. Whether they count is known only after all its
    // components were seen, since a renderer or rigidbody may follow the box in the list.
    const std::size_t boxes = geometryBoxes_.size();
    for (const auto& component : object.Components()) {
        switch (KindOf(*component)) {
            case Kind::Renderer:
                renderers_.push_back(static_cast<Engine::Renderer*>(component.get()));
                drawn = true;
                break;
            case Kind::Box:
                geometryBoxes_.push_back(static_cast<Engine::BoxCollider*>(component.get()));
                break;
            case Kind::Body:
                moves = true;
                break;
            case Kind::Particles:
                foundSystems_.push_back(static_cast<Engine::ParticleSystem*>(component.get()));
                break;
            case Kind::Other:
                break;
        }
    }
    // Only the boxes of a standing object without a renderer of its own on
    // the level's layers are its geometry.
    const int layer = object.layer();
    // Cuts the list back to what earlier objects left: with 7 boxes before and 2 found here, a
    // rejected object brings it from 9 to 7 again.
    if (drawn || moves || (layer != groundLayer_ && layer != wallLayer_)) geometryBoxes_.resize(boxes);
    // Each child is judged by its own layer and components, so a renderer or rigidbody on the
    // parent does not rule out the child's boxes.
    for (const auto& child : object.Children()) Gather(*child);
}

void SceneDrawing::PushGeometry() {
    for (const Engine::Ref<Engine::BoxCollider>& found : geometry_) {
        const Engine::BoxCollider* box = found.Get();
        // The trigger flag and the enabled state are not looked at by the walk, so they are tested
        // on every draw. The reference can also come back null.
        if (box == nullptr || box->isTrigger || !box->isActiveAndEnabled()) continue;
        const glm::mat4 pose = box->transform()->localToWorldMatrix();
        const Engine::Color& color = box->gameObject()->layer() == groundLayer_ ? kGround : kWall;
        // AppendColliderShape adds to the vector, so the previous box's corners have to go first.
        world_.clear();
        AppendColliderShape(box, world_);
        for (std::size_t i = 0; i + 2 < world_.size(); i += 3)
            PushTriangle(vertices_, Apply(pose, world_[i]), Apply(pose, world_[i + 1]), Apply(pose, world_[i + 2]),
                         color);
    }
}

void SceneDrawing::PushTrail(const Engine::TrailRenderer& trail) {
    const int count = trail.positionCount();
    // Two points are the least that make a segment, and a single one would make the divisor count
    // - 1 below zero in size.
    if (count < 2) return;
    // A trail without a material shows its own colours.
    const Engine::Color tint = trail.sharedMaterials.empty() ? Engine::Color::white() : MaterialColor(trail, 0);
    PushRibbon(
        effects_, count, cameraRight_, [&trail](int i) { return trail.GetPosition(i); },
        [this](const glm::vec3& point) { return cameraPosition_ - point; },
        [&](int i, float& half, Engine::Color& color) {
            // The oldest point (index 0) is the trail's end.
            const float t = 1.0f - static_cast<float>(i) / static_cast<float>(count - 1);
            // A curve that dips below zero counts as no width, so it cannot swap the ribbon's two
            // sides.
            half = 0.5f * std::max(trail.widthCurve.Evaluate(t), 0.0f) * trail.widthMultiplier;
            color = Times(Lerp(trail.startColor, trail.endColor, t), tint);
        });
}

void SceneDrawing::PushLine(const Engine::LineRenderer& line) {
    const int points = line.positionCount();
    if (points < 2) return;
    // A closed line ends where it starts.
    const int count = line.loop ? points + 1 : points;
    const glm::mat4 pose = line.useWorldSpace ? glm::mat4(1.0f) : line.transform()->localToWorldMatrix();
    const auto at = [&line, &pose, points](int i) { return Apply(pose, line.GetPosition(i % points)); };
    // Measured after the pose is applied and including the closing segment, so the shares below
    // follow the length as seen in the world, scale included.
    float total = 0;
    for (int i = 1; i < count; ++i) total += glm::distance(at(i - 1), at(i));
    const glm::vec3 forward = line.transform()->forward();
    const bool facesView = line.alignment == Engine::LineAlignment::View;
    const Engine::Color color = MaterialColor(line, 0);
    if (color.a <= 0) return;
    // The width curve runs over the share of the line's length up to a point.
    float walked = 0;
    PushRibbon(
        effects_, count, cameraRight_, at,
        [this, facesView, &forward](const glm::vec3& point) { return facesView ? cameraPosition_ - point : forward; },
        [&](int i, float& half, Engine::Color& shown) {
            // Grows from point to point, for which PushRibbon must ask in order. Segments of
            // length 1 and 3 give shares of 0, 0.25 and 1.
            if (i > 0) walked += glm::distance(at(i - 1), at(i));
            // When all points coincide there is no length to divide by, and the start of the curve
            // is used throughout.
            const float t = total > 0 ? walked / total : 0.0f;
            half = 0.5f * std::max(line.widthCurve.Evaluate(t), 0.0f) * line.widthMultiplier;
            shown = color;
        });
}

void SceneDrawing::PushParticles(const Engine::ParticleSystem& system) {
    const int live = system.particleCount();
    if (live <= 0) return;
    // The buffer only grows, so a system with fewer particles reuses the room of a larger one.
    // Entries from the returned count onwards may be left from another system and are not read.
    if (static_cast<int>(particles_.size()) < live) particles_.resize(static_cast<std::size_t>(live));
    const int n = system.GetParticles(particles_.data(), live);
    for (int i = 0; i < n; ++i) {
        const Engine::ParticleSystem::Particle& p = particles_[static_cast<std::size_t>(i)];
        Engine::Color color = p.startColor;
        // A particle with alpha 0.8 and 1 of its 4 seconds left is drawn with alpha 0.2. One
        // without a start lifetime keeps its full alpha, as there is no share to work out.
        if (p.startLifetime > 0) color.a *= std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
        if (color.a <= 0 || p.startSize <= 0) continue;
        // Half the size each way along the camera's own axes: size 2 reaches 1 unit to either
        // side. The position is used as it is, without the system's own pose.
        const glm::vec3 r = cameraRight_ * (0.5f * p.startSize), u = cameraUp_ * (0.5f * p.startSize);
        PushUnlitQuad(effects_, {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u},
                      {color, color, color, color});
    }
}

void SceneDrawing::Collect() {
    vertices_.clear();
    effects_.clear();
    renderers_.clear();
    // The renderers of the loaded scenes' objects are looked for again only
    // when objects or components came or went, an object's layer changed or
    // the loaded scenes changed.
    const Engine::World& world = Engine::World::Get();
    // A running hash of the loaded scenes' handles that depends on their order: handles 1 then 2
    // give 2000009, but 2 then 1 give 3000011. The added 1 lets a scene with handle 0 change the
    // sum.
    std::uint64_t scenes = 0;
    for (const auto& scene : world.scenes)
        if (scene->isLoaded) scenes = scenes * 1000003u + static_cast<std::uint64_t>(scene->handle) + 1u;
    // The flag forces the first walk, when the stored versions of 0 could already equal the
    // world's.
    if (!hasRenderers_ || world.hierarchyVersion != renderersVersion_ || world.layerVersion != layersVersion_ ||
        scenes != renderersScenes_) {
        renderers_.clear();
        geometryBoxes_.clear();
        foundSystems_.clear();
        // Looked up before the walk, because Gather compares each object's layer with these two
        // numbers.
        groundLayer_ = Engine::LayerMask::NameToLayer(kGroundLayer);
        wallLayer_ = Engine::LayerMask::NameToLayer(kWallLayer);
        for (const auto& scene : world.scenes) {
            if (!scene->isLoaded) continue;
            for (const auto& root : scene->roots) Gather(*root);
        }
        // The walk collects plain pointers, which are turned into references here. Only the
        // references outlive this call, and every later use checks them for null.
        found_.clear();
        for (Engine::Renderer* renderer : renderers_) found_.emplace_back(renderer);
        geometry_.clear();
        for (Engine::BoxCollider* box : geometryBoxes_) geometry_.emplace_back(box);
        systems_.clear();
        for (Engine::ParticleSystem* system : foundSystems_) systems_.emplace_back(system);
        renderers_.clear();
        geometryBoxes_.clear();
        foundSystems_.clear();
        hasRenderers_ = true;
        // Stored together after the walk. A new input to what Gather selects needs a version of
        // its own here and in the test above, or the cache would go stale.
        renderersVersion_ = world.hierarchyVersion;
        layersVersion_ = world.layerVersion;
        renderersScenes_ = scenes;
    }
    for (const Engine::Ref<Engine::Renderer>& found : found_) {
        Engine::Renderer* renderer = found.Get();
        if (renderer == nullptr || !renderer->isActiveAndEnabled()) continue;
        const glm::mat4 pose = renderer->transform()->localToWorldMatrix();
        world_.clear();
        if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer)) {
            const Engine::Mesh* mesh = skinned->sharedMesh.Get();
            if (mesh == nullptr) continue;
            if (!Engine::Skinning::Skin(*skinned, *mesh, skin_, world_)) {
                // Emptied again before the fallback, so that positions left by the failed skinning
                // cannot shift the vertices against the mesh's indices.
                world_.clear();
                for (const glm::vec3& v : mesh->vertices) world_.push_back(Apply(pose, v));
            }
            PushMesh(vertices_, *renderer, *mesh, world_);
        } else if (auto* meshRenderer = dynamic_cast<Engine::MeshRenderer*>(renderer)) {
            const Engine::MeshFilter* filter = meshRenderer->meshFilter();
            if (const Engine::Mesh* mesh = filter != nullptr ? filter->sharedMesh.Get() : nullptr) {
                for (const glm::vec3& v : mesh->vertices) world_.push_back(Apply(pose, v));
                PushMesh(vertices_, *renderer, *mesh, world_);
                // A mesh ends the work on this renderer. Without a filter or a mesh, control goes
                // on to the colliders.
                continue;
            }
            colliders_.clear();
            renderer->gameObject()->GetComponents(colliders_);
            // All the object's colliders go into one list, so several of them are drawn together,
            // in the colour of the first material.
            for (const Engine::Collider* collider : colliders_) AppendColliderShape(collider, world_);
            const Engine::Color color = MaterialColor(*renderer, 0);
            for (std::size_t i = 0; i + 2 < world_.size(); i += 3)
                PushTriangle(vertices_, Apply(pose, world_[i]), Apply(pose, world_[i + 1]), Apply(pose, world_[i + 2]),
                             color);
        } else if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(renderer)) {
            const Engine::Sprite* image = sprite->sprite.Get();
            // Ruling out zero and negative values protects the two divisions below.
            if (image == nullptr || image->pixelsPerUnit <= 0) continue;
            // Half the width in local units: 200 pixels at 100 per unit make 2 units, so the quad
            // reaches from -1 to 1 about the object's origin.
            const float w = image->width / image->pixelsPerUnit * 0.5f;
            const float h = image->height / image->pixelsPerUnit * 0.5f;
            const glm::vec3 a = Apply(pose, {-w, -h, 0}), b = Apply(pose, {-w, h, 0}), c = Apply(pose, {w, h, 0}),
                            d = Apply(pose, {w, -h, 0});
            // Sprites join the opaque list with a real face normal: they are lit and write depth,
            // and their colour comes from the sprite renderer, not from a material.
            PushTriangle(vertices_, a, b, c, sprite->color);
            PushTriangle(vertices_, a, c, d, sprite->color);
        } else if (auto* trail = dynamic_cast<Engine::TrailRenderer*>(renderer)) {
            PushTrail(*trail);
        } else if (auto* line = dynamic_cast<Engine::LineRenderer*>(renderer)) {
            PushLine(*line);
        }
    }
    // Drops the plain pointers at once and keeps the storage.
    colliders_.clear();
    PushGeometry();
    for (const Engine::Ref<Engine::ParticleSystem>& found : systems_) {
        const Engine::ParticleSystem* system = found.Get();
        if (system != nullptr && system->isActiveAndEnabled()) PushParticles(*system);
    }
}

void SceneDrawing::Draw(int width, int height) { Draw(width, height, Engine::Camera::main()); }

void SceneDrawing::Draw(int width, int height, const Engine::Camera* camera) {
    // Cleared before the early return, so that the triangle counts read 0 when nothing is drawn.
    vertices_.clear();
    effects_.clear();
    if (camera == nullptr || width <= 0 || height <= 0) return;
    const Engine::Transform* eye = camera->transform();
    // Set before Collect, which turns ribbons and particles towards these values while it builds
    // them.
    cameraPosition_ = eye->position();
    cameraRight_ = eye->rotation() * glm::vec3(1, 0, 0);
    cameraUp_ = eye->rotation() * glm::vec3(0, 1, 0);
    Collect();
    const glm::mat4 viewProjection =
        CameraViewProjection(*camera, static_cast<float>(width) / static_cast<float>(height));
    Submit(vertices_.data(), static_cast<int>(vertices_.size()) / kFloatsPerVertex, viewProjection);
    // Must come second: effects are tested against the depth written by the first batch and
    // blended over its colours.
    Submit(effects_.data(), static_cast<int>(effects_.size()) / kFloatsPerVertex, viewProjection, true);
}

void SceneDrawing::Submit(const float* vertices, int count, const glm::mat4& viewProjection, bool translucent) {
    if (count <= 0) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(translucent ? GL_FALSE : GL_TRUE);
    // Both faces are drawn, since ribbons, sprites and the turned capsules have no dependable
    // winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    stream_.Upload(vertices, count);
    glBindVertexArray(stream_.vao);
    glDrawArrays(GL_TRIANGLES, 0, count);
    glBindVertexArray(0);
    // Switched back on because a later clear of the depth buffer would otherwise have no effect.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace Frontend

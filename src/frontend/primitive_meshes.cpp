/*
 * Turns a box, sphere or capsule collider into a plain triangle list that carries on from whatever
 * the caller's vector already holds. The collider's runtime type picks the builder, and both
 * builders emit quads that are split into two triangles. Spheres and capsules share one builder: a
 * sphere is a capsule without a straight side. A null collider or one of another type fails every
 * cast and adds nothing.
 */
#include "frontend/primitive_meshes.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.hpp"

namespace Frontend {
namespace {

// Must stay even, so that ring kRings / 2 lies on the equator where the two halves part.
constexpr int kRings = 12;
constexpr int kSegments = 16;
constexpr float kPi = 3.14159265358979f;

void Quad(std::vector<glm::vec3>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    // The corners must run round the outline, since the split follows the diagonal from a to c.
    out.insert(out.end(), {a, b, c, a, c, d});
}

void AppendBox(glm::vec3 center, glm::vec3 size, std::vector<glm::vec3>& out) {
    const glm::vec3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) { return center + glm::vec3(x * h.x, y * h.y, z * h.z); };
    Quad(out, p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1));
    Quad(out, p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));
    Quad(out, p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));
    Quad(out, p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1));
    Quad(out, p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));
    Quad(out, p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1));
}

// A sphere of `radius` whose upper half is raised and lower half lowered by
// `stretch` along y, with the side between them: a capsule along y (a
// sphere when stretch is 0).
void AppendStretchedSphere(glm::vec3 center, float radius, float stretch, int axis, std::vector<glm::vec3>& out) {
    auto place = [&](glm::vec3 p, float lift) {
        p = p * radius + glm::vec3(0, lift, 0);
        // Built along y, then turned: axis 0 lays y along x, axis 2 swaps y and z, and any other
        // value leaves it upright.
        if (axis == 0) p = {p.y, -p.x, p.z};
        if (axis == 2) p = {p.x, p.z, p.y};
        return center + p;
    };
    auto unit = [](int ring, int segment) {
        const float theta = kPi * static_cast<float>(ring) / kRings;
        const float phi = 2 * kPi * static_cast<float>(segment) / kSegments;
        return glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    };
    for (int ring = 0; ring < kRings; ++ring) {
        const float lift = ring < kRings / 2 ? stretch : -stretch;
        for (int s = 0; s < kSegments; ++s) {
            Quad(out, place(unit(ring, s), lift), place(unit(ring, s + 1), lift), place(unit(ring + 1, s + 1), lift),
                 place(unit(ring + 1, s), lift));
        }
    }
    // Without stretch the halves already meet and the side would have no area.
    if (stretch <= 0) return;
    for (int s = 0; s < kSegments; ++s) {
        Quad(out, place(unit(kRings / 2, s), stretch), place(unit(kRings / 2, s), -stretch),
             place(unit(kRings / 2, s + 1), -stretch), place(unit(kRings / 2, s + 1), stretch));
    }
}

}  // namespace

void AppendColliderShape(const Engine::Collider* collider, std::vector<glm::vec3>& out) {
    if (auto* box = dynamic_cast<const Engine::BoxCollider*>(collider)) {
        AppendBox(box->center, box->size, out);
    } else if (auto* sphere = dynamic_cast<const Engine::SphereCollider*>(collider)) {
        AppendStretchedSphere(sphere->center, sphere->radius, 0, 1, out);
    } else if (auto* capsule = dynamic_cast<const Engine::CapsuleCollider*>(collider)) {
        // Height counts the caps: height 3 and radius 0.5 give 1.0, while height 0.8 gives -0.1,
        // raised to 0, a sphere.
        const float stretch = std::max(0.0f, capsule->height * 0.5f - capsule->radius);
        AppendStretchedSphere(capsule->center, capsule->radius, stretch, capsule->direction, out);
    }
}

}  // namespace Frontend

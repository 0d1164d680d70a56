// Collider::ClosestPoint and Collider::bounds for the four shapes. The
// shape's pose follows the
// physics world's rules (collider.hpp): the centre is scaled and rotated
// with the transform, a box scales per axis, a sphere by its largest axis,
// a capsule's height by its axis and its radius by the larger of the other
// two.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <limits>

#include "platform/log/log.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/mesh_shape_data.hpp"

namespace Engine {
namespace {

float MaxComponent(const glm::vec3& v) { return std::max(v.x, std::max(v.y, v.z)); }

struct ShapeFrame {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;  // absolute lossy scale
};

// The centre is moved by the signed scale and the sizes use the absolute one: with a scale of -2
// along x, a centre at x = 1 lands at -2 before rotation, while the shape's scale there is 2.
ShapeFrame FrameOf(const Collider& collider, const glm::vec3& center) {
    const Transform& t = *collider.transform();
    glm::vec3 lossy = t.lossyScale();
    glm::quat rotation = t.rotation();
    return {t.position() + rotation * (center * lossy), rotation, glm::abs(lossy)};
}

glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float length2 = glm::dot(ab, ab);
    // Both ends coincide, and the division below would be by zero.
    if (length2 <= 0.0f) return a;
    // The share of the way from a to b, held to the segment: for a = 0, b = 4 and p = 6 on one
    // axis it is 24 / 16 = 1.5, clamped to 1, which gives b.
    float t = std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

// The point of triangle abc nearest to p (Ericson, Real-Time Collision
// Detection, 5.1.5).
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    // The tests go corner a, corner b, edge ab, corner c, edge ac, edge bc, and then the face.
    // Here p lies behind a along both edges, so a is nearest.
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    glm::vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // Past edge ab on the side away from c, with the projection between a and b. For a = (0,0,0),
    // b = (4,0,0), c = (0,4,0) and p = (1,-2,0), d1 is 4 and d3 is -12, so the share is 4 / 16 and
    // the point is (1,0,0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    glm::vec3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denominator = va + vb + vc;
    if (denominator == 0.0f) return ClosestOnSegment(p, a, b);  // degenerate triangle
    // The point is above the face, and va, vb and vc are the unscaled weights of a, b and c. With
    // the same triangle and p = (1,1,5) they are 128, 64 and 64, so v = w = 0.25 and the point is
    // (1,1,0).
    float v = vb / denominator, w = vc / denominator;
    return a + ab * v + ac * w;
}

glm::vec3 ClosestOnSphere(const SphereCollider& sphere, const glm::vec3& p) {
    ShapeFrame f = FrameOf(sphere, sphere.center);
    float radius = std::abs(sphere.radius) * MaxComponent(f.scale);
    glm::vec3 offset = p - f.position;
    float distance = glm::length(offset);
    // Inside or on the surface the point is its own answer; past this line distance is above zero,
    // so the division holds.
    if (distance <= radius) return p;
    return f.position + offset * (radius / distance);
}

glm::vec3 ClosestOnBox(const BoxCollider& box, const glm::vec3& p) {
    ShapeFrame f = FrameOf(box, box.center);
    glm::vec3 half = glm::abs(box.size) * f.scale * 0.5f;
    // The conjugate of a unit quaternion is its inverse, so this brings p into the box's unrotated
    // axes, where the clamp works per axis.
    glm::vec3 local = glm::conjugate(f.rotation) * (p - f.position);
    glm::vec3 clamped = glm::clamp(local, -half, half);
    // Clamping leaves an inside point exactly as it was, so p is returned itself and not a copy
    // rounded by rotating there and back.
    if (clamped == local) return p;
    return f.position + f.rotation * clamped;
}

glm::vec3 ClosestOnCapsule(const CapsuleCollider& capsule, const glm::vec3& p) {
    ShapeFrame f = FrameOf(capsule, capsule.center);
    int axis = std::clamp(capsule.direction, 0, 2);
    float along = f.scale[axis];
    float across = std::max(f.scale[(axis + 1) % 3], f.scale[(axis + 2) % 3]);
    float radius = std::abs(capsule.radius) * across;
    // A height below the diameter is raised to it, which keeps the half segment from turning
    // negative and makes the shape a sphere. With height 2, radius 0.5, direction 1 and scale
    // (1,3,2), the radius is 1, the height 6 and the half segment 2.
    float height = std::max(std::abs(capsule.height) * along, 2.0f * radius);
    glm::vec3 direction(0.0f);
    direction[axis] = 1.0f;
    glm::vec3 halfSegment = f.rotation * direction * (0.5f * height - radius);
    glm::vec3 onAxis = ClosestOnSegment(p, f.position - halfSegment, f.position + halfSegment);
    glm::vec3 offset = p - onAxis;
    float distance = glm::length(offset);
    if (distance <= radius) return p;
    return onAxis + offset * (radius / distance);
}

// The world box around a box of half sizes `half` placed by the frame.
Bounds AroundBox(const ShapeFrame& f, const glm::vec3& half) {
    const glm::mat3 axes = glm::mat3_cast(f.rotation);
    // Each world axis adds up what the three rotated half sizes contribute to it: half sizes of 1
    // turned 45 degrees about z reach about 1.41 along x and y and 1 along z.
    const glm::vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    // Bounds is given full sizes, hence the doubling.
    return Bounds(f.position, reach * 2.0f);
}

}  // namespace

glm::vec3 Collider::ClosestPoint(const glm::vec3& position) const {
    switch (shape_) {
        case ColliderShape::Sphere:
            return ClosestOnSphere(static_cast<const SphereCollider&>(*this), position);
        case ColliderShape::Box:
            return ClosestOnBox(static_cast<const BoxCollider&>(*this), position);
        case ColliderShape::Capsule:
            return ClosestOnCapsule(static_cast<const CapsuleCollider&>(*this), position);
        case ColliderShape::Mesh:
            break;
    }
    const auto& mesh = static_cast<const MeshCollider&>(*this);
    // A mesh not marked convex still goes on to the hull below when it has an attached rigidbody.
    if (!mesh.convex && attachedRigidbody() == nullptr) {
        if (!mesh.concaveReported_) {
            // Set once per collider, so that a query repeated every frame logs a single error.
            mesh.concaveReported_ = true;
            Log::Error("ClosestPoint: " + name() +
                       " is a concave mesh collider; only convex ones have a closest point");
        }
        return position;
    }
    // Held for the whole query, as points and faces refer into it.
    std::shared_ptr<detail::MeshShapeData> data = mesh.HullData();
    const std::vector<glm::vec3>& points = data->HullPoints();
    const std::vector<int>& faces = data->HullTriangles();
    if (points.empty()) return position;

    ShapeFrame f = FrameOf(mesh, glm::vec3(0.0f));
    auto world = [&](int index) {
        return f.position + f.rotation * (points[static_cast<std::size_t>(index)] * f.scale);
    };
    glm::vec3 best = world(0);
    // Distances are compared squared throughout, which keeps their order and needs no square root.
    float bestDistance = glm::dot(position - best, position - best);
    if (faces.empty()) {
        // A hull with no faces (all vertices on a line): its points and the
        // segments between them.
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = i; j < points.size(); ++j) {
                // When i equals j the segment is a single point, which ClosestOnSegment returns as
                // it is.
                glm::vec3 q = ClosestOnSegment(position, world(static_cast<int>(i)), world(static_cast<int>(j)));
                float d = glm::dot(position - q, position - q);
                if (d < bestDistance) bestDistance = d, best = q;
            }
        return best;
    }
    // Inside when on the inner side of every face plane, the inner side
    // being the one of the hull's centroid. A flat hull has no inside.
    glm::vec3 centroid(0.0f);
    for (std::size_t i = 0; i < points.size(); ++i) centroid += world(static_cast<int>(i));
    // The average of a convex hull's vertices cannot lie outside it, so it marks the inner side
    // whichever way a face is wound.
    centroid /= static_cast<float>(points.size());
    bool inside = true;
    for (std::size_t t = 0; t + 2 < faces.size(); t += 3) {
        glm::vec3 a = world(faces[t]), b = world(faces[t + 1]), c = world(faces[t + 2]);
        glm::vec3 normal = glm::cross(b - a, c - a);
        float centroidSide = glm::dot(normal, centroid - a);
        // Opposite signs of the two sides put the point outside this face; a value of exactly 0 is
        // on the plane and still counts as inside.
        float pointSide = glm::dot(normal, position - a);
        // Dividing by the normal's length would give the centroid's distance from the plane, so
        // the test below calls the hull flat when that distance is within a millionth of edge ab,
        // whatever the mesh's size.
        float scale = glm::length(normal) * glm::length(b - a);
        if (std::abs(centroidSide) <= 1e-6f * scale)
            inside = false;  // flat hull
        else if ((centroidSide < 0.0f) == (pointSide > 0.0f) && pointSide != 0.0f)
            inside = false;
        // The nearest face point is kept up even while the point still seems inside, because a
        // later face may rule that out.
        glm::vec3 q = ClosestOnTriangle(position, a, b, c);
        float d = glm::dot(position - q, position - q);
        if (d < bestDistance) bestDistance = d, best = q;
    }
    return inside ? position : best;
}

Bounds Collider::bounds() const {
    switch (shape_) {
        case ColliderShape::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(*this);
            ShapeFrame f = FrameOf(sphere, sphere.center);
            return Bounds(f.position, glm::vec3(2.0f * std::abs(sphere.radius) * MaxComponent(f.scale)));
        }
        case ColliderShape::Box: {
            const auto& box = static_cast<const BoxCollider&>(*this);
            ShapeFrame f = FrameOf(box, box.center);
            return AroundBox(f, glm::abs(box.size) * f.scale * 0.5f);
        }
        case ColliderShape::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(*this);
            ShapeFrame f = FrameOf(capsule, capsule.center);
            int axis = std::clamp(capsule.direction, 0, 2);
            float radius = std::abs(capsule.radius) * std::max(f.scale[(axis + 1) % 3], f.scale[(axis + 2) % 3]);
            glm::vec3 half(radius);
            // Raised to the radius as in ClosestOnCapsule. The box is built around the capsule
            // before turning, so a tilted capsule may get bounds larger than its tightest ones.
            half[axis] = std::max(0.5f * std::abs(capsule.height) * f.scale[axis], radius);
            return AroundBox(f, half);
        }
        case ColliderShape::Mesh:
            break;
    }
    const auto& mesh = static_cast<const MeshCollider&>(*this);
    // The shared mesh is used when it is set and resolves to an object; otherwise the collider's
    // own vertices are.
    const std::vector<glm::vec3>& vertices =
        mesh.sharedMesh.IsSet() && mesh.sharedMesh.Get() != nullptr ? mesh.sharedMesh.Get()->vertices : mesh.vertices;
    const glm::mat4& m = transform()->localToWorldMatrix();
    if (vertices.empty()) return Bounds(transform()->position(), glm::vec3(0.0f));
    // Starts as an empty box at the first vertex, so that the world's origin is not drawn into the
    // bounds.
    Bounds box(glm::vec3(m * glm::vec4(vertices.front(), 1.0f)), glm::vec3(0.0f));
    for (const glm::vec3& vertex : vertices) box.Encapsulate(glm::vec3(m * glm::vec4(vertex, 1.0f)));
    return box;
}

}  // namespace Engine

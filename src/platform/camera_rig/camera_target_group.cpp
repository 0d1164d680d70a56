/*
 * Keeps a weighted list of transforms and reduces it to a centre and a radius. Members without a
 * transform or a positive weight stay in the list but are ignored by IsEmpty, Position and Radius
 * alike.
 */
#include "platform/camera_rig/camera_target_group.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Engine::CameraRig {

void CameraTargetGroup::AddMember(Transform* target, float weight, float radius) {
    if (target == nullptr) return;
    weight = std::max(weight, 0.0f);
    radius = std::max(radius, 0.0f);
    // A transform already listed gets the new weight and radius, so adding it again doesn't count
    // it twice.
    if (int index = FindMember(target); index >= 0) {
        targets[static_cast<std::size_t>(index)].weight = weight;
        targets[static_cast<std::size_t>(index)].radius = radius;
        return;
    }
    targets.push_back({target, weight, radius});
}

void CameraTargetGroup::RemoveMember(const Transform* target) {
    if (int index = FindMember(target); index >= 0) targets.erase(targets.begin() + index);
}

int CameraTargetGroup::FindMember(const Transform* target) const {
    // Without this test a null argument would match an entry whose target no longer resolves.
    if (target == nullptr) return -1;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i].target.Get() == target) return static_cast<int>(i);
    return -1;
}

bool CameraTargetGroup::IsEmpty() const {
    return std::none_of(targets.begin(), targets.end(),
                        [](const CameraTargetGroupMember& m) { return m.weight > 0 && m.target.Get() != nullptr; });
}

glm::vec3 CameraTargetGroup::Position() const {
    glm::vec3 sum(0.0f);
    float weights = 0;
    for (const CameraTargetGroupMember& member : targets) {
        const Transform* target = member.target.Get();
        if (target == nullptr || !(member.weight > 0)) continue;
        sum += target->position() * member.weight;
        weights += member.weight;
    }
    // Weight 1 at x 0 and weight 3 at x 8 give 24 / 4, so x 6; with nothing to weigh, the group's
    // own position serves.
    return weights > 0 ? sum / weights : transform()->position();
}

float CameraTargetGroup::Radius() const {
    glm::vec3 centre = Position();
    float radius = 0;
    for (const CameraTargetGroupMember& member : targets) {
        const Transform* target = member.target.Get();
        if (target == nullptr || !(member.weight > 0)) continue;
        // Weight shifts the centre but doesn't scale the reach: with the centre at x 6, a member
        // at x 0 with radius 1 needs 7.
        radius = std::max(radius, glm::distance(centre, target->position()) + std::max(member.radius, 0.0f));
    }
    return radius;
}

}  // namespace Engine::CameraRig

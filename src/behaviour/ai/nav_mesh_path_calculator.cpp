#include "behaviour/ai/nav_mesh_path_calculator.hpp"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/navigation/nav_mesh.hpp"
#include "platform/time/time.hpp"

namespace Behaviour {

namespace {

float SquaredFlatDistance(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

NavMeshPathCalculator::NavMeshPathCalculator()
    : distanceChangeToCalculatePath(UPDATE_PATH_DISTANCE_CHANGE * UPDATE_PATH_DISTANCE_CHANGE),
      distanceToSetNextCorner(UPDATE_CORNER_DISTANCE_CHANGE * UPDATE_CORNER_DISTANCE_CHANGE) {
    keys.reserve(DEFAULT_COLLECTION_CAPACITY);
    users.reserve(DEFAULT_COLLECTION_CAPACITY);
    ownedLists.reserve(DEFAULT_COLLECTION_CAPACITY);
    for (int i = 0; i < DEFAULT_COLLECTION_CAPACITY; ++i) {
        ownedLists.push_back(std::make_unique<std::vector<glm::vec3>>());
        ownedLists.back()->reserve(kMaxCorners);
        cornersPool.push_back(ownedLists.back().get());
    }
}

NavMeshPathCalculator::~NavMeshPathCalculator() = default;

std::vector<glm::vec3>* NavMeshPathCalculator::TakeList() {
    if (cornersPool.empty()) {
        ownedLists.push_back(std::make_unique<std::vector<glm::vec3>>());
        ownedLists.back()->reserve(kMaxCorners);
        return ownedLists.back().get();
    }
    std::vector<glm::vec3>* list = cornersPool.front();
    cornersPool.pop_front();
    return list;
}

void NavMeshPathCalculator::StartCalculatingPath(INavMeshPathUser* user) {
    if (user == nullptr || users.contains(user)) return;
    NavMeshCalculatePathInfo info;
    info.corners = TakeList();
    info.updateTime = user->IsRewriteUpdateTime() ? user->UpdateTime() : DEFAULT_UPDATE_PATH_TIME;
    keys.push_back(user);
    NavMeshCalculatePathInfo& stored = users.emplace(user, info).first->second;
    CalculatePath(user);
    SetUserInfo(user, stored);
    if (cornersCount > 0) user->SetNextSamplePosition(corners[0]);
}

void NavMeshPathCalculator::StopCalculatingPath(INavMeshPathUser* user) {
    auto found = users.find(user);
    if (found == users.end()) return;
    found->second.corners->clear();
    cornersPool.push_back(found->second.corners);
    users.erase(found);
    auto key = std::find(keys.begin(), keys.end(), user);
    if (isPassRunning) {
        *key = nullptr;
        hasRemovedDuringPass = true;
    } else {
        keys.erase(key);
    }
}

bool NavMeshPathCalculator::IsCalculatingPath(const INavMeshPathUser* user) const { return users.contains(user); }

const NavMeshCalculatePathInfo* NavMeshPathCalculator::Info(const INavMeshPathUser* user) const {
    auto found = users.find(user);
    return found != users.end() ? &found->second : nullptr;
}

bool NavMeshPathCalculator::CanArriveTarget(const glm::vec3& source, const glm::vec3& destination) {
    Engine::NavMeshPath newPath;
    Engine::NavMesh::CalculatePath(source, destination, Engine::NavMesh::AllAreas, newPath);
    return newPath.status() == Engine::NavMeshPathStatus::PathComplete;
}

void NavMeshPathCalculator::CalculatePath(INavMeshPathUser* user) {
    glm::vec3 source = user->Position();
    if (user->ShouldSampleSourcePositionOnNavMesh()) {
        Engine::NavMeshHit hit;
        if (Engine::NavMesh::SamplePosition(source, hit, std::numeric_limits<float>::infinity(),
                                            Engine::NavMesh::AllAreas))
            source = hit.position;
    }
    Engine::NavMesh::CalculatePath(source, user->NavMeshTarget(), Engine::NavMesh::AllAreas, path);
    cornersCount = path.GetCornersNonAlloc(std::span<glm::vec3>(corners));
}

void NavMeshPathCalculator::SetUserInfo(INavMeshPathUser* user, NavMeshCalculatePathInfo& info) {
    info.corners->clear();
    if (cornersCount > 1) info.corners->insert(info.corners->end(), corners.begin(), corners.begin() + cornersCount);
    info.nextCorner = 1;
    info.lastTargetPosition = user->NavMeshTarget();
    info.currentTime = 0.0f;
}

void NavMeshPathCalculator::Update() { Tick(Engine::Time::deltaTime()); }

void NavMeshPathCalculator::Tick(float deltaTime) {
    if (isPassRunning) return;
    isPassRunning = true;
    const std::size_t count = keys.size();
    for (std::size_t i = 0; i < count; ++i) {
        INavMeshPathUser* user = keys[i];
        if (user == nullptr) continue;
        NavMeshCalculatePathInfo& info = users.find(user)->second;
        const glm::vec3 target = user->NavMeshTarget();
        if (info.currentTime + deltaTime >= info.updateTime &&
            SquaredDistance(info.lastTargetPosition, target) >= distanceChangeToCalculatePath) {
            const int reached = info.nextCorner;
            CalculatePath(user);
            SetUserInfo(user, info);
            if (cornersCount > 0) user->SetNextSamplePosition(corners[std::clamp(reached, 0, cornersCount - 1)]);
            continue;
        }
        if (info.corners->empty()) {
            info.currentTime += deltaTime;
            user->SetNextSamplePosition(target);
            continue;
        }
        const int last = static_cast<int>(info.corners->size()) - 1;
        int next = std::clamp(info.nextCorner, 0, last);
        if (SquaredFlatDistance((*info.corners)[static_cast<std::size_t>(next)], user->Position()) <
            distanceToSetNextCorner)
            next = std::clamp(next + 1, 0, last);
        info.nextCorner = next;
        info.currentTime += deltaTime;
        // The call may remove this user (or others): nothing of the record is
        // touched after it.
        user->SetNextSamplePosition((*info.corners)[static_cast<std::size_t>(next)]);
    }
    isPassRunning = false;
    if (hasRemovedDuringPass) {
        keys.erase(std::remove(keys.begin(), keys.end(), nullptr), keys.end());
        hasRemovedDuringPass = false;
    }
}

}  // namespace Behaviour

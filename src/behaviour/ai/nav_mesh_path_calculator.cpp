/*
 * Keeps three tables in step: keys and records share an index, and users maps a user to it. A path
 * calculation fills one shared corner buffer, which SetUserInfo copies into the user's record
 * before another calculation can overwrite it. Handing a point to a user can lead back into
 * StartCalculatingPath or StopCalculatingPath, so points are copied out first and removals during
 * a pass leave gaps that are closed afterwards.
 */
#include "behaviour/ai/nav_mesh_path_calculator.hpp"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/navigation/nav_mesh.hpp"
#include "platform/time/time.hpp"

namespace Behaviour {

namespace {

// Height is left out, so a corner counts as reached even when the user's position lies above or
// below it.
float SquaredFlatDistance(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Height counts here: a target that only rises or falls can still trigger a new path.
float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The users the tables and the corner lists are made for up front.
constexpr int kPreparedUsers = 128;

}  // namespace

// Both thresholds are kept squared to match the squared distances: 0.3 becomes 0.09, and 1.0 stays
// 1.0.
NavMeshPathCalculator::NavMeshPathCalculator()
    : distanceChangeToCalculatePath(UPDATE_PATH_DISTANCE_CHANGE * UPDATE_PATH_DISTANCE_CHANGE),
      distanceToSetNextCorner(UPDATE_CORNER_DISTANCE_CHANGE * UPDATE_CORNER_DISTANCE_CHANGE) {
    // Sized for a horde, not only for the 20 users of the tables' own
    // capacity: a level's wave puts about a hundred units on the paths at
    // once, and each new peak of users would otherwise allocate mid-fight.
    keys.reserve(kPreparedUsers);
    records.reserve(kPreparedUsers);
    users.reserve(kPreparedUsers);
    ownedLists.reserve(kPreparedUsers);
    cornersPool.reserve(kPreparedUsers);
    for (int i = 0; i < kPreparedUsers; ++i) {
        ownedLists.push_back(std::make_unique<std::vector<glm::vec3>>());
        ownedLists.back()->reserve(kMaxCorners);
        cornersPool.push_back(ownedLists.back().get());
    }
}

NavMeshPathCalculator::~NavMeshPathCalculator() = default;

// ownedLists owns the lists for the calculator's whole life; cornersPool holds only the free ones.
// A list made here enters the pool when its user is removed.
std::vector<glm::vec3>* NavMeshPathCalculator::TakeList() {
    if (cornersPool.empty()) {
        ownedLists.push_back(std::make_unique<std::vector<glm::vec3>>());
        ownedLists.back()->reserve(kMaxCorners);
        return ownedLists.back().get();
    }
    std::vector<glm::vec3>* list = cornersPool.back();
    cornersPool.pop_back();
    return list;
}

void NavMeshPathCalculator::StartCalculatingPath(INavMeshPathUser* user) {
    if (user == nullptr || users.contains(user)) return;
    NavMeshCalculatePathInfo info;
    info.corners = TakeList();
    info.updateTime = user->IsRewriteUpdateTime() ? user->UpdateTime() : DEFAULT_UPDATE_PATH_TIME;
    const std::size_t index = keys.size();
    users.emplace(user, index);
    keys.push_back(user);
    records.push_back(info);
    CalculatePath(user);
    SetUserInfo(user, records[index]);
    if (cornersCount > 0) {
        // Copied, because the user may start another path in this call and overwrite the shared
        // buffer.
        const glm::vec3 start = corners[0];
        user->SetNextSamplePosition(start);
    }
}

void NavMeshPathCalculator::StopCalculatingPath(INavMeshPathUser* user) {
    auto found = users.find(user);
    if (found == users.end()) return;
    const std::size_t index = found->second;
    users.erase(found);
    // Clearing keeps the capacity, so the next user of this list need not allocate for its
    // corners.
    records[index].corners->clear();
    cornersPool.push_back(records[index].corners);
    records[index].corners = nullptr;
    // During a pass only the entry is emptied: erasing it would shift the indexes that Tick is
    // walking.
    keys[index] = nullptr;
    if (isPassRunning) {
        hasRemovedDuringPass = true;
        return;
    }
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
    // Users behind the gap move down by one: after removing index 1 of three, the user at 2 is
    // found at 1.
    for (auto& entry : users)
        if (entry.second > index) --entry.second;
}

// Closes the gaps in registration order: A, null, C becomes A, C, and C's lookup changes from 2 to
// 1. Removed users have already left the lookup, so only moved ones need a new index.
void NavMeshPathCalculator::CompactAfterPass() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == nullptr) continue;
        if (kept != i) {
            keys[kept] = keys[i];
            records[kept] = records[i];
            users[keys[kept]] = kept;
        }
        ++kept;
    }
    keys.resize(kept);
    records.resize(kept);
}

bool NavMeshPathCalculator::IsCalculatingPath(const INavMeshPathUser* user) const { return users.contains(user); }

// The pointer leads into the records vector, so a later registration or removal can invalidate it
// or make it show another user's record.
const NavMeshCalculatePathInfo* NavMeshPathCalculator::Info(const INavMeshPathUser* user) const {
    auto found = users.find(user);
    return found != users.end() ? &records[found->second] : nullptr;
}

// A partial path counts as no. The path object is local, so the users' shared path and corners
// stay untouched.
bool NavMeshPathCalculator::CanArriveTarget(const glm::vec3& source, const glm::vec3& destination) {
    Engine::NavMeshPath newPath;
    Engine::NavMesh::CalculatePath(source, destination, Engine::NavMesh::AllAreas, newPath);
    return newPath.status() == Engine::NavMeshPathStatus::PathComplete;
}

void NavMeshPathCalculator::CalculatePath(INavMeshPathUser* user) {
    glm::vec3 source = user->Position();
    if (user->ShouldSampleSourcePositionOnNavMesh()) {
        Engine::NavMeshHit hit;
        // The search radius is unlimited; when nothing is found, the user's raw position is the
        // source.
        if (Engine::NavMesh::SamplePosition(source, hit, std::numeric_limits<float>::infinity(),
                                            Engine::NavMesh::AllAreas))
            source = hit.position;
    }
    Engine::NavMesh::CalculatePath(source, user->NavMeshTarget(), Engine::NavMesh::AllAreas, path);
    cornersCount = path.GetCornersNonAlloc(std::span<glm::vec3>(corners));
}

void NavMeshPathCalculator::SetUserInfo(INavMeshPathUser* user, NavMeshCalculatePathInfo& info) {
    info.corners->clear();
    // A path of one corner is stored as empty, which makes Tick send the user straight to its
    // target.
    if (cornersCount > 1) info.corners->insert(info.corners->end(), corners.begin(), corners.begin() + cornersCount);
    // Corner 0 is the path's start, so walking begins with corner 1.
    info.nextCorner = 1;
    info.lastTargetPosition = user->NavMeshTarget();
    info.currentTime = 0.0f;
}

void NavMeshPathCalculator::Update() { Tick(Engine::Time::deltaTime()); }

void NavMeshPathCalculator::Tick(float deltaTime) {
    // A Tick called from a user's callback returns here, so passes never nest.
    if (isPassRunning) return;
    isPassRunning = true;
    // Users added by callbacks land at or beyond this count and are not visited in this pass.
    const std::size_t count = keys.size();
    for (std::size_t i = 0; i < count; ++i) {
        INavMeshPathUser* user = keys[i];
        if (user == nullptr) continue;
        // The call at the end of each branch may register or remove users:
        // nothing of the record is touched after it.
        NavMeshCalculatePathInfo& info = records[i];
        const glm::vec3 target = user->NavMeshTarget();
        // With a period of 0.5, a time of 0.45 and a frame of 0.1 pass the first test. If the
        // target has moved too little, the time keeps growing, and the new path comes in the first
        // frame in which the target is far enough from its last position.
        if (info.currentTime + deltaTime >= info.updateTime &&
            SquaredDistance(info.lastTargetPosition, target) >= distanceChangeToCalculatePath) {
            // Read before SetUserInfo, which sets the record back to corner 1.
            const int reached = info.nextCorner;
            CalculatePath(user);
            SetUserInfo(user, info);
            if (cornersCount > 0) {
                // If corner 4 was next and the new path has 3 corners, the user gets the one at
                // index 2.
                const glm::vec3 point = corners[static_cast<std::size_t>(std::clamp(reached, 0, cornersCount - 1))];
                user->SetNextSamplePosition(point);
            }
            continue;
        }
        if (info.corners->empty()) {
            info.currentTime += deltaTime;
            user->SetNextSamplePosition(target);
            continue;
        }
        const int last = static_cast<int>(info.corners->size()) - 1;
        int next = std::clamp(info.nextCorner, 0, last);
        // At most one corner is passed per frame, even if the following one is also within reach.
        if (SquaredFlatDistance((*info.corners)[static_cast<std::size_t>(next)], user->Position()) <
            distanceToSetNextCorner)
            next = std::clamp(next + 1, 0, last);
        info.nextCorner = next;
        info.currentTime += deltaTime;
        // Held by value, because the user may unregister in the call and its list is then cleared.
        const glm::vec3 point = (*info.corners)[static_cast<std::size_t>(next)];
        user->SetNextSamplePosition(point);
    }
    isPassRunning = false;
    // isPassRunning is already false here, and no callbacks run while the tables are compacted.
    if (hasRemovedDuringPass) {
        hasRemovedDuringPass = false;
        CompactAfterPass();
    }
}

}  // namespace Behaviour

#pragma once
// NavMeshPathCalculator: the scene's one path service. It keeps a path per
// registered user (INavMeshPathUser), recalculates it when the user's period
// has passed and its target has moved, walks the user from corner to corner
// and hands it the point to head for, every frame (its own per-frame call,
// so it goes on while the game's updates are locked).
//
// Per user and frame, in registration order:
// 1. Recalculation, when currentTime + dt >= the period and the target has
//    moved by at least 0.3 since the last calculation: a new path, the
//    record reset (corner 1 next, time 0), and the user receives the new
//    path's corner at the index it had reached on the old path, or the new
//    path's last corner when the new path is shorter. Nothing else for it
//    in that frame.
// 2. Otherwise, without corners (no path, or a path of one corner): the
//    time grows and the user receives its target itself.
// 3. Otherwise: a corner closer than 1.0 horizontally is reached and the
//    next one taken (the last one stays); the user receives the corner, and
//    the time grows.
//
// A pass visits the users present when it begins, by index. A user removed
// during the pass (by itself or another user's call) is not called again in
// it; the removal takes its place out of the list once the pass is over, so
// no other user misses its frame. A user registered during the pass waits
// for the next one.
//
// Steady state allocates nothing: one path object and one corner buffer of
// kMaxCorners serve all users, corner lists come from a pool of 128 made
// up front (more are made on demand and kept), and the user tables, the
// lookup included (an open table that keeps its entries in place), are
// sized for 128 users.
#include <array>
#include <boost/unordered/unordered_flat_map.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "behaviour/model/i_nav_mesh_path_user.hpp"
#include "behaviour/model/nav_mesh_calculate_path_info.hpp"
#include "core/singleton/singleton.hpp"
#include "platform/navigation/nav_mesh_path.hpp"

namespace Behaviour {

class NavMeshPathCalculator : public FyrnCommon::Singleton::Singleton<NavMeshPathCalculator> {
public:
    static constexpr int DEFAULT_COLLECTION_CAPACITY = 20;
    static constexpr float DEFAULT_UPDATE_PATH_TIME = 0.5f;
    static constexpr float UPDATE_PATH_DISTANCE_CHANGE = 0.3f;
    static constexpr float UPDATE_CORNER_DISTANCE_CHANGE = 1.0f;
    static constexpr int kMaxCorners = 20;

    NavMeshPathCalculator();
    ~NavMeshPathCalculator() override;

    // Registers a user and hands it the start of its first path; a
    // registered user is left alone.
    void StartCalculatingPath(INavMeshPathUser* user);
    // Unregisters a user (its corner list goes back to the pool); an
    // unregistered user is ignored.
    void StopCalculatingPath(INavMeshPathUser* user);
    bool IsCalculatingPath(const INavMeshPathUser* user) const;
    // Whether a complete path leads from `source` to `destination`.
    static bool CanArriveTarget(const glm::vec3& source, const glm::vec3& destination);

    // One pass over the users with the frame time `deltaTime`.
    void Tick(float deltaTime);
    void Update() override;

    int UsersCount() const { return static_cast<int>(users.size()); }
    int PooledListsCount() const { return static_cast<int>(cornersPool.size()); }
    const NavMeshCalculatePathInfo* Info(const INavMeshPathUser* user) const;

private:
    void CalculatePath(INavMeshPathUser* user);
    void SetUserInfo(INavMeshPathUser* user, NavMeshCalculatePathInfo& info);
    std::vector<glm::vec3>* TakeList();

    void CompactAfterPass();

    std::vector<std::vector<glm::vec3>*> cornersPool;
    std::vector<std::unique_ptr<std::vector<glm::vec3>>> ownedLists;
    // In registration order, each user's record beside it; a user removed
    // during a pass leaves a null entry until the pass ends. `users` gives a
    // user's place in both.
    std::vector<INavMeshPathUser*> keys;
    std::vector<NavMeshCalculatePathInfo> records;
    boost::unordered_flat_map<const INavMeshPathUser*, std::size_t> users;
    std::array<glm::vec3, kMaxCorners> corners{};
    Engine::NavMeshPath path;
    int cornersCount = 0;
    float distanceChangeToCalculatePath = 0.0f;
    float distanceToSetNextCorner = 0.0f;
    bool isPassRunning = false;
    bool hasRemovedDuringPass = false;
};

}  // namespace Behaviour

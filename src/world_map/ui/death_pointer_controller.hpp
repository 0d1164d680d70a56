#pragma once
// DeathPointerController: the way back to the player's lost backpack (a
// scene singleton, one per scene, gone with it). The death record's level
// (LevelSavings' PlayerDeathInfo) says where the backpack lies; an empty
// one means there is none. The map scene and a starting level first open
// the death pointer window, then ask for the pointer; each request starts
// again from no targets.
//
// On the map (TryShowPointer(map)): the death's location is the one the
// location service gives for the death level. The death counts when that
// location's current level is the death level, or the death level is a
// sub-level whose parent is that current level (a death in a level the
// location has moved past counts not). When it counts and the map spawned
// the location's holder, the holder shows its death view and its marker
// point becomes the pointer's target.
//
// In a level (TryShowPointer(level)): only when the death level is a
// sub-level whose parent is the running level and this level has teleport
// points into it: the points carry the lost backpack's arrows (the markers
// user "lost_backpack", priority 50, shown always, both arrows of the
// backpack settings switched on at each point), and the window gets no
// aims from this controller. The markers user is unregistered when the
// controller goes with its scene. A death in the running level itself adds
// nothing: the backpack lies there.
//
// Every frame, except in the sub-level case, the open DeathPointerWindow
// (looked up from the scene's window manager until one is found) aims at
// the targets while the pointer shows, else at none. A destroyed target is
// skipped.
#include <string>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class Transform;
}
namespace Level {
class Level;
}
namespace Windows {
class DeathPointerWindow;
}

namespace WorldMap {

class IDeathPointerMap;

class DeathPointerController : public FyrnCommon::Singleton::Singleton<DeathPointerController> {
public:
    void TryShowPointer(IDeathPointerMap& map);
    // None: no level runs, and nothing is marked.
    void TryShowPointer(Level::Level* currentLevel);

    bool IsShowPointer() const { return isShowPointer; }
    bool IsLostBackpackOnSubLevel() const { return isLostBackpackOnSubLevel; }
    // The targets alive now, in order.
    std::vector<Engine::Transform*> Targets() const;

    void Update() override;

protected:
    void OnDestroy() override;

private:
    // Back to no targets; a sub-level case before unregisters its arrows.
    void Clear();
    static std::string DeathLevelKey();

    Engine::Ref<Windows::DeathPointerWindow> deathPointerWindow;
    bool isShowPointer = false;
    bool isLostBackpackOnSubLevel = false;
    std::vector<Engine::Ref<Engine::Transform>> targets;
    std::vector<Engine::Transform*> aims_;
};

}  // namespace WorldMap

#pragma once
// RemoteChangeObjectsLevelController: applies the remote value
// "remote_change_level_objects" to the player base when the level
// initialises: building parts (at start, and each building the base links
// add later), survivor spots, and the linked objects of the current level.
// A level without base links is left untouched.
//
// A building part's record is found by the part's link key (the first
// record of a key counts); its position, and its rotation when asked, go to
// the part's own transform, or for a fence to the transform's parent. A
// survivor spot gets its position and, when asked, its rotation. A linked
// object of this level (found by its holder's key among the objects
// controller's link holders) gets its position, its rotation when asked,
// is activated when asked and then deactivated when asked (both: it ends
// inactive), and is rescaled when asked.
//
// Rescaling a transform T by m: a new object named T's name followed by
// "ScaleParent" is made a child of T's parent at T's world position and
// rotation with T's local scale; T becomes its child (keeping its world
// pose) and T's local scale is multiplied by m, so T grows by m about its
// own pivot.
//
// Bad records change nothing of their object, with one error line each: a
// linked-object key no holder has, or a rescale by 0 or less (which would
// collapse the object). An unreadable value reads as empty (the remote
// reader's one error line).
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <string>

#include "level/base_level_controller.hpp"
#include "level/model/remote_change_level_objects.hpp"
#include "platform/events/event.hpp"

namespace Engine {
class Transform;
}
namespace Units {
class BaseObject;
}

namespace Level {

class ILevelObjectsController;
class LevelBaseLinksController;

class RemoteChangeObjectsLevelController : public BaseLevelController {
public:
    void Initialize(Level* level, LevelSaver* levelSaver) override;
    void OnDestroy() override;

    static constexpr const char* SCALE_PARENT_SUFFIX = "ScaleParent";
    // See above; the new parent, or none when m is 0 or less.
    static Engine::Transform* Rescale(Engine::Transform& transform, float multiplier);

    BOOST_DESCRIBE_CLASS(RemoteChangeObjectsLevelController, (BaseLevelController), (), (), ())

private:
    void ChangeBuilding(Units::BaseObject* building);
    void ChangeCustomObjects();

    Engine::Ref<LevelBaseLinksController> levelBaseLinksController_;
    std::shared_ptr<RemoteChangeLevelObjects> remoteChangeLevelObjects_;
    std::map<std::string, BaseBuildingChangeInfo> buildingsChangeInfos_;
    // Owned by the level, as this controller is.
    const ILevelObjectsController* levelLinksController_ = nullptr;
    Engine::Subscription newBuildingAdded_;
};

}  // namespace Level

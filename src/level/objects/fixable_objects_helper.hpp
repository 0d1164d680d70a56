#pragma once
// FixableObjectsHelper: the level objects controller's handler of the
// fixable objects. Built, in order: each authored object is initialised
// with the level's remote entry of its save key (or none) and asked to
// check whether it opens; the ones then active in the hierarchy are the
// active objects (template order). The non-permanent ones are restored from
// the per-visit save, the permanent ones from the permanent save. Only then
// does each active object get its saving controller, and the handler follows
// its OnOpened, so what the set-up and the restore raised is neither written
// again nor reported. A live opening sends "fixable_object_fixed" with the
// object's analytics key.
//
// FixedObjectsKeys: the save keys of the opened active objects, in order;
// FixedObjectsCountPercent: their share of the active objects x 100 (0
// without active objects). Dispose stops following the openings, then
// disposes the saving controllers.
//
// The template tools: GetFixableObjectsRemoteInfo makes one entry per
// object from its authored state; TrySetOverridenFixableObjectsToTemplate
// writes each entry of a matching id back into its object.
#include <memory>
#include <string>
#include <vector>

#include "level/model/fixable_object_remote_info.hpp"
#include "level/objects/base_objects_helper.hpp"
#include "level/objects/fixable_object_saving_controller.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace LevelObjects {
class FixableObject;
}

namespace Level {

class FixableObjectsHelper : public BaseObjectsHelper {
public:
    FixableObjectsHelper(const std::vector<Engine::Ref<LevelObjects::FixableObject>>& fixableObjects,
                         LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo);
    ~FixableObjectsHelper() override;

    std::vector<LevelObjects::FixableObject*> ActiveFixableObjects() const;
    std::vector<std::string> FixedObjectsKeys() const;
    float FixedObjectsCountPercent() const;

    void Dispose() override;

    // The template tools.
    static std::vector<FixableObjectRemoteInfo> GetFixableObjectsRemoteInfo(
        const std::vector<LevelObjects::FixableObject*>& objects);
    static void TrySetOverridenFixableObjectsToTemplate(const std::vector<LevelObjects::FixableObject*>& objects,
                                                        const std::vector<FixableObjectRemoteInfo>& infos);
    static void SetOverridenFixableObjectToTemplate(LevelObjects::FixableObject& object,
                                                    const FixableObjectRemoteInfo& info);

private:
    std::vector<Engine::Ref<LevelObjects::FixableObject>> activeFixableObjects;
    std::vector<std::unique_ptr<FixableObjectSavingController>> fixableObjectSavingControllers;
    std::vector<Engine::Subscription> openedSubscriptions;
};

}  // namespace Level

#pragma once
// IMission: a mission of the story chain or of the daily missions. Records
// hold missions by reference, each naming its concrete mission type. The
// mission family and its operations come with the missions; the analytics
// key is the part the analytics read, completion and the skip mark the part
// the developer tools use, and the start-up steps (Initialize, GenerateKey,
// TryEnableToSendTutorialEvents, Dispose, Clone) the part a level uses to
// play its own copy of a local mission.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
struct TypeInfo;
}

namespace Missions {

class MissionSavedInfo;

class IMission {
public:
    // Reads the saved progress of a mission (its id, the record class to
    // read it as); writes it back.
    using GetSavedInfo =
        std::function<std::shared_ptr<MissionSavedInfo>(std::string_view missionId, const Engine::TypeInfo* type)>;
    using SetSavedInfo = std::function<void(std::string_view missionId, MissionSavedInfo& savedInfo)>;

    virtual ~IMission() = default;
    // The mission's key in analytics events; empty until the mission
    // family defines it.
    virtual std::string AnalyticKey() const { return {}; }
    // Completes the mission (the developer menu passes true); the base does
    // nothing.
    virtual void Complete(bool isCompleted) { (void)isCompleted; }
    // Marks the mission as skipped from the developer menu.
    virtual void SkippedFromDebug() {}

    // Starts the mission: whether it is completed already, whether it plays
    // inside a level, and where its progress is read and written.
    virtual void Initialize(bool isCompleted, bool isLocal, GetSavedInfo getSavedInfo, SetSavedInfo setSavedInfo) {
        (void)isCompleted;
        (void)isLocal;
        (void)getSavedInfo;
        (void)setSavedInfo;
    }
    // Makes the mission's save key from its index among its level's slots.
    virtual void GenerateKey(int index) { (void)index; }
    // Lets the mission send tutorial analytics under the name (none when
    // the name is empty).
    virtual void TryEnableToSendTutorialEvents(const std::string& name) { (void)name; }
    // Ends the mission: it lets go of what it follows.
    virtual void Dispose() {}
    // A new mission of the same kind and authored state; none for a kind
    // that cannot be copied.
    virtual std::shared_ptr<IMission> Clone() const { return nullptr; }
};

}  // namespace Missions

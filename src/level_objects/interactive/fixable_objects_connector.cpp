/*
 * Waits until a whole list of fixable objects is open, then plays one joint effect. Awake
 * subscribes to the objects, ObjectOpened tests the full list again after an opening, and Start
 * covers a list that is already open by then. Both routes end in AllObjectsFixed, where
 * isAllFixed_ lets the effect through once. followed_ remembers what was subscribed, so
 * unfollowing does not depend on later edits to fixableObjects.
 */
#include "level_objects/interactive/fixable_objects_connector.hpp"

#include <algorithm>

#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "ui/bubbles/text_bubbles_manager.hpp"

namespace LevelObjects {

FixableObjectsConnector::~FixableObjectsConnector() = default;

void FixableObjectsConnector::Awake() {
    for (const Engine::Ref<FixableObject>& entry : fixableObjects)
        if (FixableObject* object = entry.Get()) {
            object->OnOpened().Add(this, &FixableObjectsConnector::ObjectOpened);
            followed_.emplace_back(object);
        }
    if (Engine::CameraRig::VirtualCamera* camera = openedCameraSettings.virtualCamera.Get())
        camera->gameObject()->SetActive(false);
    for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences) sequence.Initialize();
}

void FixableObjectsConnector::Start() {
    if (AreAllOpened()) AllObjectsFixed(true);
}

bool FixableObjectsConnector::AreAllOpened() const {
    return std::all_of(fixableObjects.begin(), fixableObjects.end(), [](const Engine::Ref<FixableObject>& entry) {
        const FixableObject* object = entry.Get();
        // An empty reference counts as open, so a destroyed or unset entry cannot hold back the
        // rest: two open objects and one empty entry give true.
        return object == nullptr || object->IsOpened();
    });
}

void FixableObjectsConnector::ObjectOpened(IOpenedObject& opened) {
    // The loop runs on after a match, so an object listed twice gets a Remove for each of its two
    // subscriptions.
    for (const Engine::Ref<FixableObject>& entry : followed_)
        if (FixableObject* object = entry.Get(); object != nullptr && static_cast<IOpenedObject*>(object) == &opened)
            object->OnOpened().Remove(this, &FixableObjectsConnector::ObjectOpened);
    if (AreAllOpened()) AllObjectsFixed(false);
}

void FixableObjectsConnector::AllObjectsFixed(bool isFromSave) {
    if (isAllFixed_) return;
    // Set before the effects start, so an opening they might cause cannot play them a second time.
    isAllFixed_ = true;
    if (!isFromSave) {
        const Engine::Ref<FixableObjectsConnector> self(this);
        // The callback may outlive the connector, so it holds a reference and looks the object up
        // when it runs.
        openedCameraSettings.TryShowCamera(gameObject(), [self] {
            FixableObjectsConnector* connector = self.Get();
            if (connector == nullptr || !UI::TextBubblesManager::IsInstanceExist()) return;
            UI::TextBubblesManager::Instance()->TryShowBubble(connector->fixBubbleTextKey, nullptr, nullptr);
        });
    }
    if (ObjectTweens* tweens = objectTweens.Get()) tweens->StartTweens(false);
    if (Engine::Animator* animator = fixObjectAnimator.Get()) animator->SetTrigger(FixTriggerHash());
    for (UI::EffectGenerationInfo& effect : effectInfosAfterFix)
        if (effect.HasEffect()) effect.CreateAndPlayEffect();
    for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences)
        sequence.StartAnimation(false, false, nullptr);
    UnfollowAll();
}

void FixableObjectsConnector::UnfollowAll() {
    for (const Engine::Ref<FixableObject>& entry : followed_)
        if (FixableObject* object = entry.Get())
            object->OnOpened().Remove(this, &FixableObjectsConnector::ObjectOpened);
    followed_.clear();
}

void FixableObjectsConnector::OnDestroy() {
    UnfollowAll();
    // Pairs with the Initialize calls in Awake.
    for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences) sequence.DeInitialize();
}

}  // namespace LevelObjects

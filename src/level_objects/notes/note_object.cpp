/*
 * Runs a readable note from set-up to the closing of its window. Initialize fixes the analytics
 * key and the camera that Update and DoAction rely on. DoAction takes the update lock, and the
 * window's hide callback, a failed show or the note's destruction gives it back, all through
 * ReleaseLock. Listeners and window code may destroy the note, so weak references are checked
 * after such calls.
 */
#include "level_objects/notes/note_object.hpp"

#include "core/model/common_objects_data.hpp"
#include "core/update/update_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/model/switchable_object_remote_infos.hpp"
#include "level_objects/model/note_settings.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/note_window.hpp"

namespace LevelObjects {

NoteObject::NoteObject() = default;

NoteObject::~NoteObject() { ReleaseLock(); }

void NoteObject::Initialize(const ::Level::NoteObjectRemoteInfo* remoteInfo) {
    const bool isActive = remoteInfo == nullptr || remoteInfo->isActive;
    gameObject()->SetActive(isActive);
    SetCanInteract(isActive);
    minMaxValueForTrackEvent = {MIN_VALUE_FOR_TRACK, MAX_VALUE_FOR_TRACK};
    const NoteSettings* settings = NoteSettings::Instance();
    const NoteInfo* note = settings != nullptr ? settings->GetNoteInfo(noteIndex.index) : nullptr;
    // An unlisted index leaves the key empty and initialisation goes on; CheckContent is where
    // such an index is reported.
    analyticLetterKey_ = note != nullptr ? note->title : std::string();
    camera_ = ::Level::GameCameraController::IsCameraInstanceExist()
                  ? ::Level::GameCameraController::CameraInstance()->MainCamera()
                  : Engine::Camera::main();
}

::Behaviour::InteractedObjectData* NoteObject::InteractedObjectData() {
    if (!interactedObjectData_)
        interactedObjectData_ = std::make_unique<::Behaviour::InteractedObjectData>(
            Core::CommonObjectsData::GetInteractableData(::Behaviour::InteractionType::ReadNote), transform(),
            transform());
    return interactedObjectData_.get();
}

// With the default range a viewport point (0.5, 0.5) counts and (0.5, 0.95) does not, since both
// axes must pass.
bool NoteObject::IsInTrackRange(const glm::vec3& point) const {
    const float low = minMaxValueForTrackEvent.minValue;
    const float high = minMaxValueForTrackEvent.maxValue;
    return point.x >= low && point.x <= high && point.y >= low && point.y <= high;
}

void NoteObject::Update() {
    // Cheapest test first: once the note was seen, later frames skip the projection.
    if (isShown_) return;
    const Engine::Camera* camera = camera_.Get();
    if (camera == nullptr) return;
    if (!IsInTrackRange(camera->WorldToViewportPoint(transform()->position()))) return;
    isShown_ = true;
    Persistence::AnalyticManager::TrackLetterFound(analyticLetterKey_);
}

void NoteObject::DoAction(Units::BaseObject* /*unit*/, bool isSuccess) {
    if (!isSuccess) return;
    // The flag keeps a repeated action from locking twice, as ReleaseLock unlocks just once.
    if (!isLocking_) {
        Core::UpdateManager::Instance()->LockUpdate(this);
        isLocking_ = true;
    }
    Persistence::AnalyticManager::TrackLetterShown(analyticLetterKey_);
    UI::WindowManager* windows = UI::WindowManager::IsInstanceExist() ? UI::WindowManager::Instance() : nullptr;
    const Engine::Ref<NoteObject> self(this);
    auto info = std::make_shared<Windows::NoteWindowInfo>(noteIndex.index);
    // The callback holds a weak reference instead of this, because the window can outlive the
    // note.
    info->onHided = [self](UI::BaseWindow*, bool) {
        if (NoteObject* note = self.Get()) note->WindowHided();
    };
    if (windows != nullptr && windows->ShowWindowWithInfo<Windows::NoteWindow>(info) != nullptr) return;
    // If the note died during the call, its destructor has released the lock and its members must
    // not be touched.
    if (!self) return;
    Engine::Log::Error("Note " + Engine::Log::Printable(gameObject()->name()) +
                       ": the note window cannot be shown; the game goes on");
    ReleaseLock();
}

void NoteObject::WindowHided() {
    isRead_ = true;
    // A listener of OnNoteRead may destroy the note, so the reference is taken before raising.
    const Engine::Ref<NoteObject> self(this);
    OnNoteRead.Raise(this);
    if (self) ReleaseLock();
}

void NoteObject::ReleaseLock() {
    if (!isLocking_) return;
    // Cleared before unlocking, so the destructor running after OnDestroy finds nothing left to
    // release.
    isLocking_ = false;
    if (Core::UpdateManager::IsInstanceExist()) Core::UpdateManager::Instance()->UnlockUpdate(this);
}

void NoteObject::OnDestroy() { ReleaseLock(); }

// An empty string means the content is in order; a missing entry is reported before its kind is
// looked at.
std::string NoteObject::CheckContent() const {
    const NoteSettings* settings = NoteSettings::Instance();
    const NoteInfo* note = settings != nullptr ? settings->GetNoteInfo(noteIndex.index) : nullptr;
    const std::string name = gameObject() != nullptr ? gameObject()->name() : std::string();
    if (note == nullptr)
        return "the note " + name + " names note " + std::to_string(noteIndex.index) +
               ", which NoteSettings does not list";
    if (settings->GetNoteTypeInfo(note->noteType) == nullptr)
        return "the note " + name + " is of a kind NoteSettings has no look for";
    return {};
}

}  // namespace LevelObjects

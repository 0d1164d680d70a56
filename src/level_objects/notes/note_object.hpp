#pragma once
// NoteObject: a letter placed in a level, read by the stand-still
// interaction of kind ReadNote (its data from the shared settings, over the
// note's own transform as the UI point and the point to face; built on
// first use and kept).
//
// Initialize (the notes handler, with the level's remote entry or none):
// the note is active without an entry, else as the entry's isActive says;
// its object's active state and CanInteract follow that; the tracking range
// becomes [0.15, 0.9]; the analytics key is the title of the note's entry in
// NoteSettings; the camera is the game camera (else the engine's main one).
//
// Every frame until the note has been seen, with a camera: when both x and
// y of its viewport point lie in the tracking range (bounds included),
// "letter_found" is sent with the analytics key, once for as long as the
// note lives (the level stays loaded).
//
// A successful interaction locks the game's updates with the note as
// requester, sends "letter_shown" and opens the note window on the note's
// index. When the window has hidden: IsRead, OnNoteRead (this note), the
// lock released. A window that cannot be shown (no window manager, no
// template, a note window already open) releases the lock at once, reads
// nothing and logs an error. A failed interaction does nothing. Reading
// again is possible, and each read sends "letter_shown" and raises again.
//
// The note's destruction releases a lock it still holds (its window
// outlived it, as when the scene changes with the window open): the update
// loop outlives scenes. A window's hide after that reaches nothing.
//
// Content: a note index outside NoteSettings' list, or a note whose kind
// the settings' map lacks, is an error naming the note's object.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "behaviour/model/interacted_object_data.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "level/model/level_save_object.hpp"
#include "level_objects/interactive/interactable_action_trigger.hpp"
#include "level_objects/model/note_index.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/render/camera.hpp"

namespace Level {
struct NoteObjectRemoteInfo;
}

namespace LevelObjects {

class NoteObject : public InteractableActionTrigger, public ::Level::ISaveKeyObject {
public:
    static constexpr float MIN_VALUE_FOR_TRACK = 0.15f;
    static constexpr float MAX_VALUE_FOR_TRACK = 0.9f;

    Engine::Event<NoteObject*> OnNoteRead;

    NoteObject();
    ~NoteObject() override;

    void Initialize(const ::Level::NoteObjectRemoteInfo* remoteInfo);

    ::Behaviour::InteractedObjectData* InteractedObjectData() override;
    ::Behaviour::InteractionType InteractionType() const override { return ::Behaviour::InteractionType::ReadNote; }
    void DoAction(Units::BaseObject* unit, bool isSuccess) override;

    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }
    const NoteIndex& Index() const { return noteIndex; }
    void SetIndex(NoteIndex index) { noteIndex = std::move(index); }
    bool IsRead() const { return isRead_; }
    void SetIsRead(bool value) { isRead_ = value; }
    bool IsShown() const { return isShown_; }
    bool IsHoldingUpdateLock() const { return isLocking_; }
    const std::string& AnalyticLetterKey() const { return analyticLetterKey_; }
    // Whether a viewport point lies in the tracking range.
    bool IsInTrackRange(const glm::vec3& viewportPoint) const;

    void Update() override;
    void OnDestroy() override;
    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(NoteObject, (InteractableActionTrigger), (), (), (saveKey, noteIndex))

private:
    void WindowHided();
    void ReleaseLock();

    std::string saveKey;
    NoteIndex noteIndex;
    std::string analyticLetterKey_;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue minMaxValueForTrackEvent{MIN_VALUE_FOR_TRACK, MAX_VALUE_FOR_TRACK};
    std::unique_ptr<::Behaviour::InteractedObjectData> interactedObjectData_;
    Engine::Ref<Engine::Camera> camera_;
    bool isShown_ = false;
    bool isRead_ = false;
    bool isLocking_ = false;
};

}  // namespace LevelObjects

#pragma once
// AsyncOperation: a scene load or unload that runs over frames
// (SceneManager::LoadSceneAsync, UnloadSceneAsync). Progress runs from 0 to
// 1 as the work is done; isDone turns true in the frame the operation ends,
// and completed is raised once at that moment, after the scene was
// activated (a load) or destroyed (an unload).
//
// An operation that cannot do its work ends as failed: error() names the
// reason (for a load, the content file and the entry), the scene it was to
// load is not there, and it is still done and still raises completed. A
// load whose file is missing or does not parse has its error at once, from
// the call that asked for it; an error found while building shows when the
// operation ends.
#include <string>

#include "platform/events/event.hpp"

namespace Engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    Event<>& completed() { return completed_; }

    // Engine use: the scene operations move it on.
    void SetProgress(float value) { progress_ = value; }
    void SetError(std::string error) { error_ = std::move(error); }
    void Finish() {
        if (isDone_) return;
        if (!failed()) progress_ = 1.0f;
        isDone_ = true;
        completed_.Raise();
    }

private:
    float progress_ = 0.0f;
    bool isDone_ = false;
    std::string error_;
    Event<> completed_;
};

}  // namespace Engine

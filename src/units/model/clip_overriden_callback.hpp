#pragma once
// ClipOverridenCallback: a call the animator mixer makes once after an
// override or constant clips replaced any of the listed base clips (a
// unit's movement clips, whose speeds it then reads again).
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/animation/animation_clip.hpp"
#include "platform/object/object.hpp"

namespace Units {

struct ClipOverridenCallback {
    std::function<void()> callback;
    std::vector<Engine::Ref<Engine::AnimationClip>> clips;

    ClipOverridenCallback() = default;
    ClipOverridenCallback(std::vector<Engine::Ref<Engine::AnimationClip>> clips, std::function<void()> callback)
        : callback(std::move(callback)), clips(std::move(clips)) {}
    ClipOverridenCallback(std::function<void()> callback, std::initializer_list<Engine::AnimationClip*> clips)
        : callback(std::move(callback)) {
        for (Engine::AnimationClip* clip : clips) this->clips.emplace_back(clip);
    }

    // False for an empty list, else whether it holds the clip.
    bool ContainsClip(const Engine::AnimationClip* clip) const {
        if (clip == nullptr) return false;
        for (const auto& listed : clips)
            if (listed.Get() == clip) return true;
        return false;
    }
};

}  // namespace Units

#pragma once
// AnimationClipOverrideInfo: a clip override of a unit's animations: with a
// clips group other than None it replaces every clip of that group,
// otherwise it replaces originalClip alone, by the clip of overrideClipInfo.
#include <boost/describe/class.hpp>

#include "platform/animation/animation_clip.hpp"
#include "platform/object/object.hpp"
#include "units/model/clips_type.hpp"

namespace Core {

struct AnimationClipInfo {
    Engine::Ref<Engine::AnimationClip> animationClip;
};
BOOST_DESCRIBE_STRUCT(AnimationClipInfo, (), (animationClip))

struct AnimationClipOverrideInfo {
    Units::ClipsType clipsType = Units::ClipsType::None;
    Engine::Ref<Engine::AnimationClip> originalClip;
    AnimationClipInfo overrideClipInfo;
};
BOOST_DESCRIBE_STRUCT(AnimationClipOverrideInfo, (), (clipsType, originalClip, overrideClipInfo))

}  // namespace Core

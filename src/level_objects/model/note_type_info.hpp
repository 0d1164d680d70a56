#pragma once
// NoteTypeInfo: the look of a kind of note in its window: the background
// sprite (shown at its natural size), the background's anchored position
// and the sound the window opens with.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "core/sound/sound_key.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"

namespace LevelObjects {

struct NoteTypeInfo {
    Engine::Ref<Engine::Sprite> backSprite;
    glm::vec2 backRectPosition{0.0f};
    FYRNCommon::SoundManager::SoundKey openNoteWindowSoundKey;
};
BOOST_DESCRIBE_STRUCT(NoteTypeInfo, (), (backSprite, backRectPosition, openNoteWindowSoundKey))

}  // namespace LevelObjects

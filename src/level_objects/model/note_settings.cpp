/*
 * Looks up notes by position and looks by kind, returning pointers into the settings' own
 * containers.
 */
#include "level_objects/model/note_settings.hpp"

namespace LevelObjects {

const NoteInfo* NoteSettings::GetNoteInfo(int index) const {
    // With 3 notes, 0 to 2 are valid.
    if (index < 0 || static_cast<std::size_t>(index) >= noteInfos.size()) return nullptr;
    return &noteInfos[static_cast<std::size_t>(index)];
}

const NoteTypeInfo* NoteSettings::GetNoteTypeInfo(NoteType type) const {
    auto found = noteTypeInfos.find(type);
    return found == noteTypeInfos.end() ? nullptr : &found->second;
}

}  // namespace LevelObjects

#pragma once
// NoteIndex: a placed note's reference into NoteSettings: the position of
// its entry in noteInfos, with the entry's text and kind kept beside it as
// labels for the authoring tools (never read by the game).
#include <boost/describe/class.hpp>
#include <string>

#include "level_objects/model/note_type.hpp"

namespace LevelObjects {

struct NoteIndex {
    int index = 0;
    std::string description;
    NoteType noteType = NoteType::None;
};
BOOST_DESCRIBE_STRUCT(NoteIndex, (), (index, description, noteType))

}  // namespace LevelObjects

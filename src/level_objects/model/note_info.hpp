#pragma once
// NoteInfo: one note's content in NoteSettings: its title (also the note's
// analytics key), its text, its author and its kind.
#include <boost/describe/class.hpp>
#include <string>

#include "level_objects/model/note_type.hpp"

namespace LevelObjects {

struct NoteInfo {
    std::string title;
    std::string description;
    std::string author;
    NoteType noteType = NoteType::Papers;
};
BOOST_DESCRIBE_STRUCT(NoteInfo, (), (title, description, author, noteType))

}  // namespace LevelObjects

#pragma once
// NoteType: the kind of a readable note, which chooses its window's
// background and open sound (NoteSettings).
#include <boost/describe/enum.hpp>

namespace LevelObjects {

enum class NoteType { None = 0, Papers = 1, Notebook = 2, CompanyDocument = 3, Napkin = 4 };
BOOST_DESCRIBE_ENUM(NoteType, None, Papers, Notebook, CompanyDocument, Napkin)

}  // namespace LevelObjects

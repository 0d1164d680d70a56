#pragma once
// The indexes of the connected locks an object unlocked, kept in its saved
// record as one text: the indexes in decimal joined by '.', in the order
// they were unlocked ("3.5"). An index unlocked again is appended again.
#include <string>
#include <vector>

namespace Level {

// The indexes of the text; parts that are no int are skipped, an empty text
// gives none.
std::vector<int> ParseUnlockedIndexes(const std::string& text);
// The text with the index appended.
void AppendUnlockedIndex(std::string& text, int index);

}  // namespace Level

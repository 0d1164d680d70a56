#pragma once
// LevelRemotesManager: the levels' remote records ("levels_difficulty") by
// level key. The text is parsed on the first lookup (or Initialize) and the
// records are kept until Dispose; an unreadable text counts as no records
// until then (every level plays as authored). A record with an empty level
// key, or with a key an earlier record has, is left out with one error
// line. Defined in the runtime, which reads the remote text.
#include <string>

namespace Level {

struct LevelRemoteInfo;

class LevelRemotesManager {
public:
    // The level's record; none when it has none.
    static const LevelRemoteInfo* GetLevelRemoteInfo(const std::string& levelKey);
    // Parses the remote text anew.
    static void Initialize();
    // Forgets the records; the next lookup reads the text again.
    static void Dispose();
};

}  // namespace Level

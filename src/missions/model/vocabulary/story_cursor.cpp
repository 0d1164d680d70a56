/*
 * Keeps one process-wide cursor in a function-local static that the getters and Set share; its
 * first use also registers a reset to zeros.
 */
#include "missions/model/vocabulary/story_cursor.hpp"

#include "platform/util/static_reset.hpp"

namespace Missions {
namespace {

struct Cursor {
    int chapterIndex = 0;
    int missionIndex = 0;
    int globalMissionIndex = 0;
};

Cursor& CurrentCursor() {
    static Cursor cursor;
    static const bool registered = Engine::StaticReset::Register([] { cursor = Cursor{}; });
    (void)registered;
    return cursor;
}

}  // namespace

int StoryCursor::ChapterIndex() { return CurrentCursor().chapterIndex; }
int StoryCursor::MissionIndex() { return CurrentCursor().missionIndex; }
int StoryCursor::GlobalMissionIndex() { return CurrentCursor().globalMissionIndex; }

void StoryCursor::Set(int chapterIndex, int missionIndex, int globalMissionIndex) {
    // Replaces all three indices together and stores them as given, so the caller must pass values
    // that agree.
    CurrentCursor() = Cursor{chapterIndex, missionIndex, globalMissionIndex};
}

}  // namespace Missions

#pragma once
// NoteWindowInfo: the note window's record: the position of the note in
// NoteSettings' list (the window shows that note in its kind's look).
#include "ui/model/vocabulary/base_window_info.hpp"

namespace Windows {

class NoteWindowInfo : public UI::BaseWindowInfo {
public:
    int noteIndex = 0;

    NoteWindowInfo() = default;
    explicit NoteWindowInfo(int noteIndex) : noteIndex(noteIndex) {}
};

}  // namespace Windows

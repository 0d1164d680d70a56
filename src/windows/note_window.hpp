#pragma once
// NoteWindow: the window that shows a note being read. It does not lock
// the game's updates itself: the note that opens it does.
//
// ShowWithInfo takes the note of the record's index and its kind's look
// (NoteSettings): the kind's open sound becomes the window's show sound,
// the background image gets the kind's sprite at its natural size and the
// kind's anchored position, and the texts show the note's description and
// author; then the window shows. A note or kind the settings lack (an
// authoring fault, which the note's template check reports) shows empty
// texts and keeps the authored background, with an error in the log.
//
// Each exit button's click locks every exit button, then the window hides
// and is destroyed.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/windows/base_window_with_info.hpp"
#include "windows/model/note_window_info.hpp"

namespace Windows {

class NoteWindow : public UI::BaseWindowWithInfo<NoteWindowInfo> {
public:
    Engine::Ref<Engine::UI::Image> backImage;
    Engine::Ref<Engine::UI::Text> descriptionText;
    Engine::Ref<Engine::UI::Text> authorText;
    std::vector<Engine::Ref<UI::CustomButton>> exitButtons;

    bool ShouldDisableUpdate() const override { return false; }
    void ShowWithInfo(std::shared_ptr<NoteWindowInfo> info) override;
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(NoteWindow, (UI::BaseWindowWithInfo<NoteWindowInfo>),
                         (backImage, descriptionText, authorText, exitButtons), (), ())

private:
    void ExitButton_OnClick();

    std::vector<Engine::Subscription> clicks;
};

}  // namespace Windows

#pragma once
// EnterCodeWindow: the keypad of a code lock. The game keeps running behind
// it. Shown with its info it builds one key per available number, in order,
// from keyViewTemplate under keyParent, then a clear key ("C"); a key press
// appends its digit (the clear key removes the last one) while entering is
// allowed. Once the entry is as long as the right code it is checked: the
// right code (and not isAnyCodeWrong) plays the success sound, calls the
// info's OnCodeWasRight once and hides the window; any other entry plays
// the error sound and is cleared. A close button hides the window and
// leaves the lock locked.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/sound/sound_key.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/windows/base_window_with_info.hpp"
#include "windows/model/enter_code_window_info.hpp"

namespace Engine {
class Transform;
}
namespace UI {
class CustomButton;
}

namespace Windows {

class EnterCodeWindow : public UI::BaseWindowWithInfo<EnterCodeWindowInfo> {
public:
    static constexpr const char* CLEAR_KEY_NAME = "C";

    // Authored.
    Engine::Ref<UI::CustomButton> keyViewTemplate;
    Engine::Ref<Engine::Transform> keyParent;
    std::vector<Engine::Ref<UI::CustomButton>> closeButtons;
    FYRNCommon::SoundManager::SoundKey errorSoundKey;
    FYRNCommon::SoundManager::SoundKey successSoundKey;
    FYRNCommon::SoundManager::SoundKey clickOnKeySoundKey;

    ~EnterCodeWindow() override;

    bool ShouldDisableUpdate() const override { return false; }
    void ShowWithInfo(std::shared_ptr<EnterCodeWindowInfo> info) override;

    const std::string& CurrentCode() const { return currentCode_; }
    void SetCurrentCode(const std::string& value);
    // The keypad's keys in order: the digits, then the clear key.
    const std::vector<Engine::Ref<UI::CustomButton>>& KeyViews() const { return keyViews_; }
    // The key's press, as its button's click makes it.
    void PressKey(std::size_t index);

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(EnterCodeWindow, (UI::BaseWindowWithInfo<EnterCodeWindowInfo>),
                         (keyViewTemplate, keyParent, closeButtons, errorSoundKey, successSoundKey, clickOnKeySoundKey),
                         (), ())

private:
    void KeyClicked(UI::CustomButton* button);
    void CloseClicked(UI::CustomButton* button);
    void PlaySound(const FYRNCommon::SoundManager::SoundKey& key) const;
    void Unfollow();

    std::string currentCode_;
    std::vector<Engine::Ref<UI::CustomButton>> keyViews_;
    std::vector<std::string> keyNames_;
    std::vector<Engine::Ref<UI::CustomButton>> followedCloseButtons_;
    bool canEnterCode_ = true;
};

}  // namespace Windows

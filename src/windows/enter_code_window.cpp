/*
 * Runs a code entry from the building of the keys to the verdict on the typed text. ShowWithInfo
 * rebuilds the keys on every showing and subscribes to their clicks; KeyClicked turns a button
 * into an index, PressKey turns the index into a new entry, and SetCurrentCode stores and checks
 * it. The key buttons and key names are parallel lists, so one index serves both. Unfollow must
 * run before those lists are emptied, since it finds the subscribed buttons through them.
 */
#include "windows/enter_code_window.hpp"

#include "core/sound/sound_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "ui/buttons/custom_button.hpp"

namespace Windows {

EnterCodeWindow::~EnterCodeWindow() = default;

void EnterCodeWindow::ShowWithInfo(std::shared_ptr<EnterCodeWindowInfo> info) {
    if (!info) info = std::make_shared<EnterCodeWindowInfo>();
    // Copied before info is moved into the base call, after which the local pointer can no longer
    // be read.
    const std::vector<int> numbers = info->availableNumbers;
    const Engine::Ref<EnterCodeWindow> self(this);
    UI::BaseWindowWithInfo<EnterCodeWindowInfo>::ShowWithInfo(std::move(info));
    // Showing may end with this window destroyed; self then tests false and no member may be
    // touched.
    if (!self) return;
    // Drops the handlers of an earlier showing. Without this, a window shown twice would add a
    // second handler to each close button.
    Unfollow();
    for (const Engine::Ref<UI::CustomButton>& key : keyViews_)
        if (UI::CustomButton* button = key.Get()) Engine::Destroy(button->gameObject());
    keyViews_.clear();
    keyNames_.clear();
    std::vector<std::string> names;
    for (int number : numbers) names.push_back(std::to_string(number));
    names.push_back(CLEAR_KEY_NAME);
    if (const UI::CustomButton* keyTemplate = keyViewTemplate.Get()) {
        Engine::Transform* parent = keyParent ? keyParent.Get() : transform();
        for (const std::string& name : names) {
            UI::CustomButton* key = Engine::Instantiate(keyTemplate, parent);
            // A key that could not be made is left out of both lists, which keeps their indexes in
            // step.
            if (key == nullptr) continue;
            key->gameObject()->SetActive(true);
            key->SetText(name);
            key->OnClick.Add(this, &EnterCodeWindow::KeyClicked);
            keyViews_.emplace_back(key);
            keyNames_.push_back(name);
        }
    }
    for (const Engine::Ref<UI::CustomButton>& close : closeButtons)
        if (UI::CustomButton* button = close.Get()) {
            button->OnClick.Add(this, &EnterCodeWindow::CloseClicked);
            followedCloseButtons_.emplace_back(button);
        }
    // Emptied directly, because SetCurrentCode would compare the empty entry with the right code.
    currentCode_.clear();
    canEnterCode_ = true;
}

void EnterCodeWindow::KeyClicked(UI::CustomButton* button) {
    for (std::size_t i = 0; i < keyViews_.size(); ++i)
        if (keyViews_[i].Get() == button) {
            PressKey(i);
            return;
        }
}

void EnterCodeWindow::PressKey(std::size_t index) {
    if (!canEnterCode_ || index >= keyNames_.size()) return;
    const Engine::Ref<EnterCodeWindow> self(this);
    const std::string& name = keyNames_[index];
    if (name == CLEAR_KEY_NAME) {
        std::string shorter = currentCode_;
        if (!shorter.empty()) shorter.pop_back();
        SetCurrentCode(shorter);
    } else {
        SetCurrentCode(currentCode_ + name);
    }
    // SetCurrentCode can run the success callback, which may destroy the window, so self is tested
    // before a member is read.
    if (self) PlaySound(clickOnKeySoundKey);
}

void EnterCodeWindow::SetCurrentCode(const std::string& value) {
    currentCode_ = value;
    const std::shared_ptr<EnterCodeWindowInfo> info = WindowInfo();
    // An entry of another length is only stored. With the code "12", pressing 1 gives "1" and
    // returns here; pressing 2 gives "12" and goes on to the check.
    if (!info || currentCode_.size() != info->rightCode.size()) return;
    if (currentCode_ == info->rightCode && !info->isAnyCodeWrong) {
        // Locked before the callback runs, so key presses made during it or while the window hides
        // are ignored.
        canEnterCode_ = false;
        PlaySound(successSoundKey);
        const Engine::Ref<EnterCodeWindow> self(this);
        if (const std::function<void()> right = info->OnCodeWasRight()) right();
        if (self) Hide();
        return;
    }
    PlaySound(errorSoundKey);
    // Entering stays allowed after a wrong code, so the next key starts a fresh attempt.
    currentCode_.clear();
}

void EnterCodeWindow::CloseClicked(UI::CustomButton* /*button*/) {
    canEnterCode_ = false;
    Hide();
}

void EnterCodeWindow::PlaySound(const FYRNCommon::SoundManager::SoundKey& key) const {
    if (FyrnCommon::SoundManager::SoundManager* sounds = FyrnCommon::SoundManager::SoundManager::Instance())
        sounds->Play(key);
}

void EnterCodeWindow::Unfollow() {
    for (const Engine::Ref<UI::CustomButton>& key : keyViews_)
        if (UI::CustomButton* button = key.Get()) button->OnClick.Remove(this, &EnterCodeWindow::KeyClicked);
    // Goes by the buttons actually subscribed to, so later changes to closeButtons cannot leave a
    // handler behind.
    for (const Engine::Ref<UI::CustomButton>& close : followedCloseButtons_)
        if (UI::CustomButton* button = close.Get()) button->OnClick.Remove(this, &EnterCodeWindow::CloseClicked);
    followedCloseButtons_.clear();
}

void EnterCodeWindow::OnDestroy() {
    Unfollow();
    UI::BaseWindowWithInfo<EnterCodeWindowInfo>::OnDestroy();
}

}  // namespace Windows

#pragma once
// The settings window's sound switches, each on the object of a toolkit
// button and of the on/off visual switcher (ChangeImageButtonComponent:
// the first image while the sound is on), which flips its own look on
// every click.
//
// SoundSettingsButton, when created: takes the scene's sound manager from
// the dependency-injection container (Construct), the button and the
// switcher of its own object, sets the switcher to the "on" look when
// IsSoundEnabled and to "off" otherwise, and follows the button's clicks
// with OnButtonClicked, whose base sends "settings_sound" with the state
// after the switch and SoundType (AnalyticManager::TrackSoundEnabled).
//   BackgroundMusicSettingsButton: the music ("background_music");
//   GameSoundsSettingsButton: the game's sounds ("game_sounds").
// Each switches the sound manager's flag over before the base runs; the
// sound manager saves it. Without a sound manager a switch shows "off" and
// a click only reports.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/di/container.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Button;
}

namespace FyrnCommon::SoundManager {
class SoundManager;
}

namespace UI {
class ChangeImageButtonComponent;
}

namespace Windows {

class SoundSettingsButton : public Engine::Behaviour, public Engine::DI::IInjectable {
public:
    using SoundManager = FyrnCommon::SoundManager::SoundManager;

    // Virtual operations, in slot order.
    virtual bool IsSoundEnabled() const = 0;
    virtual std::string SoundType() const = 0;
    virtual void OnButtonClicked();

    void Construct(SoundManager* manager);
    void Inject(const Engine::DI::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(SoundSettingsButton, (), (), (), ())

protected:
    SoundSettingsButton() = default;
    SoundManager* Manager() const { return soundManager.Get(); }

private:
    Engine::Ref<UI::ChangeImageButtonComponent> changeImageButtonComponent;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<SoundManager> soundManager;
};

class BackgroundMusicSettingsButton : public SoundSettingsButton {
public:
    bool IsSoundEnabled() const override;
    std::string SoundType() const override { return "background_music"; }
    void OnButtonClicked() override;

    BOOST_DESCRIBE_CLASS(BackgroundMusicSettingsButton, (SoundSettingsButton), (), (), ())
};

class GameSoundsSettingsButton : public SoundSettingsButton {
public:
    bool IsSoundEnabled() const override;
    std::string SoundType() const override { return "game_sounds"; }
    void OnButtonClicked() override;

    BOOST_DESCRIBE_CLASS(GameSoundsSettingsButton, (SoundSettingsButton), (), (), ())
};

}  // namespace Windows

/*
 * Builds real button objects, presses them through the toolkit button or the pointer handlers, and
 * reads the result from labels, sprites, active flags, stored preferences and recorded calls.
 * Objects are assembled while inactive: components are added, their authored fields are set, and
 * activation then lets the start-up code read those fields. The first tests cover CustomButton
 * itself, with its locks, clicks, press effects and show or hide callbacks. The later ones cover
 * the components that sit beside a button or drive one, where the state they show comes from the
 * haptics, quality, frame rate or preference store and a press writes back to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/haptics/haptics_manager.hpp"
#include "core/quality/quality_controller.hpp"
#include "core/quality/quality_settings_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "fixtures/fake_api_service.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/device/application.hpp"
#include "platform/device/external_links.hpp"
#include "platform/device/haptics.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/change_image_button_component.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/animations/scale_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/buttons/haptic_button.hpp"
#include "ui/buttons/service_buttons.hpp"
#include "ui/buttons/social_network_button.hpp"
#include "ui/settings/change_fps_component.hpp"
#include "ui/settings/haptic_settings_buttons.hpp"
#include "ui/settings/use_high_quality_button.hpp"
#include "ui/widgets/change_scene_objects_component.hpp"
#include "ui_test_support.hpp"

namespace {

using namespace Testing;
using Engine::Color;
using Engine::GameObject;
using Engine::HapticPresetType;
using FyrnCommon::Managers::HapticsManager;
using UI::CustomButton;

// The authored fields, open to the tests.
class TestButton : public CustomButton {
public:
    using CustomButton::additionalLockables;
    using CustomButton::buttonText;
    using CustomButton::hapticType;
    using CustomButton::isLockedOnStart;
    using CustomButton::isNeedChangeTextStyle;
    using CustomButton::lockedSprite;
    using CustomButton::lockedTextColor;
    using CustomButton::lockedTextMaterial;
    using CustomButton::normalTextColor;
    using CustomButton::normalTextMaterial;
    using CustomButton::pressedButtonAnimation;
    using CustomButton::pressedButtonChangeAnimation;
    using CustomButton::sceneObjectsOnLock;
    using CustomButton::sceneObjectsOnUnlock;
    using CustomButton::shouldChangeSceneObjectOnLock;
    using CustomButton::shouldChangeSceneObjectOnUnlock;
    using CustomButton::shouldSetNativeSize;
    using CustomButton::showHideAnimation;
    using CustomButton::soundKey;

    // The using lines above only widen access and add no members, so the member lists stay empty
    // and just the base is named.
    BOOST_DESCRIBE_CLASS(TestButton, (CustomButton), (), (), ())
};

// Records the calls in order, so a test can tell one forwarded Lock from two, or from a Lock and
// an Unlock in the wrong order.
class TestLockable : public Engine::Behaviour, public UI::ILockable {
public:
    std::vector<std::string> calls;
    Engine::Event<bool>& OnLockStateChanged() override { return changed; }
    void Lock() override { calls.push_back("lock"); }
    void Unlock() override { calls.push_back("unlock"); }

private:
    Engine::Event<bool> changed;
};

class ButtonFamilyTest : public UiFrameworkTest {
protected:
    // A button object (inactive until Activate) with a toolkit button, an
    // image and a label.
    GameObject* ButtonObject(const char* name = "Button") {
        GameObject* go = Element(name);
        go->AddComponent<Engine::UI::Image>();
        go->AddComponent<Engine::UI::Button>();
        label = CreateUiObject("Label", go->transform())->AddComponent<Engine::UI::Text>();
        // An unusual colour, so that a label left alone can be told from one that was repainted.
        label->SetColor(Color(0.2f, 0.3f, 0.4f, 1));
        return go;
    }
    // The author callback runs after the component is added and before activation. Fields that the
    // button reads on activation, such as isLockedOnStart, would be set too late if the object
    // were activated first.
    TestButton* MakeButton(const std::function<void(TestButton&)>& author = nullptr) {
        GameObject* go = ButtonObject();
        auto* button = go->AddComponent<TestButton>();
        button->buttonText = label;
        if (author) author(*button);
        go->SetActive(true);
        return button;
    }
    static std::vector<HapticPresetType> Played() { return Engine::Haptics::PlayedPresets(); }

    // Points at the label of the object built last. Each ButtonObject or MakeButton call replaces
    // it, so with several buttons it belongs to the newest.
    Engine::UI::Text* label = nullptr;
};

TEST_F(ButtonFamilyTest, LockAndUnlockSwitchTheAuthoredLooks) {
    Engine::Sprite normal, locked;
    normal.width = normal.height = 40;
    locked.width = 80;
    locked.height = 20;
    Engine::Material normalMaterial, lockedMaterial;
    GameObject* onLock = CreateUiObject("OnLock");
    GameObject* offLock = CreateUiObject("OffLock");
    GameObject* onUnlock = CreateUiObject("OnUnlock");
    // Each object starts in the state opposite to the one its case expects, so a switch that does
    // nothing fails the check.
    offLock->SetActive(true);
    onLock->SetActive(false);
    onUnlock->SetActive(false);
    auto* lockable = CreateUiObject("Lockable")->AddComponent<TestLockable>();

    // One row of the table: author fills in the fields before activation, and the other two
    // callbacks check the look after the lock and after the unlock.
    struct Case {
        const char* name;
        std::function<void(TestButton&)> author;
        std::function<void(TestButton&)> afterLock;
        std::function<void(TestButton&)> afterUnlock;
    };
    const std::vector<Case> cases = {
        {"sprites at native size",
         [&](TestButton& b) {
             b.GetComponent<Engine::UI::Image>()->sprite = &normal;
             b.lockedSprite = &locked;
             b.shouldSetNativeSize = true;
         },
         [&](TestButton& b) {
             EXPECT_EQ(b.Image()->sprite.Get(), &locked);
             EXPECT_EQ(b.RectTransform()->sizeDelta(), glm::vec2(80, 20));
         },
         [&](TestButton& b) {
             EXPECT_EQ(b.Image()->sprite.Get(), &normal);  // the image's sprite was taken as the normal one
             EXPECT_EQ(b.RectTransform()->sizeDelta(), glm::vec2(40, 40));
         }},
        {"an all-zero locked colour keeps the label's", [&](TestButton& b) { b.isNeedChangeTextStyle = true; },
         [&](TestButton&) { EXPECT_EQ(label->color(), Color(0.2f, 0.3f, 0.4f, 1)); },
         [&](TestButton&) { EXPECT_EQ(label->color(), Color(0.2f, 0.3f, 0.4f, 1)); }},
        {"colours and materials",
         [&](TestButton& b) {
             b.isNeedChangeTextStyle = true;
             b.normalTextColor = Color(1, 1, 1, 1);
             b.lockedTextColor = Color(0.5f, 0.5f, 0.5f, 1);
             b.normalTextMaterial = &normalMaterial;
             b.lockedTextMaterial = &lockedMaterial;
         },
         [&](TestButton&) {
             EXPECT_EQ(label->color(), Color(0.5f, 0.5f, 0.5f, 1));
             EXPECT_EQ(label->material.Get(), &lockedMaterial);
         },
         [&](TestButton&) {
             EXPECT_EQ(label->color(), Color(1, 1, 1, 1));
             EXPECT_EQ(label->material.Get(), &normalMaterial);
         }},
        {"no style change without the flag", [&](TestButton& b) { b.lockedTextColor = Color(1, 0, 0, 1); },
         [&](TestButton&) { EXPECT_EQ(label->color(), Color(0.2f, 0.3f, 0.4f, 1)); }, [&](TestButton&) {}},
        {"scene objects and lockables",
         [&](TestButton& b) {
             // The unlock set has no object to disable, and that slot is left unset on purpose of
             // the row: switching has to cope with half a pair.
             b.shouldChangeSceneObjectOnLock = true;
             b.sceneObjectsOnLock.enabledSceneObject = onLock;
             b.sceneObjectsOnLock.disabledSceneObject = offLock;
             b.shouldChangeSceneObjectOnUnlock = true;
             b.sceneObjectsOnUnlock.enabledSceneObject = onUnlock;
             b.additionalLockables.push_back({});
             b.additionalLockables.back().linkedComponent = lockable;
             b.additionalLockables.push_back({});  // an empty link is skipped
         },
         [&](TestButton&) {
             EXPECT_TRUE(onLock->activeSelf());
             EXPECT_FALSE(offLock->activeSelf());
             EXPECT_FALSE(onUnlock->activeSelf());
             EXPECT_EQ(lockable->calls, (std::vector<std::string>{"lock"}));
         },
         [&](TestButton&) {
             EXPECT_TRUE(onUnlock->activeSelf());
             EXPECT_EQ(lockable->calls, (std::vector<std::string>{"lock", "unlock"}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh button for each row, so no look carries over. The row callbacks read label
        // through the fixture, and so see the label of the button made here.
        TestButton* button = MakeButton(c.author);
        button->Lock(false);
        EXPECT_TRUE(button->IsLocked());
        c.afterLock(*button);
        button->Unlock(false);
        EXPECT_FALSE(button->IsLocked());
        c.afterUnlock(*button);
    }
}

// The argument chooses what a lock acts on: true clears the toolkit button's interactable flag,
// false switches the component itself off. The press animation is locked and released with either
// form.
TEST_F(ButtonFamilyTest, InteractableAgainstEnabled) {
    auto* press = CreateUiObject("Press")->AddComponent<UI::PressedButtonAnimation>();
    TestButton* button = MakeButton([&](TestButton& b) { b.pressedButtonAnimation = press; });
    Engine::UI::Button* toolkit = button->Button();
    button->Lock(true);
    EXPECT_TRUE(toolkit->enabled());
    EXPECT_FALSE(toolkit->interactable);
    EXPECT_TRUE(press->IsAnimationLocked());
    // Unlocking with the other argument leaves the first lock's mark in place: the button no
    // longer counts as held for its press animation, but interactable is still false.
    button->Unlock(false);  // the component on, the flag untouched
    EXPECT_TRUE(toolkit->enabled());
    EXPECT_FALSE(toolkit->interactable);
    EXPECT_FALSE(press->IsAnimationLocked());
    button->Lock(false);
    EXPECT_FALSE(toolkit->enabled());
    // The same mismatch the other way round: the flag comes back, while the component that
    // Lock(false) switched off stays off. A caller has to unlock with the argument it locked with.
    button->Unlock(true);
    EXPECT_FALSE(toolkit->enabled());
    EXPECT_TRUE(toolkit->interactable);
}

TEST_F(ButtonFamilyTest, AButtonLockedOnStartTakesNoClickUntilUnlocked) {
    int clicks = 0;
    TestButton* button = MakeButton([](TestButton& b) { b.isLockedOnStart = true; });
    auto token = button->OnClick.Subscribe([&](CustomButton*) { ++clicks; });
    EXPECT_TRUE(button->IsLocked());
    // The press goes to the toolkit button, as a user's would, so it is the lock that keeps
    // OnClick from being raised.
    button->Button()->Press();
    EXPECT_EQ(clicks, 0);
    button->Unlock(false);
    button->Button()->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFamilyTest, AClickRaisesOnClickThenSoundsAndPlaysItsHaptic) {
    auto* sounds = Engine::Instantiate(Engine::Resources::LoadTemplate("core/SoundManager"))
                       ->GetComponent<FyrnCommon::SoundManager::SoundManager>();
    TestButton* button = MakeButton([](TestButton& b) { b.hapticType = HapticPresetType::LightImpact; });
    // Stores how many sounds were active at the moment the event arrived. A zero here together
    // with one active sound after the press fixes the order of event and sound.
    std::vector<std::size_t> soundsAtClick;
    auto token =
        button->OnClick.Subscribe([&](CustomButton*) { soundsAtClick.push_back(sounds->ActiveSounds().size()); });
    button->Button()->Press();
    EXPECT_EQ(soundsAtClick, (std::vector<std::size_t>{0}));  // the event comes first
    ASSERT_EQ(sounds->ActiveSounds().size(), 1u);
    EXPECT_EQ(sounds->ActiveSounds()[0]->Clip()->name(), "click");  // the "button" sound
    EXPECT_EQ(Played(), (std::vector<HapticPresetType>{HapticPresetType::LightImpact}));

    // A click that destroys the button still sounds; a button without a
    // haptic plays none.
    TestButton* closing = MakeButton();
    // The handler destroys the button in the middle of its own click. Whatever the click does
    // after raising OnClick must therefore not depend on the button still being there.
    auto closeToken = closing->OnClick.Subscribe([](CustomButton* b) { Engine::DestroyImmediate(b->gameObject()); });
    Step(3);
    // Measured after the wait, so the comparison holds whether or not the earlier click sound has
    // ended.
    const std::size_t before = sounds->ActiveSounds().size();
    closing->Button()->Press();
    EXPECT_EQ(sounds->ActiveSounds().size(), before + 1);
    // Still the single preset from the first button: the closing one has no haptic type set.
    EXPECT_EQ(Played().size(), 1u);
}

// No manager is instantiated here, so Instance() is null and the click has to skip its sound while
// still reaching the subscribers.
TEST_F(ButtonFamilyTest, WithoutASoundManagerAClickPlaysNothing) {
    int clicks = 0;
    TestButton* button = MakeButton();
    auto token = button->OnClick.Subscribe([&](CustomButton*) { ++clicks; });
    button->Button()->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(FyrnCommon::SoundManager::SoundManager::Instance(), nullptr);
}

TEST_F(ButtonFamilyTest, PressAndReleaseChangeTheFontSize) {
    // The values are the switch, the size while pressed and the size after release. Release sets
    // the authored 36 and does not restore an earlier size.
    TestButton* button = MakeButton([](TestButton& b) { b.pressedButtonChangeAnimation = {true, 30, 36}; });
    std::vector<std::string> events;
    auto pressed = button->OnPressed.Subscribe([&](CustomButton*) { events.push_back("pressed"); });
    auto released = button->OnUnPressed.Subscribe([&](CustomButton*) { events.push_back("released"); });
    // The pointer handlers are called directly, so this covers the press effects without a click.
    button->OnPointerDown({});
    EXPECT_FLOAT_EQ(label->fontSize(), 30);
    button->OnPointerUp({});
    EXPECT_FLOAT_EQ(label->fontSize(), 36);
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released"}));
}

TEST_F(ButtonFamilyTest, ShowAndHideCallbacks) {
    UI::ScaleAnimation* animation = nullptr;
    // The animation is added inside the callback, while the object is still inactive, and its
    // pointer is kept in the outer variable.
    TestButton* button = MakeButton([&](TestButton& b) {
        animation = b.gameObject()->AddComponent<UI::ScaleAnimation>();
        animation->showUiAnimationInfo = Timing(0.2f);
        animation->hideUiAnimationInfo = Timing(0.2f);
        b.showHideAnimation = animation;
    });
    int calls = 0;
    // The component is switched off even though the callback is dropped, so a caller cannot rely
    // on the callback to learn that a hide took effect.
    button->Hide(false, Counter(calls));  // not shown yet: nothing runs
    EXPECT_FALSE(button->Button()->enabled());
    EXPECT_EQ(calls, 0);
    // The callback waits for the 0.2 s animation: calls stays at 0 here and becomes 1 after the
    // steps.
    button->Show(false, Counter(calls));
    EXPECT_EQ(calls, 0);
    Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(button->Button()->enabled());  // isNeedUnlock
    button->Show(false, Counter(calls));       // shown already: at once
    EXPECT_EQ(calls, 2);
    button->Hide(false, Counter(calls));
    Step(2);
    EXPECT_EQ(calls, 3);
    button->Hide(false, Counter(calls));  // hidden already: the callback never runs
    Step(3);
    EXPECT_EQ(calls, 3);

    // Without an animation there is nothing to wait for, so both callbacks run inside the call,
    // taking the count from 3 to 4 and then to 5.
    TestButton* plain = MakeButton();
    plain->Hide(true, Counter(calls));
    EXPECT_EQ(calls, 4);
    // The last argument is isNeedUnlock. With false the button is shown but its component stays
    // off, as the hide left it.
    plain->Show(true, Counter(calls), false);
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(plain->Button()->enabled());
}

TEST_F(ButtonFamilyTest, TheHapticButtonsPlayAndSwitchHaptics) {
    GameObject* go = ButtonObject("Haptic");
    go->AddComponent<UI::HapticButton>();
    go->SetActive(true);
    go->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(Played(), (std::vector<HapticPresetType>{HapticPresetType::Selection}));

    GameObject* images = ButtonObject("Images");
    auto* first = CreateUiObject("On", images->transform())->AddComponent<Engine::UI::Image>();
    auto* second = CreateUiObject("Off", images->transform())->AddComponent<Engine::UI::Image>();
    auto* change = images->AddComponent<UI::ChangeImageButtonComponent>();
    change->firstImage = first;
    change->secondImage = second;
    change->isFirstImage = false;  // the haptics switch wins over the authored first look
    images->AddComponent<UI::HapticSettingsButton>();
    images->SetActive(true);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    // Each press flips the stored haptics switch and the images together: off with the second
    // image, then on again with the first.
    images->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_FALSE(HapticsManager::IsHapticEnable());
    EXPECT_TRUE(second->gameObject()->activeSelf());  // the switch flips its own images
    images->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_TRUE(HapticsManager::IsHapticEnable());
    EXPECT_TRUE(first->gameObject()->activeSelf());

    GameObject* groups = ButtonObject("Groups");
    GameObject* onLook = CreateUiObject("OnLook", groups->transform());
    GameObject* offLook = CreateUiObject("OffLook", groups->transform());
    auto* objects = groups->AddComponent<UI::ChangeSceneObjectsComponent>();
    objects->firstObjects = {onLook};
    objects->secondObjects = {offLook};
    // The same switch over groups of objects in place of two images. Haptics were left on by the
    // presses above, so the first group shows on activation.
    groups->AddComponent<UI::HapticSettingButton>();
    groups->SetActive(true);
    EXPECT_TRUE(onLook->activeSelf());
    Step(3);  // past the haptics rate limit
    // Drops the presets recorded so far, so that the count at the end covers these two presses
    // alone.
    Engine::Haptics::ClearRecord();
    groups->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_FALSE(HapticsManager::IsHapticEnable());
    EXPECT_FALSE(onLook->activeSelf());
    EXPECT_TRUE(offLook->activeSelf());
    groups->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_TRUE(onLook->activeSelf());
    // Two presses but one preset: switching haptics off plays nothing, switching them on plays
    // one.
    EXPECT_EQ(Played().size(), 1u);  // the enabling haptic of the settings asset
}

// Counts the two calls the buttons are meant to forward, and leaves the rest to the fake it
// derives from.
class RecordingApiService : public FakeApiService {
public:
    int revoked = 0;
    int support = 0;
    void RevokeGdprConsent() override { ++revoked; }
    void OpenSupportPage() override { ++support; }
};

TEST_F(ButtonFamilyTest, TheServiceButtonsReachTheFacade) {
    auto owned = std::make_unique<RecordingApiService>();
    // The raw pointer is taken before ownership moves to the facade, because owned is empty
    // afterwards. It can be used as long as the facade keeps this service.
    RecordingApiService* api = owned.get();
    Persistence::ApiService::Initialize(std::move(owned));
    GameObject* gdpr = ButtonObject("Gdpr");
    gdpr->AddComponent<UI::GdprSettingsButton>();
    gdpr->SetActive(true);
    GameObject* support = ButtonObject("Support");
    support->AddComponent<UI::SupportButton>();
    support->SetActive(true);
    support->GetComponent<Engine::UI::Button>()->Press();  // follows its button from its first frame
    EXPECT_EQ(api->support, 0);
    // One frame later the support button listens to its toolkit button, so the same press that did
    // nothing before is now counted.
    Step(1);
    support->GetComponent<Engine::UI::Button>()->Press();
    gdpr->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(api->support, 1);
    EXPECT_EQ(api->revoked, 1);
}

class TestSocialButton : public UI::SocialNetworkButton {
public:
    using SocialNetworkButton::showHideMoneyAnimation;
    using SocialNetworkButton::socialNetworkName;
    using SocialNetworkButton::url;
};

TEST_F(ButtonFamilyTest, TheSocialFollowIsStoredAtTheNextPauseAfterAClick) {
    // Both buttons made here use the same network name and therefore share one stored key, which
    // lets the second one start from what the first part of the test stored.
    auto make = [&](const char* name) {
        GameObject* go = ButtonObject(name);
        auto* badge = CreateUiObject("Badge", go->transform())->AddComponent<UI::ScaleAnimation>();
        auto* social = go->AddComponent<TestSocialButton>();
        social->socialNetworkName = "Discord";
        social->url = "https://example.org/hordefall";
        social->showHideMoneyAnimation = badge;
        go->SetActive(true);
        return social;
    };
    TestSocialButton* social = make("Social");
    EXPECT_EQ(social->Key(), "is_followed_in_Discord");
    EXPECT_TRUE(social->showHideMoneyAnimation->IsShow());
    social->GetComponent<Engine::UI::Button>()->Press();
    social->GetComponent<Engine::UI::Button>()->Press();
    // Each press opens the page, but the follow is not stored yet; that waits for the application
    // to be paused.
    EXPECT_EQ(Engine::ExternalLinks::OpenedUrls().size(), 2u);
    EXPECT_FALSE(social->IsFollowedInNetwork());
    Engine::Application::SetPaused(true);
    EXPECT_TRUE(social->IsFollowedInNetwork());
    EXPECT_EQ(Persistence::CustomPrefs::GetInt("is_followed_in_Discord", 0), 1);
    // The 7 is a marker: if resuming stored the follow again, it would be overwritten with 1.
    Persistence::CustomPrefs::SetInt("is_followed_in_Discord", 7);  // only the pause after a click stores
    Engine::Application::SetPaused(false);
    EXPECT_EQ(Persistence::CustomPrefs::GetInt("is_followed_in_Discord", 0), 7);

    Persistence::CustomPrefs::SetInt("is_followed_in_Discord", 1);
    // With 1 already stored, a new button starts with its badge hidden, without any click or pause
    // of its own.
    TestSocialButton* followed = make("Followed");
    EXPECT_FALSE(followed->showHideMoneyAnimation->IsShow());
}

TEST_F(ButtonFamilyTest, TheSceneObjectSwitchTogglesOnItsButton) {
    GameObject* go = ButtonObject("Switch");
    GameObject* a = CreateUiObject("A", go->transform());
    GameObject* b = CreateUiObject("B", go->transform());
    auto* change = go->AddComponent<UI::ChangeSceneObjectsComponent>();
    // Starts on the second group, so B shows first and the press brings up A.
    change->isFirstObject = false;
    change->firstObjects = {a};
    change->secondObjects = {b};
    go->SetActive(true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    go->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // Sets the side directly instead of toggling: false selects the second group.
    change->ChangeObjects(false);
    EXPECT_TRUE(b->activeSelf());
}

class TestFps : public UI::ChangeFpsComponent {
public:
    using ChangeFpsComponent::decreaseButton;
    using ChangeFpsComponent::frameCountShadowText;
    using ChangeFpsComponent::frameCountText;
    using ChangeFpsComponent::increaseButton;
};

TEST_F(ButtonFamilyTest, TheFrameRateSelectorStepsThroughItsListAndLocksAtTheEnds) {
    // Saved before the selector is activated, since activation reads the rate. 30 is the first
    // entry, so the decrease button begins locked.
    Quality::QualityController::SetFps(30);
    TestButton* increase = MakeButton();
    TestButton* decrease = MakeButton();
    GameObject* go = Element("Fps");
    auto* text = go->AddComponent<Engine::UI::Text>();
    auto* fps = go->AddComponent<TestFps>();
    fps->frameCountText = text;
    // This is the label of the decrease button, the last one made, borrowed here as the shadow
    // text.
    fps->frameCountShadowText = label;
    fps->increaseButton = increase;
    fps->decreaseButton = decrease;
    go->SetActive(true);
    EXPECT_TRUE(decrease->IsLocked());
    EXPECT_FALSE(increase->IsLocked());
    EXPECT_EQ(text->text(), "30");
    // Two presses lead from 30 to 60, the end of the list. There the increase button locks and the
    // decrease button, now with somewhere to go, is free.
    increase->Button()->Press();
    increase->Button()->Press();
    EXPECT_EQ(text->text(), "60");
    EXPECT_EQ(label->text(), "60");
    EXPECT_TRUE(increase->IsLocked());
    EXPECT_FALSE(decrease->IsLocked());
    EXPECT_TRUE(increase->Button()->interactable);  // locked without touching the flag
    EXPECT_EQ(Quality::QualityController::SavedFps(), 60);

    // A saved rate that is not in the list: one error, and 60.
    Quality::QualityController::SetFps(50);
    GameObject* other = Element("OtherFps");
    // Neither step button nor a shadow text is assigned, so activation also has to work with those
    // fields left unset.
    auto* odd = other->AddComponent<TestFps>();
    odd->frameCountText = text;
    ClearLogs();
    other->SetActive(true);
    // Index 2 is the same 60 that two presses from index 0 reached above.
    EXPECT_EQ(odd->CurrentFpsIndex(), 2);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

class TestQualityButton : public UI::UseHighQualityButton {
public:
    using UseHighQualityButton::changeButton;
    using UseHighQualityButton::changeSceneObjectsComponent;
};

TEST_F(ButtonFamilyTest, TheHighQualitySwitchShowsTheLevelAndFlipsIt) {
    using FyrnCommon::QualitySettings::Core::QualityLevelType;
    using FyrnCommon::QualitySettings::Core::QualitySettingsManager;
    // Fixes the starting level, so the result does not depend on the one in force before. The
    // assertion ends the test if the level cannot be set.
    ASSERT_TRUE(QualitySettingsManager::TrySetQualityLevel(QualityLevelType::Low));
    TestButton* change = MakeButton();
    GameObject* go = Element("Quality");
    GameObject* high = CreateUiObject("HighLook", go->transform());
    GameObject* low = CreateUiObject("LowLook", go->transform());
    auto* looks = go->AddComponent<UI::ChangeSceneObjectsComponent>();
    // The quality switch alone has to drive the looks. If this component also reacted to clicks,
    // the shown group could drift from the actual level.
    looks->shouldChangeOnButtonClick = false;
    looks->firstObjects = {high};
    looks->secondObjects = {low};
    auto* quality = go->AddComponent<TestQualityButton>();
    quality->changeSceneObjectsComponent = looks;
    quality->changeButton = change;
    go->SetActive(true);
    // The low look is up before any press, so activation reads the current level and does not wait
    // for a change.
    EXPECT_TRUE(low->activeSelf());
    change->Button()->Press();
    EXPECT_EQ(QualitySettingsManager::GetCurrentQualityLevelType(), QualityLevelType::High);
    EXPECT_TRUE(high->activeSelf());
    EXPECT_FALSE(low->activeSelf());
    // A second press goes back to Low: the button flips between the two levels and does not step
    // on through a list.
    change->Button()->Press();
    EXPECT_EQ(QualitySettingsManager::GetCurrentQualityLevelType(), QualityLevelType::Low);
    EXPECT_TRUE(low->activeSelf());
}

}  // namespace

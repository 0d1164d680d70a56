// A scenario on the sample content: a tap on an item view through the
// event system opens its info popup and a second tap closes it; the player
// says a keyed line in a bubble; a damage number floats and returns to its
// pool.
#include <gtest/gtest.h>

#include "app/item_services.hpp"
#include "behaviour/model/i_speaking_object.hpp"
#include "core/input/touch_manager.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "level/level.hpp"
#include "persistence/model/nuvokit_default_config.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/camera.hpp"
#include "platform/resources/resources.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/ui/event_system.hpp"
#include "ui/bubbles/text_bubbles_manager.hpp"
#include "ui/notifications/damage_notification_item.hpp"
#include "ui/popups/items_info_popup_manager.hpp"
#include "ui/popups/showing_item_info_popup_ui_item.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace Testing {

// A speaker with no sound behaviour: both speech calls do nothing and the sound key keeps its
// default value. DialogTransform is the component's own transform, so the object it is added to
// decides where the speech comes from.
class ScenarioSpeaker : public Engine::Behaviour, public ::Behaviour::ISpeakingObject {
public:
    FYRNCommon::SoundManager::SoundKey sound;
    Engine::Transform* DialogTransform() const override { return transform(); }
    const FYRNCommon::SoundManager::SoundKey& SpeakingSoundKey() const override { return sound; }
    void StartSpeak() override {}
    void StopSpeak() override {}
};

namespace {

using Engine::GameObject;

class PopupsAndBubblesScenario : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        NuvoKit::NuvoKitSdk::SetGameConfig(NuvoKit::NuvoKitDefaultConfig::DefaultConfig());
        Game::InitializeItems();
        Engine::Screen::SetResolution(1080, 1920);
        GameObject* events = GameObject::Create("EventSystem");
        // The right side of an assignment is evaluated first since C++17, so the EventSystem is
        // added before the TouchManager that takes it as its main one.
        events->AddComponent<Core::TouchManager>()->mainEventSystem = events->AddComponent<Engine::UI::EventSystem>();
        Core::UpdateManager::Instance();
        UI::ItemsInfoPopupManager::Initialize();
    }
    // Press and release fall in separate frames, so each is handled by an update of its own. A tap
    // therefore moves the time on by 0.1 s.
    void Tap(glm::vec2 at) {
        Engine::InputInjection::PointerDown(at);
        StepFrames(1, 0.05f);
        Engine::InputInjection::PointerUp(at);
        StepFrames(1, 0.05f);
    }
};

TEST_F(PopupsAndBubblesScenario, TappingAnItemViewOpensAndClosesItsPopup) {
    GameObject* window = Engine::Instantiate(Engine::Resources::LoadTemplate("windows/SampleItemsWindow"));
    StepFrames(1, 0.05f);
    auto* view = window->GetComponentInChildren<UI::ShowingItemInfoPopupUiItem>();
    ASSERT_NE(view, nullptr);
    // The world position of the popup's spawn point serves directly as the pointer position, with
    // z dropped. Both taps use this point, so the second one must still reach the view while the
    // popup is open.
    const glm::vec2 at = glm::vec2(view->SpawnPopUpPoint()->position());

    Tap(at);
    UI::BaseInfoPopup* popup = UI::ItemsInfoPopupManager::Popup();
    // Fatal on null, since the lines below read through the pointer.
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(view->IsPopupShown());
    ASSERT_NE(popup->Info(), nullptr);
    EXPECT_FALSE(popup->Info()->Name().empty());
    // Ten frames of 0.05 s, which give the popup time to be placed before its last placement is
    // read.
    StepSeconds(0.5, 0.05f);
    EXPECT_TRUE(popup->LastPlacement().fitted);

    Tap(at);
    // The manager gives up the popup at once, while the object itself gets another half second to
    // go back to its pool. The pointer taken before the second tap is still used for that last
    // check, which relies on the pool parking the object rather than destroying it.
    EXPECT_EQ(UI::ItemsInfoPopupManager::Popup(), nullptr);
    EXPECT_FALSE(view->IsPopupShown());
    StepSeconds(0.5, 0.05f);
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(popup->gameObject()));
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(PopupsAndBubblesScenario, ThePlayerSaysAKeyedLineInABubble) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<Engine::Camera>();
    cameraObject->transform()->SetPosition({0, 0, -10});
    GameObject* cameras = GameObject::Create("Cameras");
    cameras->AddComponent<Level::GameCameraController>();
    GameObject* canvas = CreateScreenCanvas(1080, 1920);
    CreateUiObject("Linked", canvas->transform())
        ->AddComponent<WorldMap::WorldPositionLinkedUiElements>()
        ->canvasRectTransform = RectOf(canvas);

    UnitBuilder<Units::MainCharacter> builder("Hero", false);
    Units::MainCharacter* character = builder.Finish();
    GameObject* head = GameObject::Create("Head");
    head->transform()->SetParent(character->transform(), false);
    // Two units above the character, which is why the bubble is expected above the canvas middle
    // at y 960 yet still at x 540, half of the 1080 width.
    head->transform()->SetLocalPosition({0, 2, 0});
    head->AddComponent<ScenarioSpeaker>();
    auto* level = GameObject::Create("Level")->AddComponent<Level::Level>();
    level->currentCharacter = character;
    // The manager, its current level and the level's current character form the chain that leads
    // to the player, as the bubble below is asked for without a speaker.
    GameObject::Create("LevelManager")->AddComponent<Level::BaseLevelManager>()->SetCurrentLevel(level);

    GameObject* managerObject = GameObject::Create("Bubbles");
    // The object is inactive while the manager is added, so the component does not start before
    // its template is set. Activating it afterwards starts it with the template in place, and one
    // bubble is then parked in the pool.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<UI::TextBubblesManager>();
    manager->textBubbleTemplate =
        Engine::Resources::LoadTemplate("ui/bubbles/TextBubble")->GetComponent<UI::TextBubble>();
    managerObject->SetActive(true);
    EXPECT_EQ(Engine::ObjectPool::ParkedCount(manager->textBubbleTemplate->gameObject()), 1);

    int said = 0;
    // The null speaker stands for the player, and FindController is given the same null below to
    // find this bubble again. The callback counts in a local by reference, so the count has to
    // outlive every frame stepped here.
    manager->TryShowBubble(UI::BubbleTextKey{"bubble_player_found_loot"}, nullptr, [&said] { ++said; });
    StepSeconds(2.0, 0.05f);
    UI::TextBubble* bubble = manager->FindController(nullptr)->CreatedTextBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->IsShowed());
    EXPECT_EQ(bubble->bubbleText->GetParsedText(), "Something useful in here.");
    // Over the player's head: the centre of the canvas in x, above the middle.
    EXPECT_NEAR(bubble->RectTransform()->anchoredPosition().x, 540, 1);
    EXPECT_GT(bubble->RectTransform()->anchoredPosition().y, 960);
    // The bubble is still up after 2 s and gone after 4 s. The count of exactly 1 shows that the
    // end was reported, and not twice.
    StepSeconds(2.0, 0.05f);
    EXPECT_EQ(said, 1);
    EXPECT_FALSE(bubble->IsShowed());
}

TEST_F(PopupsAndBubblesScenario, ADamageNumberFloatsAndReturnsToItsPool) {
    GameObject* source = Engine::Resources::LoadTemplate("ui/notifications/DamageNotification");
    auto* itemTemplate = source->GetComponent<UI::DamageNotificationItem>();
    ASSERT_NE(itemTemplate, nullptr);
    auto* item = Engine::ObjectPool::Spawn(itemTemplate, glm::vec3{0, 1, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(item, nullptr);
    int despawns = 0;
    Level::DamagedUnitInfo info;
    // Counts the despawns; the local is captured by reference and lives until the test ends, after
    // the last step.
    info.onDespawn = [&despawns](UI::DamageNotificationItem*) { ++despawns; };
    info.unitType = Units::UnitType::Zombie;
    info.isCriticalDamage = true;
    info.modificatorType = Units::ModificatorType::Fire;
    info.damageAmount = 17;
    item->Initialize(info);
    EXPECT_EQ(item->textField->text(), "17");
    EXPECT_TRUE(item->textField->enableVertexGradient);
    // The motion is set up only after Initialize has filled in the text. It has to finish within
    // the second stepped below, as its end is what calls onDespawn and returns the item to the
    // pool.
    item->SetupMotion();
    StepSeconds(1.0, 0.05f);
    EXPECT_EQ(despawns, 1);
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(item->gameObject()));
}

}  // namespace
}  // namespace Testing

// The elements and components around a unit's UI stack: the nickname (none
// on a dead unit), the speaking default swapped and restored, the hint
// point made on first use, the bullets counter after a weapon change; and
// the views: the status icon group, whose removal waits for its last
// icon's hide, and the ad-loot view's items and label sweep.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "behaviour/unit_ui/ads_loot_ui_item.hpp"
#include "behaviour/unit_ui/ads_loot_ui_view.hpp"
#include "behaviour/unit_ui/model_hint_point_unit_component.hpp"
#include "behaviour/unit_ui/modificator_on_unit_view.hpp"
#include "behaviour/unit_ui/modificators_on_unit_group_view.hpp"
#include "behaviour/unit_ui/nickname_unit_component.hpp"
#include "behaviour/unit_ui/speaking_bubble_unit_component.hpp"
#include "behaviour/unit_ui/ui_bullets_view.hpp"
#include "behaviour/unit_ui/ui_nickname_view.hpp"
#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/flare_ui_animation.hpp"
#include "ui/animations/scale_animation.hpp"
#include "units/animation_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"

namespace {

// Records each element the holder reports as removed, in order. The pointers are only stored and
// not followed, so an element that has gone back to the pool does no harm here.
struct Removals : Units::IUnitElementController {
    std::vector<Units::UnitUiElement*> removed;
    void ElementRemoved(Units::UnitUiElement* element) override { removed.push_back(element); }
};

using UnitUiElementsTest = Testing::PlatformTest;

TEST_F(UnitUiElementsTest, ANicknameGoesIntoTheStackOfALivingUnitOnly) {
    Testing::UnitBuilder<Testing::PlainUnit> builder("Bot", false);
    auto* nickname = builder.Add<Behaviour::NicknameUnitComponent>();
    Engine::GameObject* nicknameTemplate = Engine::Resources::LoadTemplate("units/NicknameView");
    ASSERT_NE(nicknameTemplate, nullptr);
    nickname->nicknameViewTemplate = nicknameTemplate->GetComponent<Behaviour::UiNicknameView>();
    Testing::PlainUnit* unit = builder.Spawn();
    unit->uiTransform = builder.AddChild("Ui");

    nickname->SetNickname("Rusty");
    Behaviour::UiNicknameView* view = nickname->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->nicknameText->text(), "Rusty");
    EXPECT_TRUE(view->IsShown()) << "always";
    // The unit hands out its holder as a more general type. The cast reaches the concrete stack,
    // whose indexes and counts the checks below need.
    auto* holder = dynamic_cast<Behaviour::UnitObjectUi*>(unit->UnitObjectUi());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetElementIndex(view), 0);
    // A second name does not replace the first view. Both stay in the stack, hence the count of 2,
    // and View() returns the newer one.
    nickname->SetNickname("Rusty II");
    EXPECT_NE(nickname->View(), view) << "each call makes a new view";
    EXPECT_EQ(holder->ElementCount(), 2);
    // Removed through the holder and not through the component, so the component has to hear of it
    // from the holder and drop its pointer. Otherwise View() would go on returning a view that has
    // left the stack.
    holder->RemoveUnitUiElement(nickname->View());
    EXPECT_EQ(nickname->View(), nullptr) << "forgotten when the stack removes it";

    unit->Kill("k", nullptr, Units::DamageableInfo());
    // Set by hand after Kill, so the check does not depend on what Kill does to the flag. View()
    // is already null at this point, so the last expectation shows that the call on a dead unit
    // made no new view.
    unit->IsAlive = false;
    nickname->SetNickname("Ghost");
    EXPECT_EQ(nickname->View(), nullptr) << "a dead unit gets no holder";
}

TEST_F(UnitUiElementsTest, SpeakingSwapsTheDefaultAnimationAndRestoresIt) {
    Engine::GameObject* zombieTemplate = Engine::Resources::LoadTemplate("units/Zombie");
    ASSERT_NE(zombieTemplate, nullptr);
    auto* zombie = Engine::Instantiate(zombieTemplate)->GetComponentInChildren<Units::Enemy>();
    zombie->InitializeRuntimeComponents();
    zombie->Initialize(nullptr);
    zombie->UnitSpawned(true);
    Units::AnimationUnitComponent* animation = zombie->GetAnimationUnitComponent();
    ASSERT_NE(animation, nullptr);
    // Added after InitializeRuntimeComponents has run, so the unit's own start-up did not include
    // it. That is why Initialize is called on it directly.
    auto* speaking = zombie->gameObject()->AddComponent<Behaviour::SpeakingBubbleUnitComponent>();
    speaking->Initialize(zombie);
    EXPECT_EQ(speaking->DialogTransform(), zombie->transform()) << "no bubble anchor: the unit itself";
    const Units::AnimationType before = animation->DefaultAnimationType();
    // If the default were Speaking already, neither the swap nor the restore could be seen.
    ASSERT_NE(before, Units::AnimationType::Speaking);

    speaking->StartSpeak();
    EXPECT_EQ(animation->DefaultAnimationType(), Units::AnimationType::Speaking);
    speaking->StopSpeak();
    EXPECT_EQ(animation->DefaultAnimationType(), before);

    // A default changed by someone else meanwhile is left alone.
    speaking->StartSpeak();
    // StopSpeak puts the remembered default back only while Speaking is still in place. Here it
    // finds Default instead, so it must not write the remembered value over it.
    animation->SetDefaultState(Units::AnimationType::Default);
    speaking->StopSpeak();
    EXPECT_EQ(animation->DefaultAnimationType(), Units::AnimationType::Default);

    // The flag is changed after Initialize and still takes effect, so it is read when speaking
    // starts. The default was left at Default by the step above and has to stay there.
    speaking->shouldPlaySpeakingAnimation = false;
    speaking->StartSpeak();
    EXPECT_EQ(animation->DefaultAnimationType(), Units::AnimationType::Default) << "switched off";
    Engine::GameObject* anchor = Engine::GameObject::Create("Bubble");
    // The anchor is also set late, after DialogTransform has already answered with the unit. The
    // answer therefore has to be worked out on each call and not kept from the first one.
    speaking->bubbleTransform = anchor->transform();
    EXPECT_EQ(speaking->DialogTransform(), anchor->transform());
}

TEST_F(UnitUiElementsTest, TheHintPointIsMadeOnFirstUseUnderTheRotationTransform) {
    Testing::UnitBuilder<Units::MainCharacter> builder("Player", false);
    auto* hint = builder.Add<Behaviour::ModelHintPointUnitComponent>();
    Engine::Transform* rotation = builder.AddChild("Rotation");
    rotation->SetLocalPosition(glm::vec3(1.0f, 0.5f, 2.0f));
    // The rotation transform and the hint component are both in place before Spawn, so the unit
    // comes up with them.
    builder.unit->rotationTransform = rotation;
    Units::MainCharacter* unit = builder.Spawn();
    unit->transform()->SetPosition(glm::vec3(10.0f, 3.0f, 0.0f));
    // The component's own getter only reports the point, while the unit's call below makes it.
    // This check has to come first, since after the unit's call the getter is no longer null.
    EXPECT_EQ(hint->TargetHintPoint(), nullptr) << "nothing made before the first use";

    Engine::Transform* point = unit->TargetHintPoint();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point, hint->TargetHintPoint());
    EXPECT_EQ(point->gameObject()->name(), "TargetHintPoint");
    EXPECT_EQ(point->parent(), rotation);
    // Root (10, 3, 0) and local offset (1, 0.5, 2) give x 11 and z 2. The y is the root's 3 and
    // not 3.5.
    EXPECT_EQ(point->position(), glm::vec3(11.0f, 3.0f, 2.0f)) << "the model's x and z, the root's y";
    EXPECT_EQ(unit->TargetHintPoint(), point) << "made once";
}

TEST_F(UnitUiElementsTest, TheBulletsCounterFollowsTheWeaponThatWastesBullets) {
    Testing::UnitBuilder<Units::MainCharacter> builder("Player", false);
    Units::MainCharacter* unit = builder.Spawn();
    Engine::GameObject* viewObject = Testing::CreateUiObject("Bullets");
    // The object stays inactive while its parts are added and wired, so the view wakes with its
    // animation, text and unit already set.
    viewObject->SetActive(false);
    auto* view = viewObject->AddComponent<Behaviour::UiBulletsView>();
    auto* animation = viewObject->AddComponent<UI::ScaleAnimation>();
    // With both durations at zero, the view's own delay is the only time left to measure.
    animation->showUiAnimationInfo.duration = 0;
    animation->hideUiAnimationInfo.duration = 0;
    view->showHideAnimation = animation;
    view->bulletsText = Testing::CreateUiObject("Text", viewObject->transform())->AddComponent<Engine::UI::Text>();
    view->connectedUnit = unit;
    viewObject->SetActive(true);

    auto weapon = [](const char* path) {
        Engine::GameObject* made = Engine::Instantiate(Engine::Resources::LoadTemplate(path));
        return made->GetComponent<Combat::Weapon>();
    };
    Combat::Weapon* pistol = weapon("weapons/pistol");
    Combat::Weapon* bat = weapon("weapons/bat");
    // Both flags are set here, so the test does not depend on how the two weapons are configured
    // in the content.
    bat->canWasteBullets = false;
    pistol->canWasteBullets = true;
    auto* pistolAttack = dynamic_cast<Combat::BaseAttackComponent*>(pistol->AttackComponent());
    ASSERT_NE(pistolAttack, nullptr);

    // Shown first, so that the change to the bat has something to hide.
    view->Show();
    StepFrames(1);
    unit->OnWeaponChanged.Raise(nullptr, bat, Units::AnimationType::None, false);
    StepFrames(1);
    EXPECT_FALSE(animation->IsShow()) << "a weapon that wastes nothing hides it at once";

    // On real time: a stopped game still shows it.
    Engine::Time::SetTimeScale(0.0f);
    unit->OnWeaponChanged.Raise(bat, pistol, Units::AnimationType::None, false);
    // The two steps bracket the delay: 0.15 s is still short of 0.2 s, and 0.25 s in total is past
    // it.
    StepSeconds(0.15);
    EXPECT_FALSE(animation->IsShow()) << "not before 0.2 s";
    StepSeconds(0.1);
    EXPECT_TRUE(animation->IsShow());
    EXPECT_EQ(view->bulletsText->text(), std::to_string(pistolAttack->GetAttackCountLeft()));
    Engine::Time::SetTimeScale(1.0f);
    pistolAttack->OnFiredEvent.Raise(10.0f, 4);
    EXPECT_EQ(view->bulletsText->text(), "4");

    unit->OnWeaponChanged.Raise(pistol, bat, Units::AnimationType::None, false);
    // Raised before any frame is stepped, so the view must have let go of the pistol while
    // handling the weapon change itself, not a frame later.
    pistolAttack->OnFiredEvent.Raise(10.0f, 3);
    EXPECT_EQ(view->bulletsText->text(), "4") << "the old weapon is no longer followed";
    StepFrames(1);
    EXPECT_FALSE(animation->IsShow());

    // A change and the view destroyed before the delay ends.
    unit->OnWeaponChanged.Raise(bat, pistol, Units::AnimationType::None, false);
    // The change to the pistol has just started the 0.2 s wait. The 0.3 s below outlast it, and
    // then both events the view listened to are raised again. There is nothing to expect: a
    // leftover wait or subscription would act on the destroyed view.
    Engine::DestroyImmediate(viewObject);
    StepSeconds(0.3);
    pistolAttack->OnFiredEvent.Raise(10.0f, 2);
    unit->OnWeaponChanged.Raise(pistol, bat, Units::AnimationType::None, false);
}

// A holder and the icon group of content.
class IconGroupTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::GameObject* root = Testing::CreateUiObject("UnitObjectUi");
        canvas = root->AddComponent<Engine::UI::Canvas>();
        holder = root->AddComponent<Behaviour::UnitObjectUi>();
        holder->canvas = canvas;
        Engine::GameObject* groupTemplate = Engine::Resources::LoadTemplate("units/ModificatorsGroup");
        ASSERT_NE(groupTemplate, nullptr);
        // The group is made by the holder, as in a game, with the recorder as its controller. A
        // fatal failure in SetUp keeps the test body from running, so the tests use the group
        // without checking it again.
        group = holder->CreateUnitUiElement(groupTemplate->GetComponent<Behaviour::ModificatorsOnUnitGroupView>(),
                                            &removals);
        ASSERT_NE(group, nullptr);
    }

    Engine::UI::Canvas* canvas = nullptr;
    Behaviour::UnitObjectUi* holder = nullptr;
    Behaviour::ModificatorsOnUnitGroupView* group = nullptr;
    // The holder is given its address, so it is a member and outlives the test body.
    Removals removals;
};

TEST_F(IconGroupTest, AGroupRemovedWhileItsLastIconHidesGoesBackAfterThatHide) {
    EXPECT_FALSE(group->IsShown()) << "no icons";
    EXPECT_FALSE(canvas->enabled()) << "the only element shows nothing";
    Behaviour::ModificatorOnUnitView* icon = group->CreateModificatorView(nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(group->IsShown());
    StepSeconds(0.3);

    int iconHidden = 0;
    group->RemoveModificatorView(icon, [&iconHidden] { ++iconHidden; });
    // The group counts as shown only while it has an icon that is not hiding, so it stops being
    // shown as soon as the hide begins, although the icon's object is still active.
    EXPECT_FALSE(group->IsShown()) << "an icon is hiding";
    holder->RemoveUnitUiElement(group);
    // Removal has two stages: the controller is told at once, while the group's object stays
    // active until the icon has finished.
    EXPECT_EQ(removals.removed.size(), 1u);
    // Two frames are too short for the icon's hide but long enough to reveal a group that was
    // returned to the pool too early.
    StepFrames(2);
    EXPECT_TRUE(group->gameObject()->activeSelf()) << "waits for the icon's hide";
    StepSeconds(0.3);
    EXPECT_EQ(iconHidden, 1);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_FALSE(group->gameObject()->activeSelf()) << "back in the pool once the icon has hidden";
}

TEST_F(IconGroupTest, HideAndRemoveOnWhatTheGroupDoesNotHold) {
    bool called = false;
    group->Hide(false, [&called] { called = true; });
    EXPECT_TRUE(called) << "no icons, none hiding: at once";

    Behaviour::ModificatorOnUnitView* icon = group->CreateModificatorView(nullptr);
    Engine::GameObject* strangerObject = Testing::CreateUiObject("Stranger");
    auto* stranger = strangerObject->AddComponent<Behaviour::ModificatorOnUnitView>();
    called = false;
    group->RemoveModificatorView(stranger, [&called] { called = true; });
    // Longer than the 0.3 s in which the hides of these tests end, so a late callback would be
    // caught as well.
    StepSeconds(0.5);
    EXPECT_FALSE(called) << "a view the group does not hold: nothing, no callback";
    EXPECT_EQ(group->ShownCount(), 1);

    // Two icons hiding with the group: one callback, after both.
    Behaviour::ModificatorOnUnitView* second = group->CreateModificatorView(nullptr);
    StepSeconds(0.3);
    int groupHidden = 0;
    // Both icons move from the shown count to the hiding count straight away, 2 to 0 and 0 to 2.
    // The callback has to wait for the last of them and then run once, not once per icon.
    group->Hide(true, [&groupHidden] { ++groupHidden; });
    EXPECT_EQ(group->ShownCount(), 0);
    EXPECT_EQ(group->HidingCount(), 2);
    EXPECT_EQ(groupHidden, 0) << "the icons hide with their animation even when asked at once";
    StepSeconds(0.3);
    EXPECT_EQ(groupHidden, 1);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

// An ad-loot view built by hand: two flares that the test moves itself.
class AdsLootViewTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::GameObject* root = Testing::CreateUiObject("AdsLoot");
        // Kept inactive until all the references are set, so the view does not wake half wired.
        root->SetActive(false);
        view = root->AddComponent<Behaviour::AdsLootUiView>();
        Engine::GameObject* items = Testing::CreateUiObject("Items", root->transform());
        Testing::CreateUiObject("Title", items->transform());  // a sibling before the items
        view->itemsParent = items->transform();
        // The title holds index 0, so the created items take 1, 2 and 3.
        view->startItemSiblingIndex = 1;
        Engine::GameObject* itemObject = Testing::CreateUiObject("Item");
        auto* item = itemObject->AddComponent<Behaviour::AdsLootUiItem>();
        item->countText = Testing::CreateUiObject("Count", itemObject->transform())->AddComponent<Engine::UI::Text>();
        item->countShadowText =
            Testing::CreateUiObject("Shadow", itemObject->transform())->AddComponent<Engine::UI::Text>();
        itemObject->SetActive(false);
        view->itemTemplate = item;

        mainFlare = root->AddComponent<UI::FlareUiAnimation>();
        // Neither flare may start by itself: the test places the main one by hand and counts each
        // start of the label one.
        mainFlare->beginOnStart = false;
        mainFlare->flareRectTransform = Testing::RectOf(Testing::CreateUiObject("MainFlare", root->transform()));
        labelFlare = root->AddComponent<UI::FlareUiAnimation>();
        labelFlare->beginOnStart = false;
        labelFlare->shouldLoopAnimation = false;
        labelFlare->flareRectTransform = Testing::RectOf(Testing::CreateUiObject("LabelFlare", root->transform()));
        view->mainFlareAnimation = mainFlare;
        view->freeLabelFlareAnimation = labelFlare;
        marker = Testing::RectOf(Testing::CreateUiObject("Marker", root->transform()));
        // The marker and the main flare share a parent, so their local x values compare directly:
        // a flare at 0 is before the marker at 50, and one at 60 is past it.
        marker->SetLocalPosition(glm::vec3(50.0f, 0.0f, 0.0f));
        view->mainFlareRectTransformForStartFreeLabelFlare = marker;
        // Subscribed before the root is switched on, so a start during waking would be counted too
        // and would break the first step, which expects 0.
        labelStarts = labelFlare->OnStarted.Subscribe([this] { ++labelStarted; });
        root->SetActive(true);
    }

    Behaviour::AdsLootUiView* view = nullptr;
    UI::FlareUiAnimation* mainFlare = nullptr;
    UI::FlareUiAnimation* labelFlare = nullptr;
    Engine::UI::RectTransform* marker = nullptr;
    Engine::Subscription labelStarts;
    int labelStarted = 0;
};

TEST_F(AdsLootViewTest, ShowListsOnlyTheLastItemsInOrderWithTheirCounts) {
    using Items = std::vector<std::shared_ptr<Inventory::IBackpackItem>>;
    view->Show(Items{std::make_shared<Testing::TestBackpackItem>("scrap", 1),
                     std::make_shared<Testing::TestBackpackItem>("nails", 2)});
    // The second list repeats two names with other counts. Items left from the first show would
    // make six children instead of four, and a stale label would read x1 instead of x3.
    view->Show(Items{std::make_shared<Testing::TestBackpackItem>("scrap", 3),
                     std::make_shared<Testing::TestBackpackItem>("nails", 12),
                     std::make_shared<Testing::TestBackpackItem>("wood", 7)});
    ASSERT_EQ(view->CreatedItems().size(), 3u);
    EXPECT_EQ(view->itemsParent->childCount(), 4) << "the title and the three of the second show";
    const char* counts[] = {"x3", "x12", "x7"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Behaviour::AdsLootUiItem* item = view->CreatedItems()[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->transform()->GetSiblingIndex(), 1 + i);
        EXPECT_EQ(item->countText->text(), counts[i]);
        EXPECT_EQ(item->countShadowText->text(), counts[i]);
    }
    EXPECT_TRUE(view->IsShowed());
}

TEST_F(AdsLootViewTest, TheLabelSweepStartsOncePerPassOfTheMainSweep) {
    // One row of the table: where the main flare is put, whether its sweep starts anew, and the
    // total number of label starts expected by then, which is not reset between rows.
    struct Step {
        float flareX;
        bool restartMain;
        int started;
    };
    const Step steps[] = {
        {0.0f, false, 0},   // before the marker
        {60.0f, false, 1},  // past it: once
        {80.0f, false, 1},  // still past it: no more
        {0.0f, true, 1},    // the main sweep starts again
        {55.0f, false, 2},  // past the marker again: once more
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.flareX);
        // Moved before the restart is raised. Were the flare still at 80 when the frames run, it
        // would be past the marker with a new pass begun, and the label would start a second time
        // too early.
        mainFlare->flareRectTransform->SetLocalPosition(glm::vec3(s.flareX, 0.0f, 0.0f));
        if (s.restartMain) {
            mainFlare->OnStarted.Raise();
            StepSeconds(1.0);  // the label's own sweep has ended meanwhile
        } else {
            // The view compares the positions as frames run, so one frame is enough for it to
            // notice the move.
            StepFrames(1);
        }
        EXPECT_EQ(labelStarted, s.started);
    }
}

}  // namespace

// The HUD's weapon strip over a player's holsters: one slot per holster
// from the template that serves its kind, the weapon's icon or the locked
// mark, the selected slot following the current holster, the strip made
// anew when slots are added, and a player that goes away.
#include "windows/weapon_holster_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment_test_support.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/object_api.hpp"
#include "ui/animations/scale_animation.hpp"

namespace Testing {
namespace {

// The strip exists from SetUp on but the player does not, so a test can look at the view before
// there is anyone to show.
class WeaponHolsterViewTest : public EquipmentFixture {
public:
    void SetUp() override {
        EquipmentFixture::SetUp();
        level = MakeCurrentLevel();
        Engine::GameObject* strip = CreateUiObject("WeaponHolster");
        view = strip->AddComponent<Windows::WeaponHolsterView>();
        // The regular template names a parent and the crafted one has none. Both kinds still end
        // up under the same object, because the strip carries the view and a null parent falls
        // back to it.
        view->weaponHolsterSlotParentsByTemplate = {{SlotTemplate<Windows::WeaponHolsterSlot>(), strip->transform()},
                                                    {SlotTemplate<Windows::CraftedWeaponHolsterSlot>(), nullptr}};
    }
    // A detached slot template: an icon, a locked mark and a select animation.
    template <class Slot>
    Slot* SlotTemplate() {
        Engine::GameObject* root = CreateUiObject("Slot");
        auto* slot = root->AddComponent<Slot>();
        Engine::GameObject* icon = CreateUiObject("Icon", root->transform());
        slot->icon = icon->AddComponent<Engine::UI::Image>();
        // The icon is also the one object shown when unlocked, so either it or the locked mark is
        // active. Strip() checks this for each slot it reads.
        slot->unlockObjects = {icon};
        slot->lockedRoot = CreateUiObject("Locked", root->transform());
        Engine::GameObject* frame = CreateUiObject("Selected", root->transform());
        auto* animation = frame->AddComponent<UI::ScaleAnimation>();
        animation->setInBegin = true;
        slot->selectAnimations = {animation};
        // The template is switched off once it is wired up, so that it does not appear as a slot
        // of its own.
        root->SetActive(false);
        return slot;
    }
    // Each slot as text: "-" locked, "w" with a weapon; "*" selected; "c" crafted.
    std::vector<std::string> Strip() const {
        std::vector<std::string> out;
        for (const auto& slot : view->WeaponSlots()) {
            // The marks are added in a fixed order, so a filled crafted slot that is selected
            // reads "wc*".
            std::string s = slot->lockedRoot->activeSelf() ? "-" : "w";
            if (dynamic_cast<Windows::CraftedWeaponHolsterSlot*>(slot.Get()) != nullptr) s += "c";
            if (slot.Get() == view->ActiveSlot()) s += "*";
            EXPECT_EQ(slot->lockedRoot->activeSelf(), !slot->icon->gameObject()->activeSelf());
            out.push_back(s);
        }
        return out;
    }
    // A player that the current level has as its character.
    void BuildLevelPlayer(const PlayerOptions& options = {}) {
        BuildPlayer(options);
        // The test does not hand the player to the view; the level's current character is the link
        // between them.
        level->currentCharacter = player;
    }
    void Fill(int index, const std::string& key) {
        holster->TryEquipWeaponToHolster(MakeItem(key), holster->WeaponHolders()[index].get());
    }

    Windows::WeaponHolsterView* view = nullptr;
    Level::Level* level = nullptr;
};

TEST_F(WeaponHolsterViewTest, OneSlotPerHolsterShowingItsWeaponAndTheSelectedOne) {
    StepFrames(1);
    EXPECT_TRUE(view->WeaponSlots().empty()) << "no player yet";
    BuildLevelPlayer();
    StepFrames(1);
    EXPECT_EQ(Strip(), (std::vector<std::string>{"-", "-", "-c"}));
    EXPECT_EQ(view->WeaponSlots()[0]->transform()->parent(), view->transform());
    EXPECT_EQ(view->WeaponSlots()[2]->transform()->parent(), view->transform()) << "no parent: under the view";

    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> strip;
    };
    // The steps build on each other, so their order matters. The fists have no slot in the strip,
    // which is why no star is left there. In the last step the new regular slot appears at index 2
    // and pushes the filled crafted one to 3.
    const Step steps[] = {
        {"a weapon picked into the first", [&] { Fill(0, "axe"); }, {"w", "-", "-c"}},
        {"it is taken in hand",
         [&] { holster->SetCurrentWeaponHolster(holster->WeaponHolders()[0].get(), true); },
         {"w*", "-", "-c"}},
        {"a crafted one", [&] { Fill(2, "bow"); }, {"w*", "-", "wc"}},
        {"the crafted one in hand",
         [&] { holster->SetCurrentWeaponHolster(holster->WeaponHolders()[2].get(), true); },
         {"w", "-", "wc*"}},
        {"the fists", [&] { holster->SetCurrentWeaponHolster(holster->FistWeaponHolster(), true); }, {"w", "-", "wc"}},
        {"a slot added", [&] { holster->AddRegularSlotsCount(1); }, {"w", "-", "-", "wc"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        // The view is given a frame to catch up with the holsters before it is read.
        StepFrames(1);
        EXPECT_EQ(Strip(), s.strip);
    }
}

TEST_F(WeaponHolsterViewTest, TheSlotShowsTheWeaponsIconFromItsItem) {
    BuildLevelPlayer();
    Fill(0, "weapon_bat");
    StepFrames(1);
    ASSERT_EQ(view->WeaponSlots().size(), 3u);
    const Engine::Sprite* icon = view->WeaponSlots()[0]->icon->sprite.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->texture, "textures/items/bat.png");
}

TEST_F(WeaponHolsterViewTest, APlayerThatGoesAwayTakesItsSlotsAndTheNextOneGetsNew) {
    BuildLevelPlayer();
    StepFrames(1);
    ASSERT_EQ(view->WeaponSlots().size(), 3u);
    Engine::DestroyImmediate(player->gameObject());
    // The fixture's pointer would dangle after the destruction, so it is cleared until the next
    // player is built.
    player = nullptr;
    StepFrames(1);
    EXPECT_TRUE(view->WeaponSlots().empty());
    // One slot of each kind, unlike the first player's three, so slots left over from before would
    // show.
    BuildLevelPlayer({.regular = 1, .crafted = 1});
    StepFrames(1);
    EXPECT_EQ(Strip(), (std::vector<std::string>{"-", "-c"}));
    // The view goes first while the player lives on. Equipping the axe then changes a holster the
    // view was following, which must not reach the destroyed view. From here on the view pointer,
    // and so Strip(), must not be used.
    Engine::DestroyImmediate(view->gameObject());
    Fill(0, "axe");  // the strip is gone: nothing hears it
    StepFrames(1);
}

}  // namespace
}  // namespace Testing

/*
 * Tests two small value helpers and the accessors of two shared settings objects. The helpers are
 * a three-way flag that may leave a bool alone and a value that is computed when first read. The
 * settings classes load an instance from the current content root, and their static accessors read
 * from it; with no settings to load, they log errors and return an empty or fixed value. Tests
 * that need other content change the root before their first accessor call.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/ai/run_direction.hpp"
#include "behaviour/unit_ui/ads_loot_ui_view.hpp"
#include "behaviour/unit_ui/modificators_on_unit_group_view.hpp"
#include "combat/ads_weapon_ui.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "core/model/combat_data.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/settings/bool_enum.hpp"
#include "core/settings/cached_value.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/resources.hpp"

namespace {

using Core::BoolEnum;
using Core::BoolEnumExtensions;
using Core::CombatData;
using Core::CommonObjectsData;
using Units::CombatType;

// None leaves the flag as it was, so ToBool(None) does not tell what the flag will be: on a true
// flag None keeps true, while ToBool still gives false.
TEST(BoolEnumTest, NoneKeepsTheFlagAndTheOthersSetIt) {
    struct Case {
        BoolEnum value;
        bool before;
        bool after;
        bool asBool;
    };
    const std::vector<Case> cases = {
        {BoolEnum::None, true, true, false},   {BoolEnum::None, false, false, false},
        {BoolEnum::True, false, true, true},   {BoolEnum::True, true, true, true},
        {BoolEnum::False, true, false, false}, {BoolEnum::False, false, false, false},
    };
    for (const Case& c : cases) {
        bool flag = c.before;
        BoolEnumExtensions::TrySetBool(c.value, flag);
        EXPECT_EQ(flag, c.after) << static_cast<int>(c.value) << " on " << c.before;
        EXPECT_EQ(BoolEnumExtensions::ToBool(c.value), c.asBool);
    }
    EXPECT_EQ(BoolEnumExtensions::ToBoolEnum(true), BoolEnum::True);
    EXPECT_EQ(BoolEnumExtensions::ToBoolEnum(false), BoolEnum::False);
    // False is stored as 2, not 0, so a plain cast to bool would read it as true; ToBool has to be
    // used instead.
    EXPECT_EQ(static_cast<int>(BoolEnum::False), 2) << "stored values";
}

TEST(CachedValueTest, ComputesOnceButAgainWhileTheResultIsNone) {
    int calls = 0;
    std::shared_ptr<int> next;
    // The function captures next and calls by reference, so the test can change the result between
    // reads. The two null reads compute twice, the read of 7 is the third call and is kept, and
    // the later change to 8 is not seen, so calls stays at 3.
    Core::CachedValue<std::shared_ptr<int>> cached([&] {
        ++calls;
        return next;
    });
    EXPECT_EQ(cached.Value(), nullptr);
    EXPECT_EQ(cached.Value(), nullptr);
    EXPECT_EQ(calls, 2) << "none is not kept";
    next = std::make_shared<int>(7);
    EXPECT_EQ(*cached.Value(), 7);
    next = std::make_shared<int>(8);
    EXPECT_EQ(*cached.Value(), 7);
    EXPECT_EQ(calls, 3);
}

class SharedSettingsTest : public Testing::PlatformTest {};

TEST_F(SharedSettingsTest, ACombatTypeWithoutSequencesUsesTheTwoHandedOnes) {
    ASSERT_NE(CombatData::Instance(), nullptr) << "the sample content has the combat settings";
    EXPECT_FLOAT_EQ(CombatData::LoseMeleeComboDelay(), 3);
    // The result is a reference, so comparing addresses shows that Pistol and None are given the
    // very entry of TwoHandedWeapon and not an equal copy.
    const auto& twoHanded = CombatData::GetAttackSequence(CombatType::TwoHandedWeapon);
    ASSERT_EQ(twoHanded.list.size(), 1u);
    EXPECT_EQ(twoHanded.list[0].attackInfos.size(), 3u);
    EXPECT_FLOAT_EQ(twoHanded.list[0].attackInfos[2].TrailDisableDelay(), 0.6f);
    EXPECT_EQ(&CombatData::GetAttackSequence(CombatType::Pistol), &twoHanded);
    EXPECT_EQ(&CombatData::GetAttackSequence(CombatType::None), &twoHanded);
    EXPECT_NE(&CombatData::GetAttackSequence(CombatType::Melee), &twoHanded) << "an own entry wins";
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);

    // This changes the loaded settings in place and removes the entry that twoHanded refers to, so
    // twoHanded must not be read after it. With the fallback gone as well, the accessor logs an
    // error and gives an empty sequence.
    CombatData::Instance()->attackSequence.erase(CombatType::TwoHandedWeapon);
    EXPECT_TRUE(CombatData::GetAttackSequence(CombatType::Pistol).list.empty());
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(SharedSettingsTest, ItemGroupsAreFilteredByKindInOrder) {
    auto names = [](const std::vector<Core::ItemGroupData>& groups) {
        std::vector<std::string> out;
        for (const auto& g : groups) out.push_back(g.name);
        return out;
    };
    // "Clothes" is a group for crafting alone and "Resource" one for the backpack alone; the three
    // groups they share come in the same order in both lists.
    EXPECT_EQ(names(CommonObjectsData::GetCraftItemGroups()),
              (std::vector<std::string>{"Weapon", "Armor", "First aid", "Clothes"}));
    EXPECT_EQ(names(CommonObjectsData::GetBackpackItemGroups()),
              (std::vector<std::string>{"Weapon", "Armor", "First aid", "Resource"}));
    const Core::ItemGroupData* firstAid = CommonObjectsData::GetItemGroupData(Crafting::CraftItemType::FirstAid);
    ASSERT_NE(firstAid, nullptr);
    EXPECT_EQ(firstAid->manyName, "First aid");
    // A kind without a group gives null, so callers have to check the pointer before they use it.
    EXPECT_EQ(CommonObjectsData::GetItemGroupData(Crafting::CraftItemType::BackpackContainer), nullptr);
    EXPECT_EQ(CommonObjectsData::UnlockMapLevel(), 1);
}

TEST_F(SharedSettingsTest, InteractionDataOfAListedKindAndOfOneThatIsNot) {
    EXPECT_FLOAT_EQ(CommonObjectsData::GetInteractableData(Behaviour::InteractionType::FirstAidHeal).interactionTime,
                    2);
    const auto& ads = CommonObjectsData::GetAdsInteractionData();
    EXPECT_TRUE(ads.shouldOverrideSize);
    EXPECT_FLOAT_EQ(ads.size.x, 1.5f);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);

    EXPECT_FLOAT_EQ(CommonObjectsData::GetInteractableData(Behaviour::InteractionType::Looting).interactionTime, 1);
    EXPECT_TRUE(CommonObjectsData::GetInteractableData(Behaviour::InteractionType::Looting).sprite);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);

    // An unlisted kind still gives an object that can be read, with an interaction time of 0, and
    // the log names the kind.
    auto unlisted = Behaviour::InteractionType::Gym;
    EXPECT_FLOAT_EQ(CommonObjectsData::GetInteractableData(unlisted).interactionTime, 0);
    EXPECT_EQ(CountLogsContaining("no interaction data for Gym"), 1);
}

TEST_F(SharedSettingsTest, WithoutTheSettingsTheAccessorsGiveEmptyValues) {
    Testing::TempDir empty;
    // The folder is empty, so there are no settings to load from it. It is declared before the
    // accessor calls and lasts until the test ends.
    Engine::Resources::SetContentRoot(empty.path());
    EXPECT_EQ(CommonObjectsData::UnlockMapLevel(), 0);
    EXPECT_FALSE(CommonObjectsData::BlackoutTemplate());
    EXPECT_TRUE(CommonObjectsData::GetCraftItemGroups().empty());
    EXPECT_EQ(CommonObjectsData::GetItemGroupData(Crafting::CraftItemType::Weapon), nullptr);
    EXPECT_FLOAT_EQ(CommonObjectsData::GetInteractableData(Behaviour::InteractionType::FirstAidHeal).interactionTime,
                    0);
    EXPECT_FALSE(CommonObjectsData::AiBehaviourCommonData().runDirectionTemplate);
    EXPECT_TRUE(CombatData::GetAttackSequence(CombatType::Melee).list.empty());
    // The combo delay falls back to 3 rather than 0, the same number that the sample content
    // gives.
    EXPECT_FLOAT_EQ(CombatData::LoseMeleeComboDelay(), 3);
    // Eight accessor calls stand above and eight errors are expected, so the number has to be
    // checked again when a call is added here.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 8);
}

}  // namespace

namespace {

// Every template the common objects settings name reads from content as the
// type its field asks for.
TEST_F(SharedSettingsTest, TheCommonObjectsSettingsReferToTemplatesOfEveryKind) {
    Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_common_objects");
    ASSERT_NE(CommonObjectsData::Instance(), nullptr);
    EXPECT_EQ(CommonObjectsData::BlackoutTemplate()->name(), "Blackout");
    EXPECT_TRUE(CommonObjectsData::NotificationItemTemplate());
    EXPECT_TRUE(CommonObjectsData::UnitObjectUiTemplate());
    EXPECT_EQ(CommonObjectsData::ModificatorsOnUnitGroupView()->gameObject()->name(), "Icons");
    EXPECT_TRUE(CommonObjectsData::PlayerPreviewTemplate());
    const Core::AdsViewsInfo& ads = CommonObjectsData::AdsViewsInfo();
    // These two templates are components of one object, while the loot trigger checked below is a
    // different component from the weapon trigger.
    EXPECT_EQ(ads.adsWeaponUiTemplate->gameObject(), ads.showWeaponUiTrigger->gameObject());
    EXPECT_EQ(ads.adsLootUiViewTemplate->gameObject()->name(), "Loot");
    EXPECT_NE(ads.showWeaponUiTrigger.Get(), ads.showLootUiTrigger.Get());
    const Core::AiBehaviourCommonData& ai = CommonObjectsData::AiBehaviourCommonData();
    EXPECT_TRUE(ai.damageOverTimeZoneTemplate);
    // This check stops the test on a missing template, because the lines below read through the
    // reference.
    ASSERT_TRUE(ai.runDirectionTemplate);
    EXPECT_EQ(ai.runDirectionTemplate->ShowHideAnimations().size(), 1u);
    EXPECT_FLOAT_EQ(ai.runDirectionTemplate->Renderer()->color.g, 0);
    EXPECT_EQ(ai.runDirectionTemplate->DistanceChangeObject()->gameObject()->name(), "Stretch");
    auto* clip = Engine::Resources::Load<Engine::AnimationClip>("RunClip");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 0.8f);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

}  // namespace

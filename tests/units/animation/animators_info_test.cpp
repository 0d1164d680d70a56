// The lookups of the AnimatorsInfo asset on the game's content (the
// humanoid controller and its bat and pistol override controllers): attack
// hit windows and movement clip speeds, with and without an entry.
#include "units/model/animators_info.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "fixtures/platform_test.hpp"
#include "platform/animation/animator_override_controller.hpp"
#include "platform/resources/resources.hpp"

namespace Testing {
namespace {

using Units::AnimationAttackType;
using Units::AttackAnimationInfo;

// Looks up the humanoid's entry in the shared animator asset once, then queries it with the plain
// humanoid controller, its bat and pistol overrides and null. The expected numbers are the
// content's own, so changing that content can break these tests. Tests that need different data
// edit a local copy of the entry and leave the shared one as it was. SetUp asserts the pointers
// that the tests dereference, and a fatal failure there keeps the test body from running.
class AnimatorsInfoTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        infos = Units::AnimatorsInfo::Instance();
        ASSERT_NE(infos, nullptr);
        humanoid = Engine::Resources::LoadAnimation<Engine::AnimatorController>("Humanoid");
        bat = Engine::Resources::LoadAnimation<Engine::AnimatorOverrideController>("overrides/Bat");
        pistol = Engine::Resources::LoadAnimation<Engine::AnimatorOverrideController>("overrides/Pistol");
        ASSERT_NE(bat, nullptr);
        ASSERT_NE(pistol, nullptr);
        info = infos->GetAnimatorInfo(humanoid);
        ASSERT_NE(info, nullptr);
    }
    static Engine::AnimationClip* Clip(const std::string& path) {
        return Engine::Resources::LoadAnimation<Engine::AnimationClip>(path);
    }

    Units::AnimatorsInfo* infos = nullptr;
    Engine::AnimatorController* humanoid = nullptr;
    Engine::AnimatorOverrideController* bat = nullptr;
    Engine::AnimatorOverrideController* pistol = nullptr;
    const Units::AnimatorInfo* info = nullptr;
};

// One expected row: the hit window in normalized clip time, and whether body rotation is disabled
// during the attack.
struct Window {
    AnimationAttackType type;
    float start;
    float end;
    bool locks;
};

// The equal size together with a lookup of each expected type proves an exact match, provided no
// type is listed twice. A failed assertion leaves only this helper, so the caller still goes on to
// its next controller.
void ExpectWindows(const std::map<AnimationAttackType, AttackAnimationInfo>& windows,
                   const std::vector<Window>& expected) {
    ASSERT_EQ(windows.size(), expected.size());
    for (const Window& w : expected) {
        auto it = windows.find(w.type);
        // Must be fatal, since the lines below dereference the iterator. The number in the message
        // tells which attack type failed.
        ASSERT_NE(it, windows.end()) << static_cast<int>(w.type);
        EXPECT_FLOAT_EQ(it->second.startAttackNormalizedTime, w.start) << static_cast<int>(w.type);
        EXPECT_FLOAT_EQ(it->second.endAttackNormalizedTime, w.end) << static_cast<int>(w.type);
        EXPECT_EQ(it->second.isNeedDisableBodyRotation, w.locks) << static_cast<int>(w.type);
    }
}

TEST_F(AnimatorsInfoTest, AnInfoIsFoundByTheControllerUnderAnOverride) {
    EXPECT_EQ(infos->GetAnimatorInfo(bat), info);
    // An override over an override: the lookup has to pass through pistol to reach the humanoid
    // controller underneath.
    Engine::AnimatorOverrideController made(pistol);
    EXPECT_EQ(infos->GetAnimatorInfo(&made), info);
    EXPECT_EQ(infos->GetAnimatorInfo(nullptr), nullptr);
    Engine::AnimatorOverrideController bare;
    EXPECT_EQ(infos->GetAnimatorInfo(&bare), nullptr) << "an override controller over nothing";
}

TEST_F(AnimatorsInfoTest, AttackHitWindowsFollowTheClipsTheControllerPlays) {
    // The same attack types are expected for all three controllers, and only the windows differ.
    // FirstHit runs from 0.3 to 0.6 on the humanoid, 0.25 to 0.55 with the bat and 0.1 to 0.3 with
    // the pistol, where it also locks rotation. The pistol's SecondHit keeps the humanoid's 0.35
    // to 0.65.
    ExpectWindows(info->GetAttackAnimationClipsInfos(humanoid), {{AnimationAttackType::FirstHit, 0.3f, 0.6f, false},
                                                                 {AnimationAttackType::SecondHit, 0.35f, 0.65f, false},
                                                                 {AnimationAttackType::ThirdHit, 0.0f, 1.0f, false},
                                                                 {AnimationAttackType::CriticalHit, 0.4f, 0.7f, true}});
    ExpectWindows(info->GetAttackAnimationClipsInfos(bat), {{AnimationAttackType::FirstHit, 0.25f, 0.55f, false},
                                                            {AnimationAttackType::SecondHit, 0.3f, 0.6f, false},
                                                            {AnimationAttackType::ThirdHit, 0.0f, 1.0f, false},
                                                            {AnimationAttackType::CriticalHit, 0.35f, 0.7f, true}});
    ExpectWindows(info->GetAttackAnimationClipsInfos(pistol), {{AnimationAttackType::FirstHit, 0.1f, 0.3f, true},
                                                               {AnimationAttackType::SecondHit, 0.35f, 0.65f, false},
                                                               {AnimationAttackType::ThirdHit, 0.0f, 1.0f, false},
                                                               {AnimationAttackType::CriticalHit, 0.15f, 0.4f, true}});
}

TEST_F(AnimatorsInfoTest, AnAttackClipTheControllerDoesNotPlayGivesNoEntry) {
    Units::AnimatorInfo own = *info;
    // The attack is configured, but its clip is not among the base clips of the humanoid
    // controller, so it must be left out and not given a default window.
    own.defaultAttackClips[AnimationAttackType::FifthHit] = Clip("clips/bat/BatSwing");  // an override clip only
    // Removes the windows but not the attack clips, so FirstHit is still listed and falls back to
    // the full range.
    own.attackAnimationClipsInfos.clear();
    auto windows = own.GetAttackAnimationClipsInfos(humanoid);
    EXPECT_EQ(windows.count(AnimationAttackType::FifthHit), 0u);
    // Fatal because operator[] below would insert a missing entry and then compare a value the
    // lookup never returned.
    ASSERT_EQ(windows.count(AnimationAttackType::FirstHit), 1u);
    EXPECT_EQ(windows[AnimationAttackType::FirstHit].endAttackNormalizedTime, 1.0f) << "no entry: 0 to 1";
    EXPECT_TRUE(own.GetAttackAnimationClipsInfos(nullptr).empty());
}

TEST_F(AnimatorsInfoTest, MovementClipSpeedsFollowTheClipsTheControllerPlays) {
    struct Case {
        const Engine::RuntimeAnimatorController* controller;
        Units::MovementClipSpeeds expected;
    };
    // The bat lowers the last two speeds from 0.55 to 0.5 and the pistol raises them to 0.6, while
    // the first two stay at 0.3. Without a controller each speed is the neutral factor 1.
    const Case cases[] = {
        {humanoid, {0.3f, 0.3f, 0.55f, 0.55f}},
        {bat, {0.3f, 0.3f, 0.5f, 0.5f}},
        {pistol, {0.3f, 0.3f, 0.6f, 0.6f}},
        {nullptr, {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        Units::MovementClipSpeeds s = info->GetClipMovementsClipSpeed(c.controller);
        EXPECT_FLOAT_EQ(s.movementClipSpeed, c.expected.movementClipSpeed);
        EXPECT_FLOAT_EQ(s.prepareFightMovementClipSpeed, c.expected.prepareFightMovementClipSpeed);
        EXPECT_FLOAT_EQ(s.walkClipSpeed, c.expected.walkClipSpeed);
        EXPECT_FLOAT_EQ(s.prepareFightWalkClipSpeed, c.expected.prepareFightWalkClipSpeed);
    }
}

TEST_F(AnimatorsInfoTest, AClipWithoutAMovementEntryKeepsItsFactorAndALaterEntryWins) {
    Units::AnimatorInfo own = *info;
    // Two entries name the same clip: 0.7 is read first and 0.2 replaces it. The clips behind the
    // other speeds have no entry here, so those speeds stay at 1.
    own.movementClipsInfos = {{{Clip("clips/humanoid/Walking")}, 0.7f}, {{Clip("clips/humanoid/Walking")}, 0.2f}};
    Units::MovementClipSpeeds s = own.GetClipMovementsClipSpeed(humanoid);
    EXPECT_FLOAT_EQ(s.walkClipSpeed, 0.2f);
    EXPECT_FLOAT_EQ(s.movementClipSpeed, 1.0f);
    EXPECT_FLOAT_EQ(s.prepareFightWalkClipSpeed, 1.0f);
}

TEST_F(AnimatorsInfoTest, ClipGroupsByType) {
    // The group comes back as a pointer, where null means that the type has no group, so it is
    // checked before use.
    const auto* walks = info->GetClipsByType(Units::ClipsType::Walks);
    ASSERT_NE(walks, nullptr);
    EXPECT_EQ(walks->size(), 2u);
    Units::AnimatorInfo own = *info;
    // Relies on Idles being first in iteration order. A new type sorted ahead of it would make
    // this erase the wrong group.
    own.clipsByTypes.erase(own.clipsByTypes.begin());  // Idles
    EXPECT_EQ(own.GetClipsByType(Units::ClipsType::Idles), nullptr);
}

}  // namespace
}  // namespace Testing

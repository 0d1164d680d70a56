// Slicing a unit and the death applier's slice and stick-or-break branches:
// the slice, the hiding and despawn, a second slice from the cache and the
// pool, a failed cut falling back, stale completions, sticking a part to
// the weapon and the delayed bone break.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../damage/death_fixture.hpp"
#include "box_mesh.hpp"
#include "combat/weapon_components/slice_weapon_component.hpp"
#include "combat/weapon_components/stick_breaking_parts_weapon_component.hpp"
#include "units/body_part_bone.hpp"
#include "units/breaking_skeleton_skinned_mesh.hpp"
#include "units/character_death_applier.hpp"
#include "units/slicable_manager.hpp"
#include "units/sliceable_unit_component.hpp"

namespace Testing {
namespace {

using Units::SliceableUnitComponent;

// A box around the body in mesh space: x -0.3..0.3, y 1..top, z -0.2..0.2.
std::unique_ptr<Engine::Mesh> BodyBox(float top) { return BoxMesh({-0.3f, 1.0f, -0.2f}, {0.3f, top, 0.2f}, 3); }

// Renderers get raw pointers to the two boxes, while the fixture keeps ownership of them. A unit
// showing one of them must not be used after the fixture is gone.
class SlicingTest : public DeathTest {
protected:
    void SetUp() override {
        DeathTest::SetUp();
        // This box spans y 1 to 2.8, so the waist plane at y 1.9 leaves material on both sides and
        // a waist cut can succeed.
        body = BodyBox(2.8f);
        // The lower top of 2.4 puts the whole box below the neck's plane. A neck cut of this mesh
        // would leave one half empty, and the failed-cut row relies on that.
        low = BodyBox(2.4f);
        NewDeathLogic(true);
    }

    // The fixture unit (its slicing component offers "waist", "neck" and a
    // nameless preset) showing the given body mesh.
    Enemy* Sliceable(const glm::vec3& position = glm::vec3(0.0f), Engine::Mesh* mesh = nullptr) {
        Enemy* unit = Spawn(position);
        // A null mesh stands for the default body, so a caller names a mesh just to get a
        // different cut result.
        Renderer(unit)->sharedMesh = mesh != nullptr ? mesh : body.get();
        return unit;
    }
    // Fills in the key and nothing else, which gives a preset that matches by name but has no
    // settings to cut with.
    static Units::AvailablePreset Preset(const std::string& key) {
        Units::AvailablePreset p;
        p.key.key = key;
        return p;
    }
    // Walks from the unit's model to its ragdoll and on to the connected mesh without null checks,
    // so the unit needs both a model and a ragdoll.
    static Engine::SkinnedMeshRenderer* Renderer(Enemy* unit) { return unit->GetUnitModel()->ragdoll->ConnectedMesh(); }
    static SliceableUnitComponent* Slicing(Enemy* unit) { return unit->GetUnitComponent<SliceableUnitComponent>(); }

    Combat::Weapon* SlicingWeapon(std::vector<std::string> keys) {
        Combat::Weapon* weapon = Weapon();
        // The component is added when the weapon reports none. A weapon that already slices gets
        // the new key list on its existing component instead of a second component.
        if (weapon->SlicingObject() == nullptr)
            weapon->weaponBaseComponents.emplace_back(
                weapon->gameObject()->AddComponent<Combat::SliceWeaponComponent>());
        std::vector<Units::SlicePresetKey> list;
        for (auto& k : keys) list.push_back({k});
        weapon->SlicingObject()->SetAvailableSlicePresetKeys(list);
        return weapon;
    }
    // A single hit of 60 along +x. The tests count on this one hit being lethal for the fixture
    // unit, since the slice is chosen during the death.
    void Kill(Enemy* unit, Combat::Weapon* weapon) { Hit(unit, Attacker(), 60, {1, 0, 0}, false, weapon); }
    // An unchanged count across a kill shows that the cut came from the cache. The two-unit test
    // also reads it as an absolute number, so the count has to start at 0 for that test.
    static int Cuts() { return Units::SlicableManager::Instance()->CutCount(); }
    static Units::SliceableRagdollPools& Pools() { return Units::SliceableRagdollPools::Instance(); }

    std::unique_ptr<Engine::Mesh> body, low;
};

// Follows one unit through two deaths. The first has to run the cutter and create the halves, the
// second has to reuse both the cut and the halves.
TEST_F(SlicingTest, ASlicedBodyFallsInTwoHalvesThatArePooledAtTheEndOfHiding) {
    Enemy* unit = Sliceable();
    SliceableUnitComponent* slicing = Slicing(unit);
    Kill(unit, SlicingWeapon({"waist"}));
    // The cut does not finish inside the kill. Until a frame is stepped it is pending, and neither
    // halves nor a preset reaction exist.
    EXPECT_TRUE(slicing->IsCutPending());
    EXPECT_TRUE(slicing->CreatedSlicedParts().empty()) << "the halves come with the cut";
    EXPECT_TRUE(Forces(unit).Sequences().empty()) << "a slice ends the death reaction";
    StepFrames(1);
    // An ASSERT, because the next line indexes the list and would read past its end if the cut had
    // produced nothing.
    ASSERT_EQ(slicing->CreatedSlicedParts().size(), 1u);
    // This reference is good while the list still holds the slice. The hiding empties the list, so
    // the checks after that go through the ragdoll pointer taken below.
    const auto& slice = slicing->CreatedSlicedParts()[0];
    EXPECT_FALSE(Renderer(unit)->gameObject()->activeSelf()) << "the whole body is no longer drawn";
    Units::ObjectRagdoll* upper = slice.ragdolls.firstPartRagdoll.Get();
    Units::ObjectRagdoll* lower = slice.ragdolls.secondPartRagdoll.Get();
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_TRUE(upper->IsRagdollEnabled());
    EXPECT_EQ(upper->Bones().size(), 2u) << "spine and head";
    EXPECT_EQ(lower->Bones().size(), 1u) << "the pelvis";
    ASSERT_NE(slice.firstPart.mesh, nullptr);
    EXPECT_EQ(upper->ConnectedMesh()->sharedMesh.Get(), slice.firstPart.mesh.get());
    // The cap's material: the infill, or the renderer's own copy of it once
    // the running death outline (which joins the new renderer) writes it.
    Engine::Renderer* cut = upper->ConnectedMesh();
    // The cap's material is the last in the renderer's list, after those of the body's own
    // surface.
    Engine::Material* cap = cut->sharedMaterials.back().Get();
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap == slicing->infillMaterial.Get() ||
                (cut->OwnsMaterial(cap) && cap->name() == slicing->infillMaterial->name() + " (Instance)"))
        << cap->name();
    EXPECT_EQ(slice.firstPart.mesh->subMeshCount(), 2);
    // Vertices on the cut plane belong to both halves, so the two loops share the limit y 1.9 and
    // allow 0.0001 of rounding to either side.
    for (const glm::vec3& v : slice.firstPart.mesh->vertices) EXPECT_GE(v.y, 1.9f - 1e-4f);
    for (const glm::vec3& v : slice.secondPart.mesh->vertices) EXPECT_LE(v.y, 1.9f + 1e-4f);
    EXPECT_NE(slice.firstPart.forcableVirtualCharacter, nullptr) << "the upper half has a force preset";
    EXPECT_EQ(slice.secondPart.forcableVirtualCharacter, nullptr) << "an empty force key gives none";
    auto* loot = unit->GetUnitComponent<Behaviour::LootBodyUnitComponent>();
    // The two halves are looted in place of the whole body: two extra parts are registered and the
    // main body's loot is switched off, so one corpse does not offer both.
    EXPECT_EQ(loot->AdditionalLootingBodyParts().size(), 2u);
    EXPECT_FALSE(loot->ShouldCreateMainBodyLoot());
    EXPECT_EQ(Pools().PooledHierarchies("zombie"), 1) << "the rest-pose copy went back";

    // The steps leave some slack. The hiding has begun by about 2.1 s after the cut and is over by
    // about 3.2 s, and the two-unit test steps those 3.2 s in one go.
    StepSeconds(2.1);  // the hiding starts
    EXPECT_FALSE(upper->IsRagdollEnabled());
    // Once the hiding starts the halves stop simulating and hang under the unit's ragdoll, so they
    // move along with it.
    EXPECT_TRUE(upper->transform()->IsChildOf(unit->GetUnitModel()->ragdoll->transform()));
    StepSeconds(1.1);  // and ends
    EXPECT_TRUE(slicing->CreatedSlicedParts().empty());
    EXPECT_EQ(Pools().PooledPairs("zombie", "waist"), 1);
    EXPECT_TRUE(Renderer(unit)->gameObject()->activeSelf());
    // The pointer can still be read here because the pooled half is deactivated and not destroyed.
    EXPECT_FALSE(upper->gameObject()->activeSelf());
    EXPECT_EQ(upper->ConnectedMesh()->sharedMesh.Get(), nullptr) << "the slice's meshes are gone";

    // Respawned and sliced again: the cut from the cache (no cutter call),
    // the halves from the pool, posed from the new death pose.
    const int cuts = Cuts();
    // Moving the unit to x 3 before the second death gives the position check at the end its
    // meaning: a pooled half that kept its old pose would still be near x 0.
    unit->transform()->SetPosition({3, 0, 0});
    unit->Respawn();
    Kill(unit, SlicingWeapon({"waist"}));
    EXPECT_EQ(Cuts(), cuts);
    // No frame is stepped between the kill and this check, so a cached cut has to build its halves
    // inside the kill itself.
    ASSERT_EQ(slicing->CreatedSlicedParts().size(), 1u) << "a cached cut builds the halves at once";
    // Comparing the pointer shows that the pooled object itself came back, which a count of 1
    // would not prove.
    EXPECT_EQ(slicing->CreatedSlicedParts()[0].ragdolls.firstPartRagdoll.Get(), upper);
    EXPECT_EQ(Pools().PooledPairs("zombie", "waist"), 0);
    EXPECT_NEAR(upper->transform()->position().x, unit->GetUnitModel()->ragdoll->transform()->position().x, 1e-4f);
}

TEST_F(SlicingTest, TwoUnitsOfAKindShareTheCutAndTheThirdTakesOnePooledPair) {
    Enemy* a = Sliceable({0, 0, 0});
    Enemy* b = Sliceable({3, 0, 0});
    Kill(a, SlicingWeapon({"waist"}));
    // The second kill comes before any frame is stepped, so the first result is not in the cache
    // yet and this unit asks for a cut of its own.
    Kill(b, SlicingWeapon({"waist"}));
    StepFrames(1);
    EXPECT_EQ(Cuts(), 2) << "both asked before either completed";
    // Each of the two units made its own pair, and both pairs return when the hiding ends, so the
    // pool holds 2. The third unit takes one of them and leaves 1.
    StepSeconds(3.2);
    EXPECT_EQ(Pools().PooledPairs("zombie", "waist"), 2);
    Enemy* c = Sliceable({6, 0, 0});
    const int cuts = Cuts();
    Kill(c, SlicingWeapon({"waist"}));
    EXPECT_EQ(Cuts(), cuts);
    EXPECT_EQ(Slicing(c)->CreatedSlicedParts().size(), 1u);
    EXPECT_EQ(Pools().PooledPairs("zombie", "waist"), 1);
}

// Four ways for a slice to come to nothing. Each must end in the usual preset death with the body
// still drawn and no halves left behind.
TEST_F(SlicingTest, NoMatchingPresetOrAFailedCutGoesOnWithThePreset) {
    struct Row {
        const char* name;
        std::vector<std::string> weaponKeys;
        bool lowBody;  // the neck's plane lies above it: one half would be empty
        // True when the slice is turned down inside the kill, so the preset applies at once. False
        // when a cut was started and its failure shows up a frame later.
        bool presetAtOnce;
    };
    const Row rows[] = {
        {"no preset of the unit", {"arms"}, false, true},
        {"only the nameless preset", {""}, false, true},
        {"a preset without settings", {"missing"}, false, true},
        {"the cut fails", {"neck"}, true, false},
    };
    float x = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each unit stands 3 further along x than the last, at 3, 6, 9 and 12, which keeps the
        // bodies apart.
        Enemy* unit = Sliceable({x += 3, 0, 0}, row.lowBody ? low.get() : nullptr);
        // The key has to exist on the unit as well. Without this entry the row would fail for want
        // of a matching key, the same way as the first row.
        if (row.weaponKeys == std::vector<std::string>{"missing"})
            Slicing(unit)->availablePresets.push_back(Preset("missing"));
        Kill(unit, SlicingWeapon(row.weaponKeys));
        // For the failing cut the sequences are still empty here, as the death waits for the
        // cutter. The other rows already have theirs.
        EXPECT_EQ(Forces(unit).Sequences().empty(), !row.presetAtOnce);
        // This frame matters to the last row, where it delivers the failure and lets the preset
        // take over.
        StepFrames(1);
        EXPECT_FALSE(Forces(unit).Sequences().empty()) << "the death goes on with the preset";
        EXPECT_TRUE(Slicing(unit)->CreatedSlicedParts().empty());
        EXPECT_TRUE(Renderer(unit)->gameObject()->activeSelf());
    }
    // Of the four rows only the neck row gets as far as a cut, so a single copy was taken and
    // returned.
    EXPECT_EQ(Pools().PooledHierarchies("zombie"), 1) << "the failed cut's copy went back to the pool";
}

TEST_F(SlicingTest, ACompletionForAnEarlierLifeOrADestroyedComponentTouchesNothing) {
    Enemy* unit = Sliceable();
    Kill(unit, SlicingWeapon({"waist"}));
    // The respawn falls between the request and its completion, so the result arrives at a unit
    // that is alive again and must be dropped.
    unit->Respawn();
    StepFrames(1);
    EXPECT_TRUE(Slicing(unit)->CreatedSlicedParts().empty());
    EXPECT_TRUE(Renderer(unit)->gameObject()->activeSelf()) << "the living body stays drawn";
    // Dropping the result must still return the rest-pose copy, or each stale completion would
    // cost the pool one copy.
    EXPECT_EQ(Pools().PooledHierarchies("zombie"), 1);

    Enemy* other = Sliceable({4, 0, 0});
    Kill(other, SlicingWeapon({"neck"}));  // not cached yet: a cut
    EXPECT_EQ(Pools().PooledHierarchies("zombie"), 0) << "the cut took the pooled copy";
    // Destroyed immediately, so that the component is already gone when the next frame completes
    // the cut.
    Engine::DestroyImmediate(other->gameObject());
    StepFrames(1);
    EXPECT_EQ(Pools().PooledHierarchies("zombie"), 1) << "and gave it back";
}

TEST_F(SlicingTest, APartIsStuckToTheWeaponOrBrokenAfterThePresetsDelay) {
    // The stick object takes the part nearest to the contact among its
    // bones, broken with no force and not attached to the unit.
    Enemy* unit = Sliceable();
    Combat::Weapon* weapon = Weapon();
    auto* stick = weapon->gameObject()->AddComponent<Combat::StickBreakingPartsWeaponComponent>();
    stick->shouldOverrideBonesToBreak = true;
    stick->bonesToBreakOnStick = {Units::SkeletonBoneType::Head};
    weapon->weaponBaseComponents.emplace_back(stick);
    // Called by hand, after the component has joined the weapon's list, because it is added to a
    // weapon that has already been built.
    stick->Initialize(weapon);
    // Counted before the kill, since the break adds renderers to the unit and the later check
    // needs the earlier number.
    const std::size_t renderers = unit->AllCharacterRenderers().size();
    Kill(unit, weapon);
    ASSERT_NE(stick->StickedPart(), nullptr);
    EXPECT_EQ(stick->StickedPart()->PartType(), Units::SkeletonBoneType::Head);
    auto* breaking = unit->GetUnitComponent<Units::BreakBodyPartsUnitComponent>();
    EXPECT_TRUE(breaking->BreakingMesh()->BrokenBones().empty()) << "freed from the skeleton";
    // Read together with the next check: the unit's list grows, yet the stuck part's renderer is
    // not in it, so code walking the unit's renderers does not reach the part on the weapon.
    for (const auto& r : unit->AllCharacterRenderers()) EXPECT_NE(r.Get(), stick->StickedPart()->Renderer());
    EXPECT_GT(unit->AllCharacterRenderers().size(), renderers) << "the part renderers joined";
    EXPECT_FALSE(Forces(unit).Sequences().empty()) << "the preset applies";

    // A weapon already holding a part: the preset's bone breaks after its
    // delay in real time, attached to the unit.
    Enemy* second = Sliceable({4, 0, 0});
    auto& connections = second->GetUnitModel()->breakingSkeletonSkinnedMesh->MutableBodyPartConnections();
    // Copied by value on purpose. A reference into the list could dangle once push_back makes the
    // list grow.
    Units::BodyPartConnection arm = connections[1];
    arm.boneType = Units::SkeletonBoneType::LeftArm;
    connections.push_back(arm);
    Units::AppliedDeathOnUnitInfo::DeathPresets presets;
    // The random list has a single entry, so the pick can have just one outcome and the test stays
    // deterministic.
    presets.randomObjects.emplace_back(1, Units::AvailableDeathKeys(Units::DeathPresetKey(std::string("arm"))));
    weapon->appliedOnUnitAppliedDeath.SetAvailableDeathPresets(presets);
    // The weapon still holds the head from the first kill, so nothing more is stuck to it and the
    // death takes the bone-break branch.
    Kill(second, weapon);
    Units::CharacterDeathApplier* applier = Death(second)->DeathApplier();
    ASSERT_NE(applier, nullptr);
    EXPECT_TRUE(applier->IsBoneBreakPending());
    auto* secondBreaking = second->GetUnitComponent<Units::BreakBodyPartsUnitComponent>();
    // The delay is bracketed: nothing is broken after 0.1 s, and the arm is broken after 0.1 +
    // 0.15 = 0.25 s.
    StepSeconds(0.1);
    EXPECT_TRUE(secondBreaking->BreakingMesh()->BrokenBones().empty());
    StepSeconds(0.15);
    ASSERT_EQ(secondBreaking->BreakingMesh()->BrokenBones().size(), 1u);
    EXPECT_EQ(secondBreaking->BreakingMesh()->BrokenBones()[0]->PartType(), Units::SkeletonBoneType::LeftArm);
    EXPECT_FALSE(applier->IsBoneBreakPending());
}

TEST_F(SlicingTest, StoppingTheApplierCancelsThePendingBreak) {
    Enemy* unit = Sliceable();
    auto& connections = unit->GetUnitModel()->breakingSkeletonSkinnedMesh->MutableBodyPartConnections();
    Units::BodyPartConnection arm = connections[1];
    arm.boneType = Units::SkeletonBoneType::LeftArm;
    connections.push_back(arm);
    Combat::Weapon* weapon = Weapon();
    Units::AppliedDeathOnUnitInfo::DeathPresets presets;
    presets.randomObjects.emplace_back(1, Units::AvailableDeathKeys(Units::DeathPresetKey(std::string("arm"))));
    weapon->appliedOnUnitAppliedDeath.SetAvailableDeathPresets(presets);
    Kill(unit, weapon);
    // Stopped right after the kill, while the break is still waiting for its delay.
    Death(unit)->DeathApplier()->Stop();
    // Longer than the 0.25 s within which the same preset breaks the arm in the test above, so an
    // uncancelled break would show up here.
    StepSeconds(0.3);
    EXPECT_TRUE(unit->GetUnitComponent<Units::BreakBodyPartsUnitComponent>()->BreakingMesh()->BrokenBones().empty());
    Engine::DestroyImmediate(unit->gameObject());  // the applier goes with its unit
    // Nothing is checked after this step. It gives any leftover callback the time to run against
    // the destroyed unit, which would bring the test down.
    StepSeconds(0.3);
}

}  // namespace
}  // namespace Testing

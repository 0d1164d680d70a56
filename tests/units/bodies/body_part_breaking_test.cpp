// Breaking body parts: the health thresholds against pre-hit factors,
// random entries, parts in two entries, the direction without an attacker,
// dividing the body, the nearest connection, resets and freed pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "../damage/death_fixture.hpp"
#include "behaviour/unit_ui/material_animation_sequence.hpp"
#include "platform/pool/object_pool.hpp"
#include "units/body_part_bone.hpp"
#include "units/breaking_skeleton_skinned_mesh.hpp"

namespace Testing {
namespace {

using Units::BreakBodyPartsUnitComponent;
using Units::SkeletonBoneType;
using Entry = BreakBodyPartsUnitComponent::LoseBodyPartInfo;

// Breaks parts off a fixture unit and looks at the pieces in the order they came off. Hits go
// through the normal damage path, while some tests call BrokePartWithForce directly to leave
// thresholds out of it. Unit() gives a ready unit; tests about what happens before initialisation
// instantiate the template themselves.
class BodyPartBreakingTest : public DeathTest {
protected:
    // The fixture unit, with every part connected (arms and legs at the
    // spine) and the entries given.
    // The fixture unit, with every part connected (arms and legs at the
    // head) and the entries given, set before it initialises (so that the
    // component hears hits before health, as by its priority).
    Enemy* Unit(std::vector<Entry> entries, const glm::vec3& position = glm::vec3(0.0f)) {
        // Set before the unit initialises, because with the flag on hits break nothing, as a later
        // test shows.
        NewDeathLogic(false);
        Engine::GameObject* copy =
            Engine::Instantiate(Engine::Resources::LoadTemplate("unit"), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* unit = copy->GetComponent<Enemy>();
        auto& connections = Mesh(unit)->MutableBodyPartConnections();
        // A copy, not a reference: the push_back calls below may move the vector's storage. The
        // limbs differ from the head in bone type alone, so all five share one position, which the
        // test of the nearest connection relies on.
        const Units::BodyPartConnection head = connections[1];
        for (SkeletonBoneType part : {SkeletonBoneType::LeftArm, SkeletonBoneType::RightArm, SkeletonBoneType::LeftLeg,
                                      SkeletonBoneType::RightLeg}) {
            Units::BodyPartConnection c = head;
            c.boneType = part;
            connections.push_back(c);
        }
        BreakBodyPartsUnitComponent* breaking = Breaking(unit);
        // An entry fires at a later hit, once the health factor before that hit is at or below its
        // threshold.
        breaking->brokenPartsByHealthFactor = std::move(entries);
        breaking->force = {5.0f, 5.0f};
        unit->InitializeRuntimeComponents();
        unit->Initialize(nullptr);
        unit->UnitSpawned(false);
        return unit;
    }
    static BreakBodyPartsUnitComponent* Breaking(Enemy* unit) {
        return unit->GetUnitComponent<BreakBodyPartsUnitComponent>();
    }
    static Units::BreakingSkeletonSkinnedMesh* Mesh(Enemy* unit) {
        return unit->GetUnitModel()->breakingSkeletonSkinnedMesh.Get();
    }
    // Keeps the order of breaking, and the tests compare that order, not just the set of parts.
    static std::vector<SkeletonBoneType> Broken(Enemy* unit) {
        std::vector<SkeletonBoneType> parts;
        for (const auto& piece : Mesh(unit)->BrokenBones()) parts.push_back(piece->PartType());
        return parts;
    }
    // The default probability of 1 makes an entry certain to break, so a test needs no luck unless
    // it asks for it.
    static Entry Parts(float factor, std::vector<SkeletonBoneType> parts, float probability = 1.0f) {
        Entry e;
        e.healthFactor = factor;
        e.brokeProbability = probability;
        e.skeletonBoneTypes = std::move(parts);
        return e;
    }
};

TEST_F(BodyPartBreakingTest, HitsBreakTheEntriesTheirPreHitFactorReaches) {
    using S = SkeletonBoneType;
    struct Row {
        const char* name;
        std::vector<Entry> entries;
        std::vector<int> damages;                    // health 50
        // One list for each hit in `damages`, cumulative, so a part that breaks twice or too early
        // shows up at the hit that caused it.
        std::vector<std::vector<S>> brokenAfterHit;  // all broken so far
        // The threshold still waiting after the last hit, or -1 when no entry is left.
        float nextFactorAtEnd;
    };
    // Listed from low to high on purpose: the higher threshold still goes first. With damages 25,
    // 15 and 1 the factors before the hits are 1.0, 0.5 and 0.2, so nothing breaks, then the left
    // arm at 0.7, then the 0.3 entry from its last part to its first.
    const std::vector<Entry> twoEntries{Parts(0.3f, {S::Head, S::RightArm}), Parts(0.7f, {S::LeftArm})};
    // Rows that end at -1 have used up their entries even where nothing broke or a threshold was
    // not reached. In the row with the left arm in both entries, health stands at 24 of 50 at the
    // end, above 0.3, yet the second entry is gone because its only part is already off.
    const std::vector<Row> rows{
        {"one threshold at a time, last part first",
         twoEntries,
         {25, 15, 1},
         {{}, {S::LeftArm}, {S::LeftArm, S::RightArm, S::Head}},
         -1.0f},
        {"one hit reaching both", twoEntries, {45, 1}, {{}, {S::LeftArm, S::RightArm, S::Head}}, -1.0f},
        {"a part in two entries breaks once",
         {Parts(0.7f, {S::LeftArm}), Parts(0.3f, {S::LeftArm, S::Head})},
         {25, 15, 1},
         {{}, {S::LeftArm}, {S::LeftArm, S::Head}},
         -1.0f},
        {"an entry left empty is dropped",
         {Parts(0.7f, {S::LeftArm}), Parts(0.3f, {S::LeftArm})},
         {25, 1},
         {{}, {S::LeftArm}},
         -1.0f},
        {"a zero chance is consumed and breaks nothing", {Parts(0.7f, {S::Head}, 0.0f)}, {25, 1}, {{}, {}}, -1.0f},
        {"above every threshold", twoEntries, {5, 5}, {{}, {}}, 0.7f},
        {"a part without a connection breaks nothing, the rest goes on",
         {Parts(0.7f, {S::LeftArm, S::None})},
         {25, 1},
         {{}, {S::LeftArm}},
         -1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Enemy* unit = Unit(row.entries);
        for (std::size_t i = 0; i < row.damages.size(); ++i) {
            Hit(unit, Attacker(), row.damages[i], {1, 0, 0});
            EXPECT_EQ(Broken(unit), row.brokenAfterHit[i]) << "after hit " << i;
        }
        EXPECT_FLOAT_EQ(Breaking(unit)->NextBrokePartFactor(), row.nextFactorAtEnd);
        // All rows spawn at the origin, so each unit is removed before the next one appears.
        Engine::DestroyImmediate(unit->gameObject());
    }
}

TEST_F(BodyPartBreakingTest, ARandomEntryBreaksItsCountWithoutRepetition) {
    using S = SkeletonBoneType;
    // The choice is random, so ten units are tried; one run could miss a repeated part by chance.
    // They stand 3 apart because they all stay alive.
    for (int run = 0; run < 10; ++run) {
        Entry entry = Parts(0.7f, {S::LeftLeg, S::RightLeg, S::Head});
        entry.isRandom = true;
        entry.randomBrokePartsCount = 2;
        Enemy* unit = Unit({entry}, glm::vec3(static_cast<float>(run) * 3.0f, 0, 0));
        Hit(unit, Attacker(), 25, {1, 0, 0});
        // The first hit comes at full health, factor 1.0, and breaks nothing; this one starts from
        // 0.5 and reaches the 0.7 entry.
        Hit(unit, Attacker(), 1, {1, 0, 0});
        std::vector<S> broken = Broken(unit);
        ASSERT_EQ(broken.size(), 2u);
        EXPECT_NE(broken[0], broken[1]);
        for (S part : broken) EXPECT_TRUE(part == S::LeftLeg || part == S::RightLeg || part == S::Head);
        // Two of three parts broke, and the one not chosen is dropped with the entry, so a later
        // hit cannot take it.
        EXPECT_TRUE(Breaking(unit)->CurrentPartsToLose().empty()) << "the entry is consumed";
    }
}

TEST_F(BodyPartBreakingTest, PiecesFlyFromTheAttackerOrBackwardsWithoutOne) {
    // A threshold of 1.0 is reached by the very first hit, since the factor before it is 1.0.
    Enemy* unit = Unit({Parts(1.0f, {SkeletonBoneType::Head})});
    unit->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // forward = +x
    // No attacker is given, and the hit direction +z differs from the expected flight along -x, so
    // the test can tell which of the two is used.
    Units::DamageableInfo info(1, false, nullptr, unit->GetCenterPosition(), {0, 0, 1}, 1.0f, nullptr);
    ASSERT_TRUE(unit->GetUnitComponent<Units::DamageableUnitComponent>()->TryDealDamage(info));
    ASSERT_EQ(Broken(unit).size(), 1u);
    Units::BodyPartBone* piece = Mesh(unit)->BrokenBones()[0].Get();
    Steps(1);
    const glm::vec3 velocity = piece->Body()->velocity();
    // Guards the normalisation below, which has no meaning for a velocity of zero.
    ASSERT_GT(glm::length(velocity), 0.0f);
    const glm::vec3 backwards = -Breaking(unit)->transform()->forward();
    EXPECT_NEAR(glm::dot(glm::normalize(velocity), backwards), 1.0f, 1e-3f);

    // This unit is not turned, so backwards would be -z and the hit direction is +z. Flight along
    // -x can only come from the attacker's place at x = 10 against the unit's at x = 5.
    Enemy* other = Unit({Parts(1.0f, {SkeletonBoneType::Head})}, {5, 0, 0});
    Hit(other, Attacker(), 1, {0, 0, 1});  // the attacker stands at (10, 0, 0)
    Steps(1);
    const glm::vec3 away = Mesh(other)->BrokenBones()[0]->Body()->velocity();
    EXPECT_NEAR(glm::dot(glm::normalize(away), glm::vec3(-1, 0, 0)), 1.0f, 1e-3f);
}

TEST_F(BodyPartBreakingTest, WithTheNewDeathFlagNoHitBreaksAnything) {
    Enemy* unit = Unit({Parts(1.0f, {SkeletonBoneType::Head})});
    NewDeathLogic(true);
    // Unit() has already initialised the component with the flag off, so it is initialised once
    // more to take up the new value. Otherwise the first hit would reach the 1.0 entry and break
    // the head.
    Breaking(unit)->Initialize(unit);
    Hit(unit, Attacker(), 25, {1, 0, 0});
    EXPECT_TRUE(Broken(unit).empty());
}

TEST_F(BodyPartBreakingTest, BreakingAWholeBodyDividesItFirstAndKeepsTheRenderersInStep) {
    // With no entries nothing breaks by damage; each break here comes from a direct call.
    Enemy* unit = Unit({});
    Units::BreakingSkeletonSkinnedMesh* mesh = Mesh(unit);
    Engine::SkinnedMeshRenderer* main = mesh->MainRenderer();
    // Remembered now, because dividing the body clears the main renderer's mesh and the reset has
    // to bring this same one back.
    Engine::Mesh* wholeMesh = main->sharedMesh.Get();
    // Starts at -1 so that an event that never came differs from one that came while no piece was
    // off.
    int brokenWhenDivided = -1;
    std::size_t partRenderers = 0;
    Engine::Subscription divided =
        mesh->OnMeshReplacedOnParts.Subscribe([&](const std::vector<Engine::SkinnedMeshRenderer*>& renderers) {
            brokenWhenDivided = static_cast<int>(mesh->BrokenBones().size());
            partRenderers = renderers.size();
        });
    const std::size_t renderersBefore = unit->AllCharacterRenderers().size();
    Units::BodyPartBone* piece = Breaking(unit)->BrokePartWithForce(SkeletonBoneType::Head, glm::vec3(0), true);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(brokenWhenDivided, 0) << "the part renderers come before the piece";
    EXPECT_EQ(partRenderers, mesh->BodyPartConnections().size());
    EXPECT_EQ(main->sharedMesh.Get(), nullptr);
    EXPECT_TRUE(main->sharedMaterials.empty());
    EXPECT_EQ(piece->Mesh(), mesh->GetConnection(SkeletonBoneType::Head)->mesh.Get()) << "shared, not copied";
    EXPECT_TRUE(piece->MaterialAnimation().IsInitialized());
    EXPECT_TRUE(piece->MaterialAnimation().IsPlaying()) << "its outline runs as it breaks off";
    // Six part renderers joined, the head's left, the piece's renderer joined.
    EXPECT_EQ(unit->AllCharacterRenderers().size(), renderersBefore + partRenderers - 1 + 1);
    EXPECT_EQ(mesh->GetConnection(SkeletonBoneType::Head)->CreatedSkinnedMesh.Get(), nullptr);
    auto* loot = unit->GetUnitComponent<Behaviour::LootBodyUnitComponent>();
    // The broken head can be looted separately from the body it came from.
    ASSERT_EQ(loot->AdditionalLootingBodyParts().size(), 1u);

    Breaking(unit)->Respawn();
    EXPECT_EQ(main->sharedMesh.Get(), wholeMesh) << "the whole mesh is back";
    EXPECT_FALSE(mesh->IsReadyToBroke());
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(piece->gameObject())) << "the piece went back to its pool";
    mesh->ResetBreaking();  // a whole body: nothing changes
    EXPECT_EQ(main->sharedMesh.Get(), wholeMesh);
}

TEST_F(BodyPartBreakingTest, TheNearestConnectionWinsAndTheEarlierOnATie) {
    Enemy* unit = Unit({});
    const Units::BreakingSkeletonSkinnedMesh* mesh = Mesh(unit);
    using S = SkeletonBoneType;
    const glm::vec3 head = mesh->GetConnectionPosition(S::Head);
    EXPECT_EQ(mesh->GetClosestPosition(head, {}), S::None);
    // Both arms sit at the head's position, so their distances are equal. The left arm wins
    // although it is asked for second: the order of the mesh's connections decides, not the order
    // of the argument.
    EXPECT_EQ(mesh->GetClosestPosition(head, {S::RightArm, S::LeftArm}), S::LeftArm) << "the same place: earlier";
    // Two units below the head the body is nearer; at the head itself the same pair gives the
    // head, so distance comes before order.
    EXPECT_EQ(mesh->GetClosestPosition(head + glm::vec3(0, -2, 0), {S::Body, S::Head}), S::Body);
    EXPECT_EQ(mesh->GetClosestPosition(head, {S::Body, S::Head}), S::Head);
}

TEST_F(BodyPartBreakingTest, AResetLeavesAFreedPieceToItsTaker) {
    Enemy* unit = Unit({});
    BreakBodyPartsUnitComponent* breaking = Breaking(unit);
    Units::BodyPartBone* freed = breaking->BrokePartWithForce(SkeletonBoneType::Head, glm::vec3(0), false);
    Units::BodyPartBone* kept = breaking->BrokePartWithForce(SkeletonBoneType::Body, glm::vec3(0), true);
    ASSERT_NE(freed, nullptr);
    ASSERT_NE(kept, nullptr);
    // Takes the piece out of the skeleton's care. The reset then returns only the pieces it still
    // holds to the pool, and whoever took this one decides when it goes.
    breaking->FreeFromSkeleton(freed);
    Mesh(unit)->ResetBreaking();
    EXPECT_TRUE(Engine::ObjectPool::IsSpawned(freed->gameObject()));
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(kept->gameObject()));
}

TEST_F(BodyPartBreakingTest, ASkinOverrideWaitsForInitialisationAndAnEmptyMaterialListKeepsTheMaterials) {
    auto skinMesh = std::make_unique<Engine::Mesh>();
    Engine::GameObject* copy =
        Engine::Instantiate(Engine::Resources::LoadTemplate("unit"), glm::vec3(0), glm::quat(1, 0, 0, 0));
    auto* unit = copy->GetComponent<Enemy>();
    BreakBodyPartsUnitComponent* breaking = Breaking(unit);
    // Given before the unit initialises, so the component has to hold the override and apply it
    // later. The test keeps ownership of the mesh and passes a bare pointer.
    breaking->OverrideSkeletonBodyPartMeshes({{SkeletonBoneType::Head, skinMesh.get(), {}}});
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    const Units::BodyPartConnection* head = breaking->GetBodyPartConnection(SkeletonBoneType::Head);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->mesh.Get(), skinMesh.get());
    // The override's material list is empty, which means "leave them as they are" and not "remove
    // them"; the mesh alone is replaced.
    EXPECT_EQ(head->materials.size(), 1u);
    EXPECT_NE(breaking->GetBodyPartConnection(SkeletonBoneType::Body)->mesh.Get(), skinMesh.get());
}

TEST_F(BodyPartBreakingTest, AnEnemySkinGivesTheBrokenPartsItsMeshes) {
    Engine::GameObject* copy =
        Engine::Instantiate(Engine::Resources::LoadTemplate("unit"), glm::vec3(0), glm::quat(1, 0, 0, 0));
    auto* unit = copy->GetComponent<Enemy>();
    // Presets choose the skin before the unit initialises.
    unit->SetSkin(Units::EnemySkinIndex{0});
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    const Units::SkinInfo* skin = unit->CurrentSkinInfo();
    ASSERT_NE(skin, nullptr);
    const Units::BodyPartConnection* head = Breaking(unit)->GetBodyPartConnection(SkeletonBoneType::Head);
    ASSERT_NE(head, nullptr);
    // The skin's first broken mesh is the one for the head. The check on the body shows that the
    // head's mesh was not given to every part.
    EXPECT_EQ(head->mesh.Get(), skin->brokenSkeletonMeshes.at(0).mesh.Get());
    EXPECT_NE(Breaking(unit)->GetBodyPartConnection(SkeletonBoneType::Body)->mesh.Get(), head->mesh.Get());
}

}  // namespace
}  // namespace Testing

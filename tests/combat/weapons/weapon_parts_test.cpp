// What a weapon does with body parts and with itself when it wears out:
// a torn-off part stuck to the connect point (the move, the hold, the
// release, the hide and the pool), and a weapon breaking into pieces (with
// and without main pieces, the sinking, the parking, the destruction, and a
// weapon that breaks while not equipped).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/object_in_parts.hpp"
#include "combat/weapon_components/drop_parts_component.hpp"
#include "combat/weapon_components/stick_breaking_parts_weapon_component.hpp"
#include "combat/weapons/weapon_test_support.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "units/body_part_bone.hpp"

namespace Testing {
namespace {

using Combat::ObjectInParts;

// Compares each axis with a tolerance of 1e-4, because positions that went through parenting and
// tweens carry rounding errors that an exact comparison would report. A failure on one axis does
// not stop the others from being checked.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The mesh belongs to the fixture and parts get only its address, so it has to live as long as any
// part made by Part(). SetUp already builds one weapon; a test that calls MakeStickWeapon again
// moves weapon and stick on to the new one.
class StuckPartTest : public WeaponFixture {
public:
    void SetUp() override {
        WeaponFixture::SetUp();
        // Set before any call of Part(), which loads its "body_part" template from this root.
        Engine::Resources::SetContentRoot(FixturesDir() / "content_ragdoll");
        // The centre lies half a unit above the part's origin, so a part stuck by its origin
        // instead of its mesh centre would end up visibly off. MeshCentre repeats this local
        // point; change both together.
        mesh.bounds = Engine::Bounds(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(0.2f));
        MakeStickWeapon();
    }

    // A held weapon whose connect point is at (1, 2, 3).
    void MakeStickWeapon() {
        MakeWeapon({});
        Engine::GameObject* point = Engine::GameObject::Create("ConnectPoint");
        // With false the point takes its place relative to the weapon, so moving the weapon
        // afterwards carries it along: (1, 1, 3) plus the local (0, 1, 0) gives (1, 2, 3).
        point->transform()->SetParent(weapon->transform(), false);
        point->transform()->SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
        weapon->transform()->SetPosition(glm::vec3(1.0f, 1.0f, 3.0f));
        stick = weapon->gameObject()->AddComponent<Combat::StickBreakingPartsWeaponComponent>();
        // Being on the game object is not enough for the weapon's own list, so the component is
        // entered there as well, before Equip.
        weapon->weaponBaseComponents.emplace_back(stick);
        stick->connectPoint = point->transform();
        Equip();
        // Counted from StickPart, the part arrives at 0.25 s, is let go at 0.25 + 0.5 = 0.75 s,
        // starts to sink at 1.0 s and is done at 1.25 s. The waits in the tests are chosen around
        // these moments.
        stick->movePartToConnectPoint = UI::TweenAnimationInfo(0.25f, 0.0f);
        stick->stickHoldTime = 0.5f;
        stick->delayBeforeHide = 0.25f;
        stick->hideAnimationInfo = UI::TweenAnimationInfo(0.25f, 0.0f);
        stick->hideOffset = glm::vec3(0.0f, -1.0f, 0.0f);
    }

    // A torn-off part from the pool, lying at (5, 0, 0).
    Units::BodyPartBone* Part() {
        const auto* source = Engine::Resources::LoadTemplate("body_part")->GetComponent<Units::BodyPartBone>();
        Units::BodyPartBone* part = Engine::ObjectPool::Spawn(source, nullptr);
        part->Initialize(Units::SkeletonBoneType::LeftArm, &mesh, {}, nullptr, Units::BodyPartPlacement{});
        part->transform()->SetPosition(glm::vec3(5.0f, 0.0f, 0.0f));
        // A released body is dynamic again. Without gravity its height changes only through the
        // hide offset, which the comparisons of heights after the release depend on.
        part->Body()->useGravity = false;
        return part;
    }
    static glm::vec3 MeshCentre(Units::BodyPartBone* part) {
        return part->transform()->TransformPoint(glm::vec3(0.0f, 0.5f, 0.0f));
    }
    // Assumes 64 steps per second and rounds to the nearest whole step: 0.3 s is 19.2 and becomes
    // 19 steps, 0.25 s is exactly 16. Checks close to a deadline have to allow for this rounding.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 64.0f + 0.5f)); }

    Engine::Mesh mesh;
    Combat::StickBreakingPartsWeaponComponent* stick = nullptr;
};

TEST_F(StuckPartTest, APartMovesOntoTheConnectPointIsHeldThenFallsSinksAndReturnsToThePool) {
    // Moved over 0.25 s, held 0.5 s, hidden 0.25 s later over 0.25 s.
    Units::BodyPartBone* part = Part();
    // The reference turns false once its object is destroyed, so it can tell a part that went back
    // to the pool from one that was deleted.
    const Engine::Ref<Units::BodyPartBone> held(part);
    stick->StickPart(part);
    EXPECT_TRUE(stick->IsPartSticked());
    EXPECT_TRUE(part->Body()->isKinematic);
    EXPECT_EQ(part->transform()->parent(), stick->connectPoint.Get());
    Seconds(0.3f);
    ExpectNear(MeshCentre(part), glm::vec3(1.0f, 2.0f, 3.0f));
    Seconds(0.3f);
    EXPECT_TRUE(stick->IsPartSticked()) << "held";
    // The steps so far are 19 + 19 + 16 = 54, about 0.84 s: after the release at 0.75 s but before
    // the sinking starts at 1.0 s, so the position taken next is the resting one.
    Seconds(0.25f);
    EXPECT_FALSE(stick->IsPartSticked()) << "released after the hold";
    EXPECT_EQ(part->transform()->parent(), nullptr);
    EXPECT_FALSE(part->Body()->isKinematic);
    const glm::vec3 fallen = part->transform()->position();
    // Another 17 steps lead to about 1.11 s, inside the sinking from 1.0 to 1.25 s. The height
    // must therefore lie strictly between the start and the full offset of -1.
    Seconds(0.27f);
    const glm::vec3 sinking = part->transform()->position();
    EXPECT_LT(sinking.y, fallen.y) << "sinking along the hide offset";
    EXPECT_GT(sinking.y, fallen.y - 1.0f);
    EXPECT_NEAR(sinking.x, fallen.x, 1e-4f);
    Seconds(0.3f);
    // Checked first because the next line goes through the raw pointer, which would dangle if the
    // part had been destroyed instead of pooled.
    ASSERT_TRUE(held);
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(part->gameObject())) << "back in its pool";
}

TEST_F(StuckPartTest, DroppingUnequippingOrDestroyingTheWeaponLetsThePartGo) {
    struct Case {
        const char* what;
        std::function<void(Combat::Weapon*)> release;
    };
    const Case cases[] = {
        {"drop", [](Combat::Weapon* w) { w->InvokeOnDrop(); }},
        {"unequip", [](Combat::Weapon* w) { w->UnEquip(); }},
        {"destroy", [](Combat::Weapon* w) { w->DestroyWeapon(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each way of letting go leaves the weapon in a different state, so every case starts with
        // a new one.
        MakeStickWeapon();
        // DestroyWeapon may take the object away during the case. The reference lets the clean-up
        // at the end of the loop skip a weapon that is already gone.
        const Engine::Ref<Combat::Weapon> owner(weapon);
        Units::BodyPartBone* part = Part();
        stick->StickPart(part);
        // Six steps, about 0.09 s, so the part is let go in the middle of its 0.25 s move and has
        // not yet reached the hold.
        Seconds(0.1f);
        c.release(weapon);
        EXPECT_EQ(part->transform()->parent(), nullptr);
        EXPECT_FALSE(part->Body()->isKinematic);
        // Hiding needs 0.25 s of delay and 0.25 s of sinking after the release, so 0.75 s leaves a
        // quarter of a second to spare.
        Seconds(0.75f);
        EXPECT_FALSE(Engine::ObjectPool::IsSpawned(part->gameObject())) << "hidden and pooled all the same";
        if (owner) Engine::DestroyImmediate(owner->gameObject());
    }
}

// A weapon whose last attack breaks it into three pieces.
class BrokenWeaponTest : public WeaponFixture {
public:
    void SetUp() override {
        WeaponFixture::SetUp();
        hand = Engine::GameObject::Create("Hand")->transform();
        hand->SetPosition(glm::vec3(0.0f, 1.0f, 0.0f));
        MakeWeapon({}, 3);
        // The hand gives the weapon a parent, so a main piece that takes the weapon's place can be
        // recognised by hanging under the hand.
        weapon->transform()->SetParent(hand, false);
        mesh = Engine::GameObject::Create("Intact");
        mesh->transform()->SetParent(weapon->transform(), false);
        drop = weapon->gameObject()->AddComponent<Combat::DropPartsComponent>();
        weapon->weaponBaseComponents.emplace_back(drop);
        drop->notBrokenMesh = mesh;
        drop->partsRoot = weapon->transform();
        drop->weaponInPartsTemplate = Pieces();
        // The two counters tell the outcomes apart: destroyed rises when the weapon is switched
        // away, dropEvents when the holder drops while main pieces are still in the hand.
        subscriptions.push_back(weapon->OnDestroyed.Subscribe([this](Combat::Weapon*) { ++destroyed; }));
        subscriptions.push_back(shooter->OnDropWeapon.Subscribe([this] { ++dropEvents; }));
    }

    // The broken copy: a blade (a main piece when asked), a handle and a
    // wedge, each with a body and an outlined renderer.
    Engine::GameObject* Pieces(bool withMainPiece = false) {
        Engine::GameObject* source = Engine::GameObject::Create("AxePieces");
        // The source is only a template to copy from, so it stays inactive and its own bodies take
        // no part in the scene.
        source->SetActive(false);
        auto* inParts = source->AddComponent<ObjectInParts>();
        inParts->upForce = 50;
        inParts->sideForce = 20;
        // Measured from the break, main pieces fall at 1 s and the copy is destroyed at 4 s.
        // Hiding waits 2 s and lasts 0.5 s, so pieces that are loose from the start are parked at
        // 2.5 s, well before the copy goes.
        inParts->mainPartDelay = 1.0f;
        inParts->destroyDelay = 4.0f;
        inParts->hideAnimationInfo = UI::TweenAnimationInfo(0.5f, 2.0f);
        for (const char* name : {"Blade", "Handle", "Wedge"}) {
            Engine::GameObject* piece = Engine::GameObject::Create(name);
            piece->transform()->SetParent(source->transform(), false);
            auto* body = piece->AddComponent<Engine::Rigidbody>();
            body->useGravity = false;
            piece->AddComponent<Engine::SphereCollider>()->radius = 0.1f;
            // Renderers keep the raw address of their material. Holding each one in a unique_ptr
            // keeps that address valid when the vector grows.
            materials.push_back(std::make_unique<Engine::Material>());
            materials.back()->SetFloat("_OutlineMaxWidth", 3.0f);
            piece->AddComponent<Engine::MeshRenderer>()->sharedMaterials.emplace_back(materials.back().get());
            Combat::ObjectInPartsInfo info;
            info.rigidbody = body;
            // The blade is created first, so it is infos[0] in the copy too; the tests reach the
            // main piece by that index.
            info.isMainPart = withMainPiece && std::string(name) == "Blade";
            inParts->infos.push_back(info);
        }
        return source;
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 64.0f + 0.5f)); }
    // The second argument is the number of attacks left, and only 0 breaks the weapon; the first
    // test also raises the event with 1 to show that nothing happens then.
    void LastAttack() { attack->OnFiredEvent.Raise(10.0f, 0); }
    ObjectInParts* Copy() const { return drop->BrokenCopy(); }

    Engine::Transform* hand = nullptr;
    Engine::GameObject* mesh = nullptr;
    Combat::DropPartsComponent* drop = nullptr;
    std::vector<std::unique_ptr<Engine::Material>> materials;
    std::vector<Engine::Subscription> subscriptions;
    int destroyed = 0;
    int dropEvents = 0;
};

TEST_F(BrokenWeaponTest, WithoutMainPiecesTheWeaponGoesAtOnceAndThePiecesSinkAndAreParked) {
    Equip();
    attack->OnFiredEvent.Raise(10.0f, 1);
    EXPECT_EQ(Copy(), nullptr) << "attacks left: nothing breaks";
    LastAttack();
    EXPECT_FALSE(mesh->activeSelf());
    ObjectInParts* copy = Copy();
    ASSERT_NE(copy, nullptr);
    // After the copy's delay the raw pointer dangles, so its end is checked through this
    // reference.
    const Engine::Ref<ObjectInParts> copyRef(copy);
    EXPECT_EQ(copy->transform()->parent(), nullptr) << "detached";
    EXPECT_EQ(destroyed, 1) << "switched away in the same frame";
    EXPECT_EQ(dropEvents, 0);
    EXPECT_TRUE(copy->MaterialAnimator().IsPlaying());
    EXPECT_EQ(copy->MaterialAnimator().CurrentRenderers().size(), 3u);
    for (const auto& info : copy->infos) EXPECT_FALSE(info.rigidbody->isKinematic) << "pushed";

    // 1.5 s is past the end of the outline fade at 1.1 s and still before the hiding at 2 s.
    Seconds(1.5f);
    float outline = copy->infos[0].rigidbody->gameObject()->GetComponent<Engine::Renderer>()->materials()[0]->GetFloat(
        "_OutlineMaxWidth");
    EXPECT_FLOAT_EQ(outline, 0.0f) << "the outline is gone after 0.7 + 0.4 s";
    // The hide delay (2 s): the pieces stop and sink by 2 over 0.5 s.
    int steps = 0;
    // Stepping until the piece stops finds the exact start of the sinking, which a fixed wait
    // could miss by a step. About 32 steps are expected; the limit of 64 turns a piece that never
    // stops into a failed check instead of an endless loop.
    while (!copy->infos[1].rigidbody->isKinematic && steps < 64) {
        Step();
        ++steps;
    }
    std::vector<float> heights;
    for (const auto& info : copy->infos) {
        EXPECT_TRUE(info.rigidbody->isKinematic);
        heights.push_back(info.Transform()->position().y);
    }
    // 16 steps are 0.25 s, half of the 0.5 s, so 1 of the 2 units. At an even rate one step is 2 /
    // 32 = 0.0625, and the tolerance of 0.07 forgives being one step off.
    Step(16);
    for (std::size_t i = 0; i < copy->infos.size(); ++i)
        EXPECT_NEAR(copy->infos[i].Transform()->position().y, heights[i] - 1.0f, 0.07f) << "halfway down";
    // Makes 34 steps of sinking where 32 are needed, two to spare for the parking.
    Step(18);
    for (const auto& info : copy->infos) {
        Engine::Transform* piece = info.Transform();
        EXPECT_EQ(piece->parent(), copy->transform()) << "parked under the copy";
        EXPECT_EQ(piece->localPosition(), glm::vec3(0.0f));
        EXPECT_FALSE(piece->gameObject()->activeSelf());
    }
    // About 96 + 32 + 34 + 96 = 258 steps since the break, or 4.03 s, just past the destroy delay
    // of 4 s. Shortening any wait above would make this check come too early.
    Seconds(1.5f);
    EXPECT_FALSE(copyRef) << "destroyed after its delay";
}

TEST_F(BrokenWeaponTest, MainPiecesStayInTheHandUntilTheirDelayAndThenTheWeaponGoes) {
    // Replaces the template from SetUp; this has to happen before the break, when the copy is made
    // from it.
    drop->weaponInPartsTemplate = Pieces(true);
    Equip();
    int mainDrops = 0;
    LastAttack();
    ObjectInParts* copy = Copy();
    ASSERT_NE(copy, nullptr);
    // The copy exists only after the break, so this is the earliest moment to subscribe; the event
    // comes a second later.
    Engine::Subscription counting = copy->OnMainPartsDrop.Subscribe([&] { ++mainDrops; });
    Engine::Transform* blade = copy->infos[0].Transform();
    EXPECT_EQ(blade->parent(), hand) << "the main piece stays where the weapon was held";
    // While in the hand the piece neither collides nor is moved by physics. Both settings must be
    // turned back when it drops, as checked at the end.
    EXPECT_FALSE(copy->infos[0].rigidbody->detectCollisions);
    EXPECT_TRUE(copy->infos[0].rigidbody->isKinematic);
    EXPECT_EQ(dropEvents, 1) << "the holder drops";
    EXPECT_EQ(destroyed, 0);
    // 58 steps, about 0.91 s, and then 13 more, about 1.11 s, enclose the main piece's delay of 1
    // s from both sides.
    Seconds(0.9f);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(mainDrops, 0);
    Seconds(0.2f);
    EXPECT_EQ(mainDrops, 1);
    EXPECT_EQ(destroyed, 1) << "switched away when the main pieces drop";
    EXPECT_EQ(blade->parent(), nullptr);
    EXPECT_TRUE(copy->infos[0].rigidbody->detectCollisions);
    EXPECT_FALSE(copy->infos[0].rigidbody->isKinematic);
}

TEST_F(BrokenWeaponTest, AWeaponBreakingWhileNotEquippedStaysAndAPieceAwayGoesWithTheCopy) {
    Engine::GameObject* pieces = Pieces(true);
    pieces->GetComponent<ObjectInParts>()->destroyDelay = 3.0f;
    drop->weaponInPartsTemplate = pieces;
    // Initialized but never equipped, so there is no holder to switch the weapon away from.
    weapon->Initialize(Units::UnitType::Zombie, false, false);
    LastAttack();
    ASSERT_NE(Copy(), nullptr);
    const Engine::Ref<Engine::Transform> blade(Copy()->infos[0].Transform());
    Seconds(1.5f);
    EXPECT_EQ(destroyed, 0) << "not switched away";
    EXPECT_TRUE(weapon);
    // The copy goes at 3 s; the main piece, dropped at 1 s, would be parked
    // only at 1 + 2 + 0.5 s and lies at the scene root: it goes with the copy.
    EXPECT_EQ(blade->parent(), nullptr);
    // 96 + 109 = 205 steps, about 3.2 s: after the copy's end at 3 s and before 3.5 s, when
    // parking would have brought the blade under the copy anyway.
    Seconds(1.7f);
    EXPECT_FALSE(blade);
}

TEST_F(BrokenWeaponTest, ACopyWithoutPiecesIsAContentError) {
    auto* empty = Engine::GameObject::Create("NoPieces")->AddComponent<ObjectInParts>();
    EXPECT_NE(empty->CheckContent(), "");
    // A default entry has no body, so the list is no longer empty and the message must now name
    // the missing field. An empty message means the content is in order.
    empty->infos.emplace_back();
    EXPECT_NE(empty->CheckContent().find("rigidbody"), std::string::npos);
}

}  // namespace
}  // namespace Testing

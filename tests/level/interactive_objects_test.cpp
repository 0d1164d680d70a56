// The interactable base, the authored tween sequences of level objects and
// the lock base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/common_objects_data.hpp"
#include "fixtures/platform_test.hpp"
#include "level_objects/interactive/interactable_object.hpp"
#include "level_objects/interactive/lockable_object_controller.hpp"
#include "level_objects/interactive/object_tweens.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/tween/tween_animation.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"

namespace {

using Behaviour::InteractionType;
using LevelObjects::InteractableObject;
using LevelObjects::LockableObjectController;
using LevelObjects::ObjectTweens;

// An interactable whose kind a test changes after the first use.
class KindedObject : public InteractableObject {
public:
    ::Behaviour::InteractionType kind = ::Behaviour::InteractionType::Looting;
    ::Behaviour::InteractionType InteractionType() const override { return kind; }
};

// Gives two kinds of interaction different times, 1.5 and 4 seconds, so that the pick time of a
// record tells which kind it was built from. The times are written into the shared common data and
// must be there before a test first asks for a record, because the record copies its time when it
// is built.
class InteractableObjectTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        auto& datas = Core::CommonObjectsData::Instance()->interactedObjectDatas;
        datas[InteractionType::Looting].interactionTime = 1.5f;
        datas[InteractionType::Fixing].interactionTime = 4.0f;
    }
};

TEST_F(InteractableObjectTest, TheRecordIsBuiltOnceFromTheFirstKind) {
    auto* object = Engine::GameObject::Create("Workbench")->AddComponent<KindedObject>();
    // The first call builds the record, here with the looting time. Later calls hand out the same
    // one.
    Behaviour::InteractedObjectData* first = object->InteractedObjectData();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->pickTime, 1.5f);
    // A record built anew would now have a pick time of 4. The same address and the old 1.5 show
    // that the change of kind comes too late to matter.
    object->kind = InteractionType::Fixing;
    EXPECT_EQ(object->InteractedObjectData(), first);
    EXPECT_FLOAT_EQ(object->InteractedObjectData()->pickTime, 1.5f);
    // The form with the two transforms never breaks off on a move.
    EXPECT_FALSE(first->interruptOnMove);
    EXPECT_EQ(object->PlayAnimationInfo().animationType, Units::AnimationType::Interacting);
    EXPECT_EQ(object->PlayAnimationInfo().delayedAnimationInfo.animationType, Units::AnimationType::None);
}

TEST_F(InteractableObjectTest, TheUiPointFallsBackToTheObject) {
    auto* bare = Engine::GameObject::Create("Crate")->AddComponent<InteractableObject>();
    // With no UI point set, the object's own transform stands in for it, both for the UI and as
    // the target to turn towards.
    EXPECT_EQ(bare->SpawnUiTransform(), bare->transform());
    EXPECT_EQ(bare->InteractedObjectData()->uiTransform.Get(), bare->transform());
    EXPECT_EQ(bare->InteractedObjectData()->rotationTarget.Get(), bare->transform());

    auto* pointed = Engine::GameObject::Create("Cupboard")->AddComponent<InteractableObject>();
    Engine::GameObject* point = Engine::GameObject::Create("UiPoint");
    point->transform()->SetParent(pointed->transform(), false);
    // Has to be set before the first call of InteractedObjectData: the record is built once and
    // would otherwise keep the object itself as its target.
    pointed->progressUiTransform = point->transform();
    EXPECT_EQ(pointed->SpawnUiTransform(), point->transform());
    EXPECT_EQ(pointed->InteractedObjectData()->rotationTarget.Get(), point->transform());
    // Moved after the record was built, and Position still gives the new place, so it is read from
    // the transform at each call.
    pointed->transform()->SetPosition(glm::vec3(2, 0, 3));
    EXPECT_EQ(pointed->Position(), glm::vec3(2, 0, 3));
}

TEST_F(InteractableObjectTest, OnlyThePlayerCountsAsTheMainCharacter) {
    Engine::GameObject* player = Engine::GameObject::Create("Player");
    auto* hero = player->AddComponent<Units::MainCharacter>();
    auto* playerCollider = player->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* zombie = Engine::GameObject::Create("Zombie");
    zombie->AddComponent<Units::Enemy>();
    auto* zombieCollider = zombie->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* thrown = Engine::GameObject::Create("Grenade");
    // A body and a collider but no unit: something physical that touches an interactable and still
    // must not pass for the player.
    thrown->AddComponent<Engine::Rigidbody>();
    auto* thrownCollider = thrown->AddComponent<Engine::BoxCollider>();

    Units::MainCharacter* found = nullptr;
    EXPECT_TRUE(InteractableObject::IsMainCharacter(playerCollider, found));
    EXPECT_EQ(found, hero);
    // The first pass starts with `found` still pointing at the hero from the check above, so the
    // null afterwards proves that a refusal clears the output and does not leave an old result.
    // The null collider must be refused in the same way, without being followed. The casts give
    // the braced list one element type, which the loop needs.
    for (Engine::Collider* other :
         {static_cast<Engine::Collider*>(zombieCollider), static_cast<Engine::Collider*>(thrownCollider),
          static_cast<Engine::Collider*>(nullptr)}) {
        EXPECT_FALSE(InteractableObject::IsMainCharacter(other, found));
        EXPECT_EQ(found, nullptr);
    }
}

// A door of two steps and the switches each step makes.
class ObjectTweensTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        door = Engine::GameObject::Create("Door");
        tweens = door->AddComponent<ObjectTweens>();
        // Part i has collider i on it, and all parts are children of the door, so they are
        // destroyed together with it. The tests put objects and colliders with different indexes
        // in their lists, to keep the two kinds of switch apart.
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* object = Engine::GameObject::Create("Part" + std::to_string(i));
            object->transform()->SetParent(door->transform(), false);
            colliders.push_back(object->AddComponent<Engine::BoxCollider>());
            objects.push_back(object);
        }
    }
    // Moves its own object, measured from the door. The linear ease makes positions easy to
    // predict: halfway through a second, a slide to z = 2 is at about 1.
    Engine::TweenAnimation* Move(const std::string& name, const glm::vec3& to, float duration) {
        Engine::GameObject* moved = Engine::GameObject::Create(name);
        moved->transform()->SetParent(door->transform(), false);
        auto* animation = moved->AddComponent<Engine::TweenAnimation>();
        animation->animationType = Engine::TweenAnimationType::LocalMove;
        animation->endValue = to;
        animation->duration = duration;
        animation->easeType = Engine::Ease::Linear;
        return animation;
    }
    // Everything apart from the tween keeps its default, and a test then sets only the switches it
    // is about.
    ObjectTweens::TweenSettings Step(Engine::TweenAnimation* animation) {
        ObjectTweens::TweenSettings step;
        step.tweenAnimation = animation;
        return step;
    }
    Engine::GameObject* door = nullptr;
    ObjectTweens* tweens = nullptr;
    std::vector<Engine::Collider*> colliders;
    std::vector<Engine::GameObject*> objects;
};

TEST_F(ObjectTweensTest, StepsPlayInOrderAndTheFirstIsAppendedWhateverItsFlag) {
    Engine::TweenAnimation* slide = Move("Slide", glm::vec3(0, 0, 2), 1.0f);
    Engine::TweenAnimation* lift = Move("Lift", glm::vec3(0, 3, 0), 1.0f);
    Engine::TweenAnimation* turn = Move("Turn", glm::vec3(1, 0, 0), 1.0f);
    ObjectTweens::TweenSettings first = Step(slide);
    first.isParallel = true;
    ObjectTweens::TweenSettings second = Step(lift);
    ObjectTweens::TweenSettings third = Step(turn);
    third.isParallel = true;
    third.shouldEnableColliders = true;
    third.shouldAffectCollidersOnStart = false;
    third.disableColliders = {colliders[0]};
    // The list takes copies, so flags set on `first`, `second` or `third` after this line would
    // have no effect.
    tweens->tweenSettings = {first, second, third};
    // Called by hand at this point because the steps were put in after the component was added.
    tweens->Awake();
    StepFrames(2);
    // Switched off at creation: nothing moved before the call.
    EXPECT_EQ(slide->transform()->localPosition(), glm::vec3(0));
    EXPECT_FALSE(slide->Tween());

    // With false the steps play over time. The first occupies 0 to 1 second; the second and third
    // share 1 to 2. The parallel flag on the first has nothing before it to join, so it changes
    // nothing.
    tweens->StartTweens(false);
    StepSeconds(0.5);
    EXPECT_GT(slide->transform()->localPosition().z, 0.2f);
    EXPECT_EQ(lift->transform()->localPosition(), glm::vec3(0));  // after the first
    // At 1.5 seconds the slide is finished, the lift is near 1.5 of 3 and the turn near 0.5 of 1.
    // The limits below are loose, so that a frame more or less does not matter.
    StepSeconds(1.0);
    EXPECT_EQ(slide->transform()->localPosition(), glm::vec3(0, 0, 2));
    EXPECT_GT(lift->transform()->localPosition().y, 0.5f);
    EXPECT_GT(turn->transform()->localPosition().x, 0.1f);  // alongside the second
    // The third step is running, but its collider list waits for the step's end because
    // shouldAffectCollidersOnStart is false.
    EXPECT_TRUE(colliders[0]->enabled());
    StepSeconds(1.0);
    EXPECT_EQ(lift->transform()->localPosition(), glm::vec3(0, 3, 0));
    EXPECT_EQ(turn->transform()->localPosition(), glm::vec3(1, 0, 0));
    EXPECT_FALSE(colliders[0]->enabled());  // on the third step's end
}

TEST_F(ObjectTweensTest, AnImmediateStartSwitchesEverythingAsAtItsEnd) {
    Engine::TweenAnimation* slide = Move("Slide", glm::vec3(0, 0, 2), 1.0f);
    ObjectTweens::TweenSettings step = Step(slide);
    step.shouldEnableColliders = true;
    // Colliders are set to switch at the start and objects at the end, so the immediate form has
    // to carry out both kinds.
    step.shouldAffectCollidersOnStart = true;
    step.disableColliders = {colliders[0]};
    step.enableColliders = {colliders[1]};
    step.shouldAffectSceneObjectsOnStart = false;
    step.disableObjects = {objects[2]};
    step.playSoundKey.key = "door_open";
    // Off beforehand, otherwise finding it enabled after the call would prove nothing.
    colliders[1]->SetEnabled(false);
    tweens->tweenSettings = {step};
    tweens->Awake();

    // Checked without stepping a frame: when this returns, the tween is at its end value and each
    // list has been applied.
    tweens->StartTweens(true);
    EXPECT_EQ(slide->transform()->localPosition(), glm::vec3(0, 0, 2));
    EXPECT_FALSE(colliders[0]->enabled());
    EXPECT_TRUE(colliders[1]->enabled());
    EXPECT_FALSE(objects[2]->activeSelf());
    // The frames after an immediate start must not play the step again from its beginning.
    StepFrames(3);
    EXPECT_EQ(slide->transform()->localPosition(), glm::vec3(0, 0, 2));
}

// A step without a tween acts at the call, in list order among the other
// steps' immediate actions; with the collider switch off the lists are
// never touched.
TEST_F(ObjectTweensTest, AStepWithoutATweenActsAtTheCallAndTheSwitchGuardsColliders) {
    // Both steps switch the same object, one on and one off, so its state shows which acted last.
    // The bare step turns it off during the call, and the tweened step turns it on when its second
    // is over.
    Engine::TweenAnimation* slide = Move("Slide", glm::vec3(0, 0, 2), 1.0f);
    ObjectTweens::TweenSettings tweened = Step(slide);
    tweened.shouldAffectSceneObjectsOnStart = false;
    tweened.enableObjects = {objects[0]};
    ObjectTweens::TweenSettings bare;
    bare.shouldAffectSceneObjectsOnStart = true;
    bare.disableObjects = {objects[0]};
    // The collider list is filled and set to act at the start. With this switch off it must still
    // do nothing, at the call and at the end alike.
    bare.shouldEnableColliders = false;
    bare.shouldAffectCollidersOnStart = true;
    bare.disableColliders = {colliders[1]};
    tweens->tweenSettings = {tweened, bare};
    tweens->Awake();

    tweens->StartTweens(false);
    EXPECT_FALSE(objects[0]->activeSelf());  // the bare step, at the call
    EXPECT_TRUE(colliders[1]->enabled());
    StepSeconds(1.5);
    EXPECT_TRUE(objects[0]->activeSelf());  // the tweened step's end
    EXPECT_TRUE(colliders[1]->enabled());
}

TEST_F(ObjectTweensTest, ASecondStartBuildsANewSequenceAndTheObjectTakesItAlong) {
    Engine::TweenAnimation* slide = Move("Slide", glm::vec3(0, 0, 2), 1.0f);
    ObjectTweens::TweenSettings step = Step(slide);
    step.shouldAffectSceneObjectsOnStart = false;
    step.disableObjects = {objects[1]};
    tweens->tweenSettings = {step};
    tweens->Awake();

    tweens->StartTweens(false);
    // Held by pointer, so the old sequence can still be asked whether it is active after a new one
    // has replaced it.
    const Engine::SequencePtr first = tweens->Sequence();
    StepSeconds(0.5);
    // Half a second into a tween of one second: the running sequence is stopped rather than left
    // to play beside the new one, where both would drive the same object.
    tweens->StartTweens(false);
    EXPECT_NE(tweens->Sequence(), first);
    EXPECT_FALSE(first->IsActive());
    // Long enough for the second sequence to play its full second, after which the slide is at its
    // end and the switch at the step's end has been made.
    StepSeconds(1.5);
    EXPECT_EQ(slide->transform()->localPosition(), glm::vec3(0, 0, 2));
    EXPECT_FALSE(objects[1]->activeSelf());

    // Destroyed while its sequence plays: nothing is called afterwards.
    objects[1]->SetActive(true);
    // Here the door goes before the step's end, when the step would switch objects[1]. That object
    // is a child of the door and goes with it, so a callback made later would reach a destroyed
    // object.
    tweens->StartTweens(false);
    // Taken before the door is destroyed, since `tweens` cannot be used after that.
    const Engine::SequencePtr last = tweens->Sequence();
    Engine::DestroyImmediate(door);
    StepSeconds(1.5);
    EXPECT_FALSE(last->IsActive());
}

class CountingLock : public LockableObjectController {
public:
    using LockableObjectController::Unlock;
};

class LockableObjectControllerTest : public Testing::PlatformTest {};

TEST_F(LockableObjectControllerTest, ForcingOpensOnceAndNamesTheLock) {
    auto* lock = Engine::GameObject::Create("Padlock")->AddComponent<CountingLock>();
    std::vector<bool> raised;
    const Engine::Subscription heard =
        lock->OnUnLocked.Subscribe([&](LockableObjectController& from, bool fromInitialize) {
            EXPECT_EQ(&from, lock);
            raised.push_back(fromInitialize);
        });
    // The analytic key is the number, an underscore and the key, so 2 and "crate_shop_crate_1"
    // give "2_crate_shop_crate_1".
    lock->Initialize("crate_shop_crate_1", 2);
    EXPECT_EQ(lock->AnalyticKey(), "2_crate_shop_crate_1");
    EXPECT_FALSE(lock->IsUnLocked());
    lock->ForceUnlock(true);
    // The lock is already open, so this call raises nothing. The list holds a single true, the
    // flag of the first call, and no false from this one.
    lock->ForceUnlock(false);
    EXPECT_TRUE(lock->IsUnLocked());
    EXPECT_EQ(raised, std::vector<bool>{true});
}

}  // namespace

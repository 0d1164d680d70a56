// The unit UI pieces as the sample content places them: every enemy kind
// with a rotation transform aims its hint point at its model, and the
// player carries a bullets counter over its head that follows its own
// weapons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "behaviour/unit_ui/model_hint_point_unit_component.hpp"
#include "behaviour/unit_ui/ui_bullets_view.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/scale_animation.hpp"
#include "units/base_unit.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"

namespace Testing {
namespace {

using UnitUiContentTest = PlatformTest;

// These checks read the loaded templates themselves, with no Instantiate, so they cover how the
// content is wired and not what a unit does at run time. A failed ASSERT ends the whole test, so
// the kinds after the failing one are not checked in that run.
TEST_F(UnitUiContentTest, EveryEnemyKindWithARotationTransformListsItsHintPoint) {
    // The list is written by hand: a new enemy kind is covered only once its path is added here.
    const char* const kEnemies[] = {
        "units/Zombie",          "units/SliceableZombie",  "units/ZombieAlternatingWeapons",
        "units/ZombieBomber",    "units/ZombieBoss",       "units/ZombieFlamer",
        "units/ZombieGunner",    "units/ZombieRespawning", "units/ZombieSpitter",
        "units/ZombieWithAxe",   "units/ZombieWithClaws",  "units/ZombieWithAxeAndPistol",
        "units/ZombieWithSword", "units/PatrolZombie",     "units/Bot",
    };
    for (const char* path : kEnemies) {
        SCOPED_TRACE(path);
        Engine::GameObject* original = Engine::Resources::LoadTemplate(path);
        ASSERT_NE(original, nullptr);
        auto* unit = original->GetComponentInChildren<Units::Enemy>(true);
        ASSERT_NE(unit, nullptr);
        EXPECT_TRUE(unit->rotationTransform) << "the point needs the model's rotation transform";
        // Looked up on the Enemy's own object and not on the template root, because the Enemy may
        // sit on a child.
        auto* hint = unit->gameObject()->GetComponent<Behaviour::ModelHintPointUnitComponent>();
        ASSERT_NE(hint, nullptr);
        // Carrying the component is not enough. The unit's own list must hold it too, and the
        // search compares pointers, so a second component of the same type would not pass for this
        // one.
        const auto& listed = unit->unitComponents;
        EXPECT_NE(std::find_if(listed.begin(), listed.end(), [hint](const auto& c) { return c.Get() == hint; }),
                  listed.end())
            << "a unit component the unit initialises";
    }
}

TEST_F(UnitUiContentTest, ASpawnedZombiesHintPointStandsOnItsModel) {
    Units::Enemy* zombie =
        Engine::Instantiate(Engine::Resources::LoadTemplate("units/Zombie"))->GetComponent<Units::Enemy>();
    ASSERT_NE(zombie, nullptr);
    zombie->InitializeRuntimeComponents();
    zombie->Initialize(nullptr);
    zombie->UnitSpawned(false);
    Engine::Transform* model = zombie->rotationTransform.Get();
    ASSERT_NE(model, nullptr);
    // Both moves come before the first TargetHintPoint call. The unit's x 4 plus the model's 0.5
    // gives 4.5 and z -2 plus 0.25 gives -1.75, while y stays at the unit's 1 and does not become
    // 1.3.
    zombie->transform()->SetPosition(glm::vec3(4.0f, 1.0f, -2.0f));
    model->SetLocalPosition(glm::vec3(0.5f, 0.3f, 0.25f));

    Engine::Transform* point = zombie->TargetHintPoint();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->parent(), model);
    EXPECT_EQ(point->position(), glm::vec3(4.5f, 1.0f, -1.75f)) << "the model's x and z on the unit's ground";
}

TEST_F(UnitUiContentTest, ThePlayersBulletsCounterShowsItsOwnWeaponsAttacksLeft) {
    Engine::GameObject* original = Engine::Resources::LoadTemplate("units/Player");
    ASSERT_NE(original, nullptr);
    auto* player = Engine::Instantiate(original)->GetComponent<Units::MainCharacter>();
    ASSERT_NE(player, nullptr);
    auto* view = player->gameObject()->GetComponentInChildren<Behaviour::UiBulletsView>(true);
    ASSERT_NE(view, nullptr);
    // The view listens to this unit's weapon event. If the reference still led to the template's
    // unit, the Raise on the player further down would not reach the view.
    EXPECT_EQ(view->connectedUnit.Get(), player) << "the copy's own unit, not the template's";
    ASSERT_TRUE(view->bulletsText);
    auto* animation = dynamic_cast<UI::ScaleAnimation*>(view->showHideAnimation.Get());
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->gameObject(), view->gameObject()) << "the counter scales itself, not its canvas";
    EXPECT_TRUE(view->transform()->IsChildOf(player->uiTransform.Get())) << "over the player's head";
    auto* canvas = view->gameObject()->GetComponentInParent<Engine::UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, Engine::UI::RenderMode::WorldSpace);
    EXPECT_FALSE(animation->IsShow());
    EXPECT_EQ(view->transform()->localScale(), glm::vec3(0.0f)) << "hidden until a weapon shows it";

    Combat::Weapon* pistol =
        Engine::Instantiate(Engine::Resources::LoadTemplate("weapons/pistol"))->GetComponent<Combat::Weapon>();
    ASSERT_NE(pistol, nullptr);
    // A precondition for the rest: a weapon with this flag off hides the counter instead of
    // showing it.
    ASSERT_TRUE(pistol->canWasteBullets);
    auto* attack = dynamic_cast<Combat::BaseAttackComponent*>(pistol->AttackComponent());
    ASSERT_NE(attack, nullptr);
    // The event is raised by hand, with no previous weapon, so nothing has to be equipped. The
    // half second that follows outlasts the 0.2 s the view waits before it shows.
    player->OnWeaponChanged.Raise(nullptr, pistol, Units::AnimationType::None, false);
    StepSeconds(0.5);
    EXPECT_TRUE(animation->IsShow());
    EXPECT_EQ(view->bulletsText->text(), std::to_string(attack->GetAttackCountLeft()));
    // No shot is fired: the text has to take the event's second argument, 3, as the number left.
    attack->OnFiredEvent.Raise(10.0f, 3);
    EXPECT_EQ(view->bulletsText->text(), "3");
}

}  // namespace
}  // namespace Testing

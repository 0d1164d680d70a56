// The scene's character holders, the registering component and the units
// list over presets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "units/characters_container.hpp"
#include "units/characters_manager.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"
#include "units/register_unit_component.hpp"
#include "units/unit_test_support.hpp"
#include "units/units_list.hpp"

namespace Testing {
namespace {

// Checks how units become known to the scene and how a group is made and killed. A
// CharactersContainer stores the main character and raises events about it, a
// RegisterUnitComponent passes its unit on to the CharactersManager found through the scene
// container, and a UnitsList works through presets that each own one enemy. A destroyed unit reads
// as null, both from the container and through a preset's Ref.
class RegistryTest : public PlatformTest {};

TEST_F(RegistryTest, TheContainerTellsOfANewMainCharacterOnce) {
    Units::CharactersContainer container;
    std::vector<std::string> heard;
    Engine::Subscription a = container.OnNewMainCharacter().Subscribe(
        [&](Units::BaseCharacter* c) { heard.push_back("new " + c->gameObject()->name()); });
    Engine::Subscription b = container.OnCreated().Subscribe([&](Units::IUnit* unit) {
        // "same" shows the order inside SetMainCharacter(): the new character is stored before
        // OnCreated is raised, so a listener can already read it from the container.
        heard.push_back(std::string("created ") + (unit == container.Unit() ? "same" : "other"));
    });
    auto* first = UnitBuilder<Units::MainCharacter>("First").Finish();
    auto* second = UnitBuilder<Units::MainCharacter>("Second").Finish();
    container.SetMainCharacter(first);
    // Setting the same character again raises nothing, so three calls give four entries and not
    // six.
    container.SetMainCharacter(first);
    container.SetMainCharacter(second);
    EXPECT_EQ(heard, (std::vector<std::string>{"new First", "created same", "new Second", "created same"}));
    EXPECT_EQ(container.MainCharacter(), second);
    // A destroyed character reads as none.
    Engine::DestroyImmediate(second->gameObject());
    EXPECT_EQ(container.MainCharacter(), nullptr);
    EXPECT_EQ(container.Unit(), nullptr);
    EXPECT_EQ(container.UnitUi(), nullptr);
}

TEST_F(RegistryTest, TheLatestRegisteredMainCharacterWins) {
    Engine::DI::DiContainer scene;
    scene.Bind<Units::CharactersManager>();
    scene.Start();
    // The units are not handed the container; their component finds the manager through this
    // setting, so it comes before the first unit.
    Core::GameExtensions::SetContainer(&scene);
    UnitBuilder<Units::MainCharacter> first("First");
    first.Add<Units::RegisterUnitComponent>();
    UnitBuilder<Units::Enemy> zombie("Zombie");
    zombie.Add<Units::RegisterUnitComponent>();
    UnitBuilder<Units::MainCharacter> second("Second");
    second.Add<Units::RegisterUnitComponent>();
    first.Spawn();
    second.Spawn();
    zombie.Spawn();
    // The zombie spawned last with the same component, yet it does not take the main character's
    // place.
    EXPECT_EQ(scene.Resolve<Units::CharactersManager>().GetMainCharacter(), second.unit);
    // The manager dies with its container; a later registration finds none.
    scene.Dispose();
    UnitBuilder<Units::MainCharacter> third("Third");
    third.Add<Units::RegisterUnitComponent>();
    // No expectation follows: the spawn just has to get through without a manager to register
    // with.
    third.Spawn();
}

// A preset that makes its enemy once, as the level's enemy presets do.
class CountingPreset : public Units::Preset {
public:
    // Gives the enemy made earlier while it exists. Once that enemy is destroyed the result is
    // null and no new one is made, because spawnedOnce stays true.
    Units::Enemy* CreateUnit() override {
        ++asked;
        if (enemy.Get() != nullptr || spawnedOnce) return enemy.Get();
        spawnedOnce = true;
        enemy = UnitBuilder<Units::Enemy>(gameObject()->name() + "_enemy").Spawn();
        return enemy.Get();
    }
    bool IsAlive() const override { return enemy.Get() != nullptr && enemy->IsAlive; }
    // Clears IsAlive but does not destroy the enemy, so the Ref stays valid and IsAlive() turns
    // false. Without an enemy nothing is recorded.
    void KillDebug(const std::string& killerName) override {
        if (Units::Enemy* e = enemy.Get()) {
            kills.push_back(killerName);
            e->IsAlive = false;
        }
    }

    Engine::Ref<Units::Enemy> enemy;
    bool spawnedOnce = false;
    int asked = 0;
    std::vector<std::string> kills;
};

TEST_F(RegistryTest, AUnitsListCreatesAndKillsItsGroup) {
    auto* listObject = Engine::GameObject::Create("List");
    auto* list = listObject->AddComponent<Units::UnitsList>();
    auto* a = Engine::GameObject::Create("a")->AddComponent<CountingPreset>();
    auto* b = Engine::GameObject::Create("b")->AddComponent<CountingPreset>();
    auto* never = Engine::GameObject::Create("never")->AddComponent<CountingPreset>();
    // The null entry counts in Count(), which gives 3, but yields no enemy, so two are made, in
    // preset order.
    list->enemiesPresets = {a, nullptr, b};
    EXPECT_EQ(list->Count(), 3);
    EXPECT_FALSE(list->IsEmpty());

    // Killing before anything spawned kills nothing.
    list->KillAllEnemies("mission");
    EXPECT_TRUE(a->kills.empty());

    std::vector<Units::Enemy*> made = list->TryCreateAllEnemies();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], a->enemy.Get());
    EXPECT_EQ(made[1], b->enemy.Get());
    // A second call gives the enemies the presets still hold; a destroyed
    // one is gone.
    Engine::DestroyImmediate(b->enemy->gameObject());
    // The null that b's preset now returns is left out of the list, and a's preset gives its first
    // enemy again.
    EXPECT_EQ(list->TryCreateAllEnemies(), std::vector<Units::Enemy*>{a->enemy.Get()});

    list->enemiesPresets.push_back(never);
    // Puts the preset in the state of one whose enemy is gone: it counts as spent and holds
    // nothing to kill.
    never->spawnedOnce = true;
    list->KillAllEnemies("mission");
    list->KillAllEnemies("again");
    // The second pass finds a's enemy no longer alive and leaves it alone, so "again" is not
    // recorded.
    EXPECT_EQ(a->kills, std::vector<std::string>{"mission"});
    EXPECT_TRUE(b->kills.empty());
    EXPECT_TRUE(never->kills.empty());
}

}  // namespace
}  // namespace Testing

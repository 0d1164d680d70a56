/*
 * Lets a bots manager run over a temporary ground and prints how bots join, pick their points,
 * fight, get hurt and leave. In each frame the presets are tested against a moving box, the
 * changes are raised as view events, and one frame is then walked; the lines about searches, exits
 * and kills come from callbacks fired inside it. Some callbacks are hooked before the manager
 * initialises and one after, because their place around the manager's own handlers matters. The
 * teardown at the end keeps a fixed order and leaves the navigation mesh rebuilt without the
 * ground.
 */
#include "app/units_scenario_bots.hpp"

#include <memory>
#include <string>
#include <vector>

#include "app/units_scenario_setup.hpp"
#include "behaviour/bots/bot_traversal_unit_component.hpp"
#include "behaviour/bots/bots_manager.hpp"
#include "behaviour/model/bots_config.hpp"
#include "behaviour/unit_ui/nickname_unit_component.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/navigation/nav_mesh.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/physics.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/text.hpp"
#include "units/enemy.hpp"

namespace Game {
namespace {

const glm::vec3 kArea(0.0f, 0.0f, 120.0f);

// The camera's box over the ground: it covers the middle and east presets
// at first and slides east from the time given.
struct CameraBox {
    glm::vec3 centre = kArea + glm::vec3(3.0f, 0.0f, -8.0f);
    glm::vec3 halfSize{4.0f, 2.0f, 2.0f};
    float slideFrom = 1.2f;
    float speed = 4.0f;  // metres a second, along x

    // An overlap test on x and z that ignores height; touching edges count as covered. At time 2.2
    // the box has moved 4 * (2.2 - 1.2) = 4 along x, from 3 to 7, and spans 3 to 11. A preset at x
    // = 2 with a half size of 0.5 reaches 2.5 and is outside.
    bool Covers(const Level::EnemyPreset& preset, float time) const {
        glm::vec3 at = centre;
        if (time > slideFrom) at.x += speed * (time - slideFrom);
        const glm::vec3 point = preset.transform()->position();
        const glm::vec3 half = preset.HalfBoundSize();
        for (int axis : {0, 2})
            if (point[axis] + half[axis] < at[axis] - halfSize[axis] ||
                point[axis] - half[axis] > at[axis] + halfSize[axis])
                return false;
        return true;
    }
};

// Gives "none" when the component, its view or the text is absent, so a bot that got no nickname
// still prints a line.
std::string Nickname(Units::BaseObject& bot) {
    auto* nickname = bot.GetUnitComponent<Behaviour::NicknameUnitComponent>();
    Behaviour::UiNicknameView* view = nickname != nullptr ? nickname->View() : nullptr;
    return view != nullptr && view->nicknameText ? view->nicknameText->text() : std::string("none");
}

const char* PointName(const Engine::Transform* point) {
    return point != nullptr ? point->gameObject()->name().c_str() : "none";
}

}  // namespace

void RunBotsScenario(ScenarioLines& lines, const std::function<void(int)>& walk) {
    const auto* config = Engine::Resources::Load<Behaviour::BotsConfig>("BotsConfig");
    Engine::GameObject* groundTemplate = Engine::Resources::LoadTemplate("units/BotsGround");
    if (config == nullptr || groundTemplate == nullptr) {
        lines.Line("bots: no BotsConfig or BotsGround");
        return;
    }
    std::vector<Engine::Subscription> subscriptions;
    Behaviour::BotsManager bots(config);
    Behaviour::BotsModel* model = Behaviour::BotsManager::Model();

    // The ground and its floor join the navigation mesh for this part.
    Engine::Ref<Engine::GameObject> floor(MakeScenarioFloor("BotsFloor", kArea, 40.0f, 40.0f));
    Engine::Ref<Engine::GameObject> ground(Engine::Instantiate(groundTemplate));
    // The new objects' places reach physics first, then the mesh is rebuilt, so the bots find
    // their way over the ground as it stands now.
    Engine::Physics::SyncTransforms();
    Engine::NavMesh::Rebuild();
    auto* level = ground->GetComponent<Level::Level>();
    auto* objects = ground->GetComponent<Level::LevelObjectsController>();

    // Followed before the manager's controllers hear of a bot, so a bot's
    // first search and its exit are seen before the controllers answer them.
    subscriptions.push_back(model->OnBotAdded.Subscribe([&lines, &subscriptions](Units::Enemy* bot) {
        auto* preset = dynamic_cast<Level::EnemyPreset*>(bot->EnemyPreset());
        // The name is more than a label: the search for "bot_c" further down depends on it.
        bot->gameObject()->SetName(preset != nullptr ? preset->saveKey : "bot");
        lines.Line("bots: %s joins at %s, health %s", NameOf(bot), Vector(bot->Position()).c_str(),
                   Health(*bot).c_str());
        // Added to the same list from inside a callback of that list, so the list must outlive the
        // event; it is emptied before the manager and the model are cleaned up.
        subscriptions.push_back(bot->OnUnitKilled.Subscribe([&lines](Units::BaseObject* u, Units::BaseObject* killer) {
            lines.Line("bots: OnUnitKilled %s, killer %s", NameOf(u), NameOf(killer));
        }));
        auto* traversal = bot->GetUnitComponent<Behaviour::BotTraversalUnitComponent>();
        if (traversal == nullptr) return;
        // The callbacks outlive the bot's stay, so they hold a reference that can be tested
        // instead of a bare pointer.
        Engine::Ref<Units::Enemy> unit(bot);
        subscriptions.push_back(traversal->OnSearchStarted.Subscribe([&lines, unit](Engine::Transform* point) {
            lines.Line("bots: %s heads for %s", NameOf(unit.Get()), PointName(point));
        }));
        subscriptions.push_back(traversal->OnSearchEnded.Subscribe([&lines, unit](Engine::Transform* point) {
            lines.Line("bots: %s leaves %s at %s", NameOf(unit.Get()), PointName(point),
                       unit ? Vector(unit->Position()).c_str() : "none");
        }));
        // The spawn controller despawns the bot in the same raise: the point
        // is printed, not the bot's place.
        subscriptions.push_back(traversal->OnExit.Subscribe([&lines, unit](Behaviour::BotTraversalUnitComponent* t) {
            const Engine::Transform* point = t->CurrentTarget();
            lines.Line("bots: %s exits at %s %s", NameOf(unit.Get()), PointName(point),
                       point != nullptr ? Vector(point->position()).c_str() : "");
        }));
    }));
    bots.Initialize();
    // Hooked after Initialize, so it runs behind the manager's own handlers, when the nickname has
    // been given; hooked earlier it would find none.
    subscriptions.push_back(model->OnBotAdded.Subscribe([&lines](Units::Enemy* bot) {
        lines.Line("bots: %s shows the nickname \"%s\"", NameOf(bot), Nickname(*bot).c_str());
    }));

    // The level is created; the zombie comes with it.
    Engine::Ref<Engine::GameObject> managerObject(Engine::GameObject::Create("BotsLevelManager"));
    auto* levelManager = managerObject->AddComponent<Level::BaseLevelManager>();
    // The level has to be set before its creation is announced.
    levelManager->SetCurrentLevel(level);
    levelManager->LevelCreated();
    // Searching backwards from position 0 makes this a prefix test: "bots_zombie_1" would match,
    // "my_bots_zombie" would not. The other presets are left to the bots manager.
    for (Level::EnemyPreset* preset : ground->GetComponentsInChildren<Level::EnemyPreset>())
        if (preset->saveKey.rfind("bots_zombie", 0) == 0)
            if (Units::Enemy* zombie = preset->CreateUnit()) {
                zombie->gameObject()->SetName(preset->saveKey);
                lines.Line("bots: %s stands at %s", NameOf(zombie), Vector(zombie->Position()).c_str());
                subscriptions.push_back(
                    zombie->OnUnitKilled.Subscribe([&lines](Units::BaseObject* u, Units::BaseObject* killer) {
                        lines.Line("bots: OnUnitKilled %s, killer %s", NameOf(u), NameOf(killer));
                    }));
            }

    // The camera's box; each preset's view is followed as the field does.
    // The part keeps its own flags: the scene's field, far away, keeps the
    // presets' own.
    const CameraBox box;
    float time = 0.0f;
    // With the flags starting at false, a preset covered in the first frame gets an enter event,
    // while one outside gets no exit event it has no use for.
    std::vector<bool> inView(objects->botsPresets.size(), false);
    auto frame = [&] {
        for (std::size_t i = 0; i < objects->botsPresets.size(); ++i) {
            Level::EnemyPreset* preset = objects->botsPresets[i].Get();
            if (preset == nullptr) continue;
            const bool covered = box.Covers(*preset, time);
            // Just the changes go through, so a preset that stays in view is not told again in the
            // next frame.
            if (covered == inView[i]) continue;
            inView[i] = covered;
            lines.Line("bots: %s %s the camera's box", preset->gameObject()->name().c_str(),
                       covered ? "enters" : "leaves");
            if (covered)
                preset->EnterOcclusion();
            else
                preset->ExitOcclusion();
        }
        // The events come before the step, so that frame's updates already work with the new view.
        walk(1);
        time += ScenarioLines::kFrame;
    };
    // Adding a half rounds to whole frames: 4 seconds give 240.5, cut to 240, and a product that
    // falls slightly short of a whole number does not lose a frame.
    auto seconds = [&](float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) frame();
    };
    // By now the box has slid 4 * (4 - 1.2) = 11.2 along x, so its centre is near x = 14.2.
    seconds(4.0f);
    lines.Line("bots: %d in the model; the analytics general info reports bot %d", Behaviour::BotsManager::BotsCount(),
               Persistence::AnalyticManager::GetGeneralInfo().bot);
    seconds(8.0f);

    // The east bot is badly hurt: it flees to the nearest escape point.
    Units::Enemy* hurt = nullptr;
    for (const auto& bot : model->bots)
        if (bot && bot->gameObject()->name() == "bot_c") hurt = bot.Get();
    // The bot may have left or died in the fight; the part then goes on without the flight.
    if (hurt != nullptr && hurt->IsAlive) {
        hurt->GetUnitComponent<Units::HealthUnitComponent>()->SetHealthFactor(0.25f);
        lines.Line("bots: %s is hurt to %s", NameOf(hurt), Health(*hurt).c_str());
    }
    seconds(10.0f);
    for (const auto& bot : model->bots)
        if (bot) {
            auto* traversal = bot->GetUnitComponent<Behaviour::BotTraversalUnitComponent>();
            lines.Line("bots: %s at %s, health %s, visited %d, kills %d", NameOf(bot.Get()),
                       Vector(bot->Position()).c_str(), Health(*bot).c_str(),
                       traversal != nullptr ? static_cast<int>(traversal->VisitedPoints().size()) : 0,
                       traversal != nullptr ? traversal->KilledUnits() : 0);
        }
    lines.Line("bots: %d in the model at the end", Behaviour::BotsManager::BotsCount());

    // The callbacks go first, so the cleanup prints nothing and none of them is left with
    // references to this function's locals. The model is reached through a static call and cleared
    // by hand. The ground and floor are destroyed at once, not later, so the rebuilt mesh no
    // longer holds them.
    subscriptions.clear();
    bots.Dispose();
    model->ClearBots();
    if (managerObject) Engine::DestroyImmediate(managerObject.Get());
    if (ground) Engine::DestroyImmediate(ground.Get());
    if (floor) Engine::DestroyImmediate(floor.Get());
    Engine::NavMesh::Rebuild();
    walk(1);
}

}  // namespace Game

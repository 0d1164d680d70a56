#include "app/units_scenario.hpp"

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "level/enemy_preset.hpp"
#include "level/level.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/util/random.hpp"
#include "units/core/base_object.hpp"
#include "units/core/current_level_character.hpp"
#include "units/core/enemy.hpp"
#include "units/core/enemy_skins.hpp"
#include "units/damage/damageable_unit_component.hpp"
#include "units/damage/health_unit_component.hpp"
#include "units/main_character.hpp"

namespace Game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Transcript {
public:
    explicit Transcript(std::FILE* out) : out_(out) {}

    template <class... Args>
    void Line(const char* format, Args... args) {
        std::fprintf(out_, "[%4d] ", frame);
        std::fprintf(out_, format, args...);
        std::fputc('\n', out_);
    }

    int frame = 0;

private:
    std::FILE* out_;
};

std::string ShortTypeName(const Engine::Object& object) {
    std::string name = Engine::TypeRegistry::FullNameOf(typeid(object));
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// The unit's components in the order the lifecycle reaches them.
std::string ComponentOrder(Units::BaseObject& unit) {
    std::string text;
    for (const auto& component : unit.UnitComponents()) {
        if (!component) continue;
        if (!text.empty()) text += ' ';
        text += ShortTypeName(*component) + "(" + std::to_string(component->Priority()) + ")";
    }
    return text;
}

// Two decimals; a value that rounds to zero prints as 0.00, never -0.00.
double Fixed(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0 + 0.0; }

std::string Vector(const glm::vec3& v) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "(%.2f, %.2f, %.2f)", Fixed(v.x), Fixed(v.y), Fixed(v.z));
    return buffer;
}

std::string Health(Units::BaseObject& unit) {
    auto* health = unit.GetUnitComponent<Units::HealthUnitComponent>();
    if (health == nullptr) return "none";
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.2f/%.2f", health->CurrentHealth(), health->MaxHealth());
    return buffer;
}

const char* NameOf(const Units::BaseObject* unit) {
    return unit != nullptr ? unit->gameObject()->name().c_str() : "none";
}

struct Scene {
    Engine::Ref<Level::Level> level;
    Engine::Ref<Units::MainCharacter> player;
    std::vector<Engine::Ref<Level::EnemyPreset>> presets;
    std::vector<Engine::Ref<Units::Enemy>> zombies;
};

void StepFrames(Transcript& transcript, int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine::FrameDriver::Step(kFrame);
        ++transcript.frame;
    }
}

void PrintPositions(Transcript& transcript, Scene& scene) {
    std::string text = "player " + Vector(scene.player->Position());
    for (const auto& zombie : scene.zombies)
        if (zombie) text += ", " + zombie->gameObject()->name() + " " + Vector(zombie->Position());
    transcript.Line("positions: %s", text.c_str());
}

// Every unit walks toward its target: the zombies toward the player, the
// player toward the zombie it hunts.
void SteerUnits(Scene& scene, Units::Enemy* hunted) {
    glm::vec3 playerPosition = scene.player->Position();
    for (const auto& zombie : scene.zombies) {
        if (!zombie || !zombie->IsAlive) continue;
        glm::vec3 way = playerPosition - zombie->Position();
        way.y = 0;
        zombie->SetTargetMoveDirection(glm::length(way) > 1.2f ? glm::normalize(way) : glm::vec3(0.0f));
    }
    if (hunted == nullptr) return;
    glm::vec3 way = hunted->Position() - playerPosition;
    way.y = 0;
    scene.player->TrySetTargetMoveDirection(glm::length(way) > 1.5f ? glm::normalize(way) * 0.8f : glm::vec3(0.0f));
}

void WalkFrames(Transcript& transcript, Scene& scene, Units::Enemy* hunted, int frames) {
    for (int i = 0; i < frames; ++i) {
        SteerUnits(scene, hunted);
        StepFrames(transcript, 1);
    }
}

}  // namespace

int RunUnitsScenario(std::uint32_t seed, std::FILE* out) {
    Transcript transcript(out);
    Engine::Random::InitState(seed);
    std::fprintf(out, "units scenario, seed %u\n", seed);

    Engine::SceneManager::CreateScene("Units");
    Engine::GameObject* sceneTemplate = Engine::Resources::LoadTemplate("units/UnitsScene");
    if (sceneTemplate == nullptr) {
        std::fprintf(stderr, "hordefall: the units scenario needs templates/units/UnitsScene.json\n");
        return 1;
    }
    Engine::GameObject* root = Engine::Instantiate(sceneTemplate);
    Scene scene;
    scene.level = root->GetComponent<Level::Level>();
    scene.player = root->GetComponentInChildren<Units::MainCharacter>();
    for (Level::EnemyPreset* preset : root->GetComponentsInChildren<Level::EnemyPreset>())
        scene.presets.emplace_back(preset);

    // The player: the spawn protocol, then it becomes the level's character.
    std::vector<Engine::Subscription> subscriptions;
    auto follow = [&](Units::BaseObject& unit) {
        subscriptions.push_back(unit.OnAfterInitialization.Subscribe([&transcript](Units::BaseObject* u) {
            transcript.Line("initialised %s: %s", NameOf(u), ComponentOrder(*u).c_str());
        }));
        subscriptions.push_back(
            unit.OnUnitKilled.Subscribe([&transcript](Units::BaseObject* u, Units::BaseObject* killer) {
                transcript.Line("OnUnitKilled %s, killer %s, kill record damage %d", NameOf(u), NameOf(killer),
                                u->KillDamageableInfo.damage);
            }));
        subscriptions.push_back(unit.OnRespawn.Subscribe([&transcript, &unit] {
            transcript.Line("OnRespawn %s: health %s, at %s", NameOf(&unit), Health(unit).c_str(),
                            Vector(unit.Position()).c_str());
        }));
    };
    follow(*scene.player);
    scene.player->InitializeRuntimeComponents();
    scene.player->Initialize(nullptr);
    scene.player->UnitSpawned(true);
    transcript.Line("spawned %s: health %s, ui %s", NameOf(scene.player.Get()), Health(*scene.player).c_str(),
                    scene.player->UnitObjectUi() != nullptr ? "yes" : "no");
    scene.level->currentCharacter = scene.player.Get();
    Engine::Ref<Level::Level> level = scene.level;
    Units::CurrentLevelCharacter::SetSource(
        [level]() -> Units::BaseObject* { return level ? level->currentCharacter.Get() : nullptr; });

    // Three zombies, made by their presets.
    for (const auto& preset : scene.presets) {
        Units::Enemy* zombie = preset->CreateUnit();
        if (zombie == nullptr) {
            transcript.Line("preset %s spawned nothing", preset->gameObject()->name().c_str());
            continue;
        }
        zombie->gameObject()->SetName(preset->saveKey);
        scene.zombies.emplace_back(zombie);
        transcript.Line("preset %s spawned %s: %s", preset->gameObject()->name().c_str(), NameOf(zombie),
                        ComponentOrder(*zombie).c_str());
        transcript.Line("%s: skin %s, analytics key %s, health %s, damage x%.2f, ui %s", NameOf(zombie),
                        zombie->CurrentSkinInfo() != nullptr ? zombie->CurrentSkinInfo()->previewName.c_str() : "none",
                        zombie->KeyForAnalytic().c_str(), Health(*zombie).c_str(), zombie->DamageMultiplier,
                        zombie->UnitObjectUi() != nullptr ? "yes" : "no");
        follow(*zombie);
    }
    transcript.Line("a second CreateUnit of %s gives %s", scene.presets[0]->gameObject()->name().c_str(),
                    NameOf(scene.presets[0]->CreateUnit()));

    // The zombies aim at the player; the player hunts the zombie the seed picks.
    for (const auto& zombie : scene.zombies) zombie->SetNearestUnit(scene.player.Get(), false);
    Units::Enemy* hunted =
        scene.zombies[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(scene.zombies.size())))].Get();
    Level::EnemyPreset* huntedPreset = static_cast<Level::EnemyPreset*>(hunted->EnemyPreset());
    scene.player->SetNearestUnit(hunted, false);
    transcript.Line("player aims at %s; zombies aim at %s", NameOf(scene.player->TargetUnit()),
                    NameOf(scene.zombies[0]->TargetUnit()));
    PrintPositions(transcript, scene);
    WalkFrames(transcript, scene, hunted, 30);
    PrintPositions(transcript, scene);
    WalkFrames(transcript, scene, hunted, 30);
    PrintPositions(transcript, scene);

    // The player hits the hunted zombie three times.
    auto* damageable = hunted->GetUnitComponent<Units::DamageableUnitComponent>();
    for (int hit = 0; hit < 3; ++hit) {
        int damage = Engine::Random::Range(15, 25);
        Units::DamageableInfo info(
            damage, hit == 2, scene.player.Get(), hunted->GetCenterPosition(),
            glm::normalize(hunted->Position() - scene.player->Position() + glm::vec3(0, 0.01f, 0)), 1.0f, nullptr);
        bool taken = damageable->TryDealDamage(info);
        transcript.Line("hit %s (%s): returned %s, damage %d, health %s, last attacker %s, forced target %s",
                        NameOf(hunted), hit == 2 ? "critical" : "plain", taken ? "true" : "false", damage,
                        Health(*hunted).c_str(), NameOf(damageable->LastAttackObject()),
                        NameOf(hunted->ForceUnitToAttack()));
        WalkFrames(transcript, scene, hunted, 10);
    }

    // The debug kill: every component, then OnUnitKilled.
    transcript.Line("KillDebug %s", NameOf(hunted));
    huntedPreset->KillDebug("debug");
    std::string dead;
    for (const auto& component : hunted->UnitComponents()) {
        if (!component || component->IsAlive()) continue;
        if (!dead.empty()) dead += ' ';
        dead += ShortTypeName(*component);
    }
    transcript.Line("killed components of %s: %s; preset alive: %s", NameOf(hunted), dead.c_str(),
                    huntedPreset->IsAlive() ? "yes" : "no");
    WalkFrames(transcript, scene, nullptr, 30);
    PrintPositions(transcript, scene);

    // The respawn.
    transcript.Line("Respawn %s", NameOf(hunted));
    hunted->Respawn();
    transcript.Line("%s: targets cleared (%s), can move %s, look direction %s", NameOf(hunted),
                    NameOf(hunted->TargetUnit()), hunted->CanMove ? "yes" : "no",
                    Vector(hunted->LookDirection()).c_str());
    WalkFrames(transcript, scene, nullptr, 30);
    PrintPositions(transcript, scene);
    transcript.Line("end");
    return 0;
}

}  // namespace Game

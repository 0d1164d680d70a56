/*
 * Prints wave, damage number and super hit lines, partly from events and partly by looking once a
 * frame. Each level creation drops the subscriptions of the level before and makes new ones on the
 * objects found in the new level. The button's progress is polled instead: a frame hook compares
 * it with the last printed value, which a new level resets.
 */
#include "app/level_scenario_waves.hpp"

#include <string>
#include <vector>

#include "app/scenario_lines.hpp"
#include "level/base_level_manager.hpp"
#include "level/controllers/spawner_level_controller.hpp"
#include "level/in_game_notification_manager.hpp"
#include "level/level.hpp"
#include "level/presets/base_spawner.hpp"
#include "platform/events/event.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "ui/hud/game_window.hpp"
#include "ui/notifications/damage_notification_item.hpp"
#include "units/main_character.hpp"
#include "units/super_hit_component.hpp"
#include "windows/hud/super_hit_button.hpp"

namespace Game {
namespace {

// Before the frame's own work.
constexpr int kBeginFrameOrder = -1000;

// One subscription and the hook last as long as the object, while those in events_ last for one
// level.
class WavesLines final : public LevelWavesLines {
public:
    explicit WavesLines(ScenarioLines& lines) : lines_(lines) {
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { Created(level); });
        hook_ = Engine::FrameDriver::AddHook(Engine::FrameHook::BeginFrame, kBeginFrameOrder, [this] { Observe(); });
    }
    // The hook is held as a plain number, so it has to be removed by hand; left in place it would
    // call into a destroyed object.
    ~WavesLines() override { Engine::FrameDriver::RemoveHook(hook_); }

private:
    static std::string UnitName(Units::BaseObject* unit) {
        return unit != nullptr ? unit->gameObject()->name() : std::string("none");
    }

    void Created(Level::Level* level) {
        // Without this, events from the former level's objects could still print beside those of
        // the new one.
        events_.clear();
        // Lies outside a progress of 0 or more, so the first value seen in the new level is
        // printed even when it equals the last one of the old level.
        progress_ = -1.0f;
        if (level == nullptr) return;
        if (auto* waves = level->GetLevelController<Level::SpawnerLevelController>()) {
            events_.push_back(waves->OnLastObjectInWaveDie.Subscribe([this] { lines_.Line("wave over"); }));
            // A wave controller without a spawner still gets its "wave over" line.
            if (Level::BaseSpawner* spawner = waves->ObjectsSpawner()) {
                events_.push_back(spawner->OnSpawn.Subscribe([this](Units::BaseObject* unit, int index, bool loaded) {
                    lines_.Line("wave spawned %s #%d (%s) at %s, health %s", UnitName(unit).c_str(), index,
                                loaded ? "restored" : "new", Vector(unit->Position()).c_str(), Health(*unit).c_str());
                }));
                events_.push_back(spawner->OnSpawnEnd.Subscribe([this] { lines_.Line("wave spawner done"); }));
            }
        }
        // Searched for among all objects and not under the level, unlike the wave controller.
        if (auto* notifications = Engine::FindFirstObjectByType<Level::InGameNotificationManager>())
            events_.push_back(notifications->OnDamageNumberShown.Subscribe(
                [this](Units::BaseObject* unit, UI::DamageNotificationItem* item) {
                    lines_.Line("damage number over %s at %s", UnitName(unit).c_str(),
                                Vector(item->transform()->localPosition()).c_str());
                }));
        // Follows the character the level has at this moment; without one, or without the super
        // hit component, there are no such lines.
        if (Units::MainCharacter* player = level->CurrentCharacter())
            if (auto* superHit = player->GetUnitComponent<Units::SuperHitComponent>())
                events_.push_back(superHit->OnSuperHit.Subscribe(
                    [this](bool started) { lines_.Line("super hit %s", started ? "started" : "ended"); }));
    }

    // The HUD button's progress as the frame before left it.
    void Observe() {
        // Found anew each frame, as the window and its button may not be there yet; such frames
        // leave the stored progress alone.
        auto* window = Engine::FindFirstObjectByType<UI::GameWindow>();
        Windows::SuperHitButton* button = window != nullptr ? window->SuperHitButton() : nullptr;
        if (button == nullptr) return;
        const float progress = button->Progress();
        // An exact comparison of the raw values: a step too small for the two printed decimals
        // still gives a line, while a change of the lock with the same progress gives none.
        if (progress == progress_) return;
        progress_ = progress;
        lines_.Line("super hit button at %.2f, %s", Fixed(progress), button->IsUnlocked() ? "unlocked" : "locked");
    }

    ScenarioLines& lines_;
    Engine::Subscription created_;
    int hook_ = 0;
    float progress_ = -1.0f;
    std::vector<Engine::Subscription> events_;
};

}  // namespace

std::unique_ptr<LevelWavesLines> WatchLevelWaves(ScenarioLines& lines) { return std::make_unique<WavesLines>(lines); }

}  // namespace Game

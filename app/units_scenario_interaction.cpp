/*
 * Takes the player past two looting crates and a zombie that breaks in, and prints what the
 * interaction reports on the way. Run goes through the stages in order: it finds the component and
 * the crates, subscribes to the crates' events, then alternates walks and waits. Both advance the
 * game through Step, which runs one frame and compares the interaction's state and the bullets
 * view with the text printed last, so a line appears when something changed. The walks and waits
 * are bounded in frames, so a stage that doesn't come about lets the part go on.
 */
#include "app/units_scenario_interaction.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "app/units_scenario_setup.hpp"
#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/unit_ui/pick_progress.hpp"
#include "behaviour/unit_ui/ui_bullets_view.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/physics.hpp"
#include "platform/resources/resources.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"

namespace Game {
namespace {

// The longest any walk or wait of this part lasts before the part goes on.
constexpr int kMaxFrames = 60 * 12;

const char* YesNo(bool value) { return value ? "yes" : "no"; }

glm::vec3 Flat(const glm::vec3& v) { return glm::vec3(v.x, 0.0f, v.z); }

// The yaw in degrees that turns a unit at `from` to face `to`.
float YawToward(const glm::vec3& from, const glm::vec3& to) {
    // Zero looks along +z and the angle grows towards +x: from the origin to (1, 0, 0) this is
    // atan2(1, 0), 90 degrees. Height plays no part.
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

class InteractionPart {
public:
    InteractionPart(ScenarioLines& lines, Units::MainCharacter& player, Engine::GameObject& sceneRoot,
                    const AiScenarioStick& stick)
        : lines_(lines), player_(player), root_(sceneRoot), stick_(stick) {}

    void Run() {
        interaction_ = player_.GetUnitComponent<Behaviour::CharacterInteractionComponent>();
        bullets_ = player_.gameObject()->GetComponentInChildren<Behaviour::UiBulletsView>(true);
        for (LevelObjects::LootingObject* crate : root_.GetComponentsInChildren<LevelObjects::LootingObject>())
            crates_.emplace_back(crate);
        // Checked before anything is subscribed or moved, so an unsuited scene leaves the player
        // where it was. Step and Active use interaction_ without asking again.
        if (interaction_ == nullptr || crates_.size() < 2) {
            lines_.Line("interaction: the player has no interaction or the scene fewer than two crates");
            return;
        }
        FollowCrates();
        LevelObjects::LootingObject* first = crates_[0].Get();
        LevelObjects::LootingObject* second = crates_[1].Get();
        const glm::vec3 a = first->transform()->position();
        const glm::vec3 b = second->transform()->position();
        const glm::vec3 start = player_.Position();
        // Reacting is on just for the zombie's stretch further down; the crate stages run with it
        // off.
        player_.EnableReacting(false);
        if (auto* health = player_.GetUnitComponent<Units::HealthUnitComponent>())
            health->SetHealth(health->MaxHealth());
        PlaceUnit(player_, glm::vec3(a.x + 0.6f, a.y, a.z - 4.0f));
        lines_.Line("interaction: player at %s, %s at %s, %s at %s", Vector(player_.Position()).c_str(), NameOf(first),
                    Vector(a).c_str(), NameOf(second), Vector(b).c_str());

        // Into both triggers, the first one's first; the player stands there.
        const glm::vec3 between(a.x + 0.6f, a.y, a.z - 1.0f);
        // Start and goal share the x of a.x + 0.6, so this is a straight walk of 3 units along z
        // that ends within 0.1 of the goal.
        WalkTo(between, 0.1f);
        // Ends as soon as another crate, or none, is active, whether the first one completed or
        // broke off. If that is already so after the walk, no frame passes.
        Wait(90, [this] { return Active() != crates_[0].Get(); });

        // The queued second crate starts at once; the player walks off.
        Wait(20, [] { return false; });
        lines_.Line("player walks off");
        stick_.hold(glm::vec2(0.0f, -1.0f));
        // Leaves off 2.5 from the second crate; the walk back below aims at a point about 1.12
        // from it (0.2 across, 1.1 along z).
        for (int frame = 0; frame < kMaxFrames && FlatDistance(player_.Position(), b) < 2.5f; ++frame) Step();
        stick_.release();
        Wait(20, [] { return false; });

        // Back into the second crate's trigger; halfway through, a zombie
        // comes from ahead of the player, inside its aim's sector: the
        // player's aim picks it, which pauses the interaction, and its bat
        // takes the zombie on once it is in reach. The interaction starts
        // over when the zombie is down.
        WalkTo(glm::vec3(b.x - 0.2f, b.y, b.z - 1.1f), 0.1f);
        // Lets the pick run for half a second, so that the zombie meets an interaction already
        // under way.
        Wait(kMaxFrames, [this] { return interaction_->CurrentPickTime() >= 0.5f; });
        player_.EnableReacting(true);
        const glm::vec3 at = player_.Position();
        // A forward of (0, 0, 1) turns into (0.71, 0, 0.71); times 3.5 the zombie stands about
        // 2.47 off on both axes, and its yaw back to the player is -135 degrees.
        const glm::vec3 ahead =
            glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 1.0f, 0.0f)) * Flat(player_.Transform()->forward());
        Engine::Ref<Units::Enemy> zombie(SpawnScenarioZombie(made_, "units/Zombie", "zombie_near", at + ahead * 3.5f,
                                                             YawToward(at + ahead * 3.5f, at)));
        if (zombie) lines_.Line("zombie_near spawned at %s", Vector(zombie->Position()).c_str());
        // An empty ref ends the wait too, so a spawn that gave nothing costs no frames. The check
        // after it tells a zombie that outlasted the frames.
        Wait(kMaxFrames, [&zombie] { return !zombie || !zombie->IsAlive; });
        if (zombie && zombie->IsAlive) lines_.Line("zombie_near still stands");
        player_.EnableReacting(false);
        Wait(150, [this] { return !interaction_->HasInteraction(); });
        Wait(20, [] { return false; });

        // The subscriptions go before the spawned objects, so nothing that happens while those are
        // destroyed prints a crate line.
        interaction_->StopAll();
        subscriptions_.clear();
        for (const Engine::Ref<Engine::GameObject>& object : made_)
            if (object) Engine::Destroy(object.Get());
        made_.clear();
        PlaceUnit(player_, start);
        // Walks by the stick directly and not through Step, so this closing frame prints no state
        // lines.
        stick_.walk(1);
    }

private:
    // Needs crates_ filled. The handlers capture this, so the subscriptions are held in the object
    // itself and go no later than it does.
    void FollowCrates() {
        for (const Engine::Ref<LevelObjects::LootingObject>& crate : crates_) {
            subscriptions_.push_back(crate->OnLootPreOpened.Subscribe(
                [this](LevelObjects::LootingObject& opened) { lines_.Line("%s: opening", NameOf(&opened)); }));
            subscriptions_.push_back(crate->OnWindowOpened.Subscribe(
                [this](LevelObjects::LootingObject& opened, Inventory::IBackpackWindowController* controller) {
                    lines_.Line("%s: chest window opened%s", NameOf(&opened),
                                controller != nullptr ? "" : " without a controller");
                }));
            subscriptions_.push_back(crate->OnLootOpened.Subscribe([this](LevelObjects::ILootingObject& opened) {
                // This event hands over the interface, which has to be cast back for a name;
                // another kind of object prints as "?".
                auto* object = dynamic_cast<LevelObjects::LootingObject*>(&opened);
                lines_.Line("%s: opened", object != nullptr ? NameOf(object) : "?");
            }));
        }
    }

    static const char* NameOf(const Engine::Component* component) {
        return component != nullptr ? component->gameObject()->name().c_str() : "none";
    }

    // Null both when nothing is active and when the active interactable is no LootingObject; the
    // state line then says "none".
    LevelObjects::LootingObject* Active() const {
        return dynamic_cast<LevelObjects::LootingObject*>(interaction_->ActiveInteractable());
    }

    // A frame, then what changed: the interaction's state and its progress
    // each quarter of a second.
    void Step() {
        stick_.walk(1);
        const Behaviour::PickProgress* view = interaction_->Progress();
        char state[160];
        std::snprintf(state, sizeof state, "active %s, started %s, queued %d, view %s", NameOf(Active()),
                      YesNo(interaction_->WasCharacterStanding()), interaction_->QueuedCount(),
                      view != nullptr ? (view->IsShowed() ? "shown" : "hidden") : "none");
        // Compared as text, so a change in any of the four parts prints the whole line. The
        // progress count restarts with it.
        if (state != lastState_) {
            lines_.Line("interaction: %s", state);
            lastState_ = state;
            progressFrames_ = 0;
        }
        if (const Behaviour::UiBulletsView* bullets = bullets_.Get()) {
            const UI::BaseAnimation* animation = bullets->showHideAnimation.Get();
            const Engine::UI::Text* text = bullets->bulletsText.Get();
            char shown[96];
            std::snprintf(shown, sizeof shown, "%s, \"%s\"",
                          animation != nullptr && animation->IsShow() ? "shown" : "hidden",
                          text != nullptr ? text->text().c_str() : "");
            if (shown != lastBullets_) {
                lines_.Line("player's bullets view: %s", shown);
                lastBullets_ = shown;
            }
        }
        // The count comes last in the condition, so it moves on just in frames where the player
        // stands and a view exists: its 15th, 30th and 45th such frame print.
        if (interaction_->WasCharacterStanding() && view != nullptr && ++progressFrames_ % 15 == 0)
            lines_.Line("interaction progress %.2f (%.2f s of %.2f s)", Fixed(view->Progress()),
                        Fixed(interaction_->CurrentPickTime()), Fixed(interaction_->PickTime()));
    }

    template <class Done>
    void Wait(int frames, Done done) {
        // The condition is tested before the frame: one that already holds costs nothing, and one
        // that stays false gives exactly `frames` steps.
        for (int frame = 0; frame < frames && !done(); ++frame) Step();
    }

    void WalkTo(const glm::vec3& point, float within) {
        // The direction is taken once, from where the walk begins, and isn't corrected on the way;
        // a player pushed aside may walk on until kMaxFrames.
        stick_.hold(Toward(player_.Position(), point, 1.0f));
        for (int frame = 0; frame < kMaxFrames && FlatDistance(player_.Position(), point) > within; ++frame) Step();
        stick_.release();
        lines_.Line("player: stick released at %s", Vector(player_.Position()).c_str());
    }

    ScenarioLines& lines_;
    Units::MainCharacter& player_;
    Engine::GameObject& root_;
    const AiScenarioStick& stick_;
    Behaviour::CharacterInteractionComponent* interaction_ = nullptr;
    Engine::Ref<Behaviour::UiBulletsView> bullets_;
    // In the order the scene search finds them: Run treats [0] as the crate to open first and [1]
    // as the queued one.
    std::vector<Engine::Ref<LevelObjects::LootingObject>> crates_;
    std::vector<Engine::Subscription> subscriptions_;
    std::vector<Engine::Ref<Engine::GameObject>> made_;
    // Empty at first, so the first Step prints the state whatever it is.
    std::string lastState_;
    std::string lastBullets_;
    int progressFrames_ = 0;
};

}  // namespace

void RunInteractionScenario(ScenarioLines& lines, Units::MainCharacter& player, Engine::GameObject& sceneRoot,
                            const AiScenarioStick& stick) {
    InteractionPart(lines, player, sceneRoot, stick).Run();
}

}  // namespace Game

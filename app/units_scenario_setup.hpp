#pragma once
// The setting up that the units scenario's parts share: placing a unit at
// once, a zombie made by a preset, an emptied holster, a weapon made for
// the player and taken into its hand, a floor under a part's area, the stat
// rows a weapon's item popup shows, and the unit key by which a preset
// finds an enemy template.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/scenario_lines.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "inventory/model/i_currency_saving.hpp"
#include "level/model/vocabulary/enemy_type_key.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Combat {
class Weapon;
}
namespace Engine {
class GameObject;
}
namespace Inventory {
class IBackpackItem;
}
namespace Units {
class BaseObject;
class Enemy;
}  // namespace Units

namespace Game {

struct AiScenarioStick;

// The distance between two points over the ground (x and z).
float FlatDistance(const glm::vec3& a, const glm::vec3& b);

// The stick deflection (x, z) toward a point, at a strength.
glm::vec2 Toward(const glm::vec3& from, const glm::vec3& to, float strength);

// Walks `unit` by the stick toward the point until it is within `reach` of
// it (over the ground), it dies or `maxFrames` pass, then releases the
// stick; the frames it took.
int WalkByStickTo(Units::BaseObject& unit, const AiScenarioStick& stick, const glm::vec3& point, float reach,
                  int maxFrames);

// Puts a unit at a point at once (the setting up of a part, not a walk).
void PlaceUnit(Units::BaseObject& unit, const glm::vec3& position);

// A zombie of the template at `path` made by a preset at `position`,
// facing `yaw` degrees, named `name`; the preset and the zombie join
// `made`. None when the template or the unit cannot be made.
Units::Enemy* SpawnScenarioZombie(std::vector<Engine::Ref<Engine::GameObject>>& made, const char* path,
                                  const char* name, const glm::vec3& position, float yaw);

// Every weapon in the unit's holster leaves it and is destroyed; with
// `lines`, each is named first ("player puts away <key>").
void EmptyHolster(Units::BaseObject& unit, ScenarioLines* lines = nullptr);

// A weapon of the template at `path`, initialised for the holder as a level
// initialises a weapon it lays out to be picked up. None, said as "<part>:
// no weapon at <path>", when the template holds no weapon.
Combat::Weapon* MakeHolderWeapon(const Units::BaseObject& holder, const char* path, const char* part,
                                 ScenarioLines& lines);

// The unit picks the weapon up into its holster and takes it from its slot
// into the hand ("player picks up <key>", "player takes <key> from the
// holster").
void PickUpIntoHand(Units::BaseObject& unit, Combat::Weapon& weapon, ScenarioLines& lines);

// A floor of `width` by `depth` metres on the ground layer, its top at the
// centre's height.
Engine::GameObject* MakeScenarioFloor(const char* name, const glm::vec3& centre, float width, float depth);

// The stat rows of a weapon item's info popup, as "name value; name
// value", or "" when it has none.
std::string WeaponPopupRows(const Inventory::IBackpackItem& item);

// The clips the audio device started since the last call, as "a, b, c"
// (the headless device's record, which the call clears); "" without one.
std::string TakeRecordedSoundPlays();

// The scenario's wallet, kept in memory, so that every run starts with
// none of the currencies.
class MemoryCurrencySaving : public Inventory::ICurrencySaving {
public:
    void Save(const Inventory::CurrenciesSaveData& data) override { saved_ = data; }
    Inventory::CurrenciesSaveData Load() override { return saved_; }

private:
    Inventory::CurrenciesSaveData saved_;
};

// The wallet in an application container of its own for the length of a
// part, unless the run already has an application container. The ads'
// cached wallet is dropped when it goes.
class ScenarioWallet {
public:
    ScenarioWallet();
    ScenarioWallet(const ScenarioWallet&) = delete;
    ScenarioWallet& operator=(const ScenarioWallet&) = delete;
    ~ScenarioWallet();

private:
    MemoryCurrencySaving saving_;
    Core::Currency::CurrencyManager manager_;
    Engine::DI::DiContainer container_;
};

// The game's SDK facade for the length of a step, as start-up installs it:
// the SDK stand-in's controller over the started SDK (its ads and its
// analytics, which the stand-in writes to its events file), and the wallet
// whose skip tickets an ad may spend instead (the scenario's holds none).
// The SDK starts as the game starts it; the remote configuration it
// delivers does not replace the one this run plays on. Each rewarded ad's
// close is a line ("the rewarded ad closes: rewarded yes").
class ScenarioAds {
public:
    explicit ScenarioAds(ScenarioLines& lines);
    ScenarioAds(const ScenarioAds&) = delete;
    ScenarioAds& operator=(const ScenarioAds&) = delete;
    ~ScenarioAds();

    bool Ready() const { return ready_; }
    int Closes() const { return closes_; }
    // SdkEventRecords(name).
    std::vector<std::string> Events(const std::string& name) const;

private:
    ScenarioLines& lines_;
    ScenarioWallet wallet_;
    Engine::Subscription closed_;
    bool ownsFacade_ = false;
    bool ready_ = false;
    int closes_ = 0;
};

// The SDK stand-in's events file's records of analytics event `name` since
// the SDK started, each as "<call> <args as JSON>" (the run's counters and
// real times left out, so one seed gives the same lines).
std::vector<std::string> SdkEventRecords(const std::string& name);

// Prints the events file's records of `names` not printed before, the
// names in their order, each as "  analytics <record>".
class SdkRecordsPrinter {
public:
    explicit SdkRecordsPrinter(std::vector<std::string> names) : names_(std::move(names)), printed_(names_.size()) {}
    void PrintNew(ScenarioLines& lines);

private:
    std::vector<std::string> names_;
    std::vector<std::size_t> printed_;
};

// The unit key of the template's enemy (listed in EnemiesConfig), for a
// preset to spawn it; an empty key without a template or an enemy.
Level::EnemyTypeKey EnemyKeyOf(const Engine::GameObject* enemyTemplate);

}  // namespace Game

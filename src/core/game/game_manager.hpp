#pragma once
// GameManager: the root of a gameplay scene (a scene singleton, one per
// scene).
//
// When it wakes it makes the ApplicationEvents relay (kept across scene
// loads) when none is alive, and follows the application's pause and quit.
// When it starts it injects itself from the scene container (Construct:
// the energy manager and the offers), then:
//   - with the energy feature on, a map journey under way and the scene not
//     the map: the map loads without a window;
//   - else, with the saved on-base flag set and the scene neither the base
//     nor the map: the game reloads (the base behind the hint window);
//   - else, when the scene is not the map: the scene's level manager creates
//     the level;
//   - in every case the first-level flag is cleared and the offers are
//     initialised (once).
// Every frame it keeps the frame's delta (DeltaTime). On pause it saves the
// player's general state, then raises OnApplicationPauseEvent (on resume it
// only raises it); on quit it saves, then raises OnApplicationQuitEvent;
// when it is destroyed (its scene is torn down) it saves and stops every
// tween that targets it.
//
// CanUnitReceiveDamage answers whether the type's bits are in
// receiveDamageUnitsTypes (all types by default), so the debug menu's
// invulnerability switch (SetCanUnitReceiveDamage) works; it used to answer
// true whatever the mask.
#include <boost/describe/class.hpp>

#include "core/singleton/singleton.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace WorldMap {
class EnergyManager;
}
namespace Offers {
class BundlesManager;
}

namespace Core {

class GameManager : public FyrnCommon::Singleton::Singleton<GameManager>, public Engine::DI::IInjectable {
public:
    static Engine::Event<>& OnApplicationQuitEvent();
    static Engine::Event<bool>& OnApplicationPauseEvent();
    static float DeltaTime();
    // Saves the player's storage, equipment and main character, then, when
    // the scene's level has a player character with a weapon holster, the
    // holster's data.
    static void SaveGeneralPlayerInfo();

    Units::UnitType receiveDamageUnitsTypes = static_cast<Units::UnitType>(-1);

    bool CanUnitReceiveDamage(Units::UnitType unitType) const;
    void SetCanUnitReceiveDamage(Units::UnitType unitType, bool value);

    void Construct(WorldMap::EnergyManager* energyManager, Offers::BundlesManager* bundlesManager);
    void Inject(const Engine::DI::DiContainer& container) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(GameManager, (), (receiveDamageUnitsTypes), (), ())

private:
    void Application_OnPause(bool pauseStatus);
    void Application_OnQuit();

    WorldMap::EnergyManager* energyManager = nullptr;
    Offers::BundlesManager* bundlesManager = nullptr;
    Engine::Subscription pauseSubscription;
    Engine::Subscription quitSubscription;
    Engine::Subscription pendingRedirect;
};

}  // namespace Core

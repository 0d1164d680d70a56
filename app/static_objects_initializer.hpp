#pragma once
// StaticObjectsInitializer: the application's start-up sequence, run from a
// start hook before the boot scene loads (app/start_hooks.hpp).
//
// TryInitialize, phase 1 (at once): the SDK facade, the ads controller's
// reset, the weapon data factory's reset, 60 frames per second, the nine
// item stores registered with the item factory (AllItemsStores,
// app/item_services.hpp), no spawn and despawn notification as the object
// pool's default, the blackout template, the remote configuration's caches
// dropped, quality settings, store writes switched on, the haptics manager
// and the global managers. Phase 2 tests every 5 ms of real time (about
// once a frame) whether the facade reports the SDK initialised. Phase 3
// then brings up, in this order, the services that read the remote
// configuration and the saved state: the migration check, the
// modificators' teardown, the first-level flag, the locations, the level
// opening registry, the non-removable items, the missions, the weapons'
// remote configuration, the player storage, the experience, the migration
// fixes, the equipment and the crafting; then it follows scene loads, so
// that a single load of the boot scene tears everything down (TryDispose)
// and runs the sequence again. Each phase and each phase-3 step is logged.
//
// Failures and reruns:
// - a phase-3 step that throws is logged and the next step runs, so that
//   one error does not end start-up for good;
// - the SDK wait ends after the start-up settings' time-out with one
//   warning, and start-up goes on with the remote defaults (so that an
//   offline game starts);
// - registering the stores replaces the item factory's list instead of
//   appending to it, so a rerun does not register them twice;
// - a TryInitialize while the wait runs does nothing (it would start a
//   second sequence).
namespace Game {

class StaticObjectsInitializer {
public:
    static constexpr int DEFAULT_SCENE_INDEX = 0;
    // The poll of phase 2, in seconds of real time.
    static constexpr double SDK_POLL_SECONDS = 0.005;

    static void TryInitialize();
    static void TryDispose();
    // True from the start of phase 3 until TryDispose.
    static bool IsInitialized();
    // True while phase 2 waits for the SDK.
    static bool IsWaiting();
};

}  // namespace Game

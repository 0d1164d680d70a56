#pragma once
// The platform as a whole: setting it up, registering its content types and
// resetting every static state (between tests, or before a restart).
namespace Engine::Platform {

// Registers the platform's component and asset types, installs its frame
// systems (tweens, the key-value store's flushes) and starts the worker pool
// (jobs/jobs.hpp). Safe to call again after Reset.
void Initialize();
// Destroys every scene, object, asset, template, tween and waiting task,
// runs every registered static reset (the key-value store closes without a
// flush, the clock source and data directory return to the system's), and
// restores time and the driver.
void Reset();

}  // namespace Engine::Platform

#pragma once
// The start hooks: what the engine runs of the game before the boot scene
// loads, in two stages. First the console's hook (FyrnConsole.Initialize),
// then, before the first scene: the SDK's start (NuvoKitApp.init), the fonts
// (FontManager.Initialize), the item info popups
// (ItemsInfoPopupManager.Initialize), the choice of the first scene
// (SceneLoader.Initialize) and the start-up sequence
// (StaticObjectsInitializer.TryInitialize). The hooks of the second stage
// rely on none of the others having run. Each hook is logged as it runs.
namespace Game {

void RunStartHooks();

}  // namespace Game

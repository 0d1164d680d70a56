#pragma once
// RegisterSceneCommands: in builds with the developer tools, the input
// scripts' command "load-scene <SceneType> <LoadingViewType>", which changes
// scene as the debug menu does (unknown names are errors of the script's
// line); nothing in other builds.
namespace Game {

void RegisterSceneCommands();

}  // namespace Game

#pragma once
// ConnectSceneServices: connects the scene loader and the level managers to
// the services above them: what the scene loader reads of the game (the
// current level's key, what the hint window shows: the saved current
// location's display data and the current chapter's hint or a random one),
// the level managers' record of visited locations and their level windows
// (the universal overlay; the game and mission windows are not built yet),
// and, in builds with the developer tools, the input scripts' command
// "load-scene <SceneType> <LoadingViewType>", which changes scene as the
// debug menu does (unknown names are errors of the script's line).
namespace Game {

void ConnectSceneServices();

}  // namespace Game

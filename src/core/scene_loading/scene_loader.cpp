/*
 * Translates between scene types and build indices by searching one table in both directions. A
 * new type needs a row there, or it reads as None one way and -1 the other.
 */
#include "core/scene_loading/scene_loader.hpp"

#include <array>
#include <utility>

#include "platform/scene/scene.hpp"

namespace Core {
namespace {

// The table of types and build indices, in the order it is filled.
constexpr std::array<std::pair<SceneType, int>, 4> kSceneIndices{
    {{SceneType::Game, SceneLoader::GAME_SCENE_INDEX},
     {SceneType::Map, SceneLoader::MAP_SCENE_INDEX},
     {SceneType::PlayerBase, SceneLoader::BASE_SCENE_INDEX},
     {SceneType::Cartoon, SceneLoader::CARTOON_SCENE_INDEX}}};

}  // namespace

// The enum's numbers are not build indices: build index 3 gives PlayerBase, whose own value is 10.
// Build index 0 has no row and gives None.
SceneType SceneLoader::GetSceneType(const Engine::Scene& scene) {
    const int index = scene.buildIndex();
    for (const auto& [type, buildIndex] : kSceneIndices)
        if (buildIndex == index) return type;
    return SceneType::None;
}

SceneType SceneLoader::GetCurrentScene() { return GetSceneType(Engine::SceneManager::GetActiveScene()); }

int SceneLoader::SceneIndexOf(SceneType sceneType) {
    for (const auto& [type, buildIndex] : kSceneIndices)
        if (type == sceneType) return buildIndex;
    return -1;
}

}  // namespace Core

#include "level/level.hpp"

#include <map>
#include <string>

#include "core/architecture/game_extensions.hpp"
#include "core/extensions/template_loader.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/level_objects_controller.hpp"
#include "level/model/all_levels_settings.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/static_reset.hpp"
#include "units/characters_container.hpp"
#include "units/main_character.hpp"
#include "units/playable_character_initializer.hpp"

namespace Level {

Level::Level() = default;
Level::~Level() = default;

const Persistence::IAnalyticLevelObjects* Level::AnalyticLevelObjects() const {
    return gameObject()->GetComponentInChildren<LevelObjectsController>();
}

void Level::Initialize(const Units::MainCharacter* mainCharacterTemplate) {
    if (mainCharacterTemplate != nullptr) {
        Engine::Transform* start = playerStartPoint.Get() != nullptr ? playerStartPoint.Get() : transform();
        auto* character = Engine::Instantiate(mainCharacterTemplate, start->position(), start->rotation(), transform());
        currentCharacter = Engine::Ref<Units::BaseObject>(character);
        if (playerInitializer_) playerInitializer_->Dispose();
        playerInitializer_ = std::make_unique<Units::PlayableCharacterInitializer>(character);
        if (Engine::DI::DiContainer* container = Core::GameExtensions::Container())
            if (auto* characters = container->TryResolve<Units::CharactersContainer>())
                characters->SetMainCharacter(character);
    }
    Inventory::PlayerStorageController::TryCreateLostBackpack(levelKey, *gameObject());
}

void Level::OnDestroy() {
    if (playerInitializer_) playerInitializer_->Dispose();
    playerInitializer_.reset();
}

Level* AllLevelsSettings::LoadLevel(const std::string& levelKey) {
    if (levelKey.empty()) return nullptr;
    const std::string path = GetLevelPath(levelKey, true);
    if (path.empty()) return nullptr;
    return Helper::TemplateLoader::LoadObject<Level>(path);
}

namespace {

std::map<std::string, Engine::Ref<Level>>& CachedLevels() {
    static std::map<std::string, Engine::Ref<Level>> cachedLevels;
    static const bool registered = Engine::StaticReset::Register([] { cachedLevels.clear(); });
    (void)registered;
    return cachedLevels;
}

}  // namespace

Level* AllLevelsSettings::LoadLevelCached(const std::string& levelKey) {
    Engine::Ref<Level>& cached = CachedLevels()[levelKey];
    if (cached.Get() == nullptr) cached = Engine::Ref<Level>(LoadLevel(levelKey));
    return cached.Get();
}

Level* LevelLink::GetLevelTemplate() const { return AllLevelsSettings::LoadLevel(levelKey); }

}  // namespace Level

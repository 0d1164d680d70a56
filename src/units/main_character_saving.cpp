#include "units/main_character_saving.hpp"

#include <optional>

#include "platform/util/static_reset.hpp"
#include "units/main_character.hpp"

namespace Units {

namespace {

struct Store {
    MainCharacterSaving::Writer writer;
    MainCharacterSaving::Reader reader;
};

Store& InstalledStore() {
    static Store store;
    static const bool registered = Engine::StaticReset::Register([] { store = Store{}; });
    (void)registered;
    return store;
}

}  // namespace

void MainCharacterSaving::SetWriter(Writer writer) { InstalledStore().writer = std::move(writer); }
void MainCharacterSaving::SetReader(Reader reader) { InstalledStore().reader = std::move(reader); }

MainCharacterSaving& MainCharacterSaving::Instance() {
    static std::optional<MainCharacterSaving> instance;
    static const bool registered = Engine::StaticReset::Register([] { instance.reset(); });
    (void)registered;
    if (!instance) {
        const Reader& reader = InstalledStore().reader;
        instance.emplace(MainCharacterSaving(reader ? reader() : Level::PlayerObjectSavedData{}));
    }
    return *instance;
}

void MainCharacterSaving::ApplySavedDataToCharacter(MainCharacter* character) const {
    if (character != nullptr) character->SetupSavedData(&playerSavedData, nullptr);
}

void MainCharacterSaving::Save() {
    if (playerSavedData.healthCount <= 0) playerSavedData.healthCount = -1.0f;
    if (InstalledStore().writer) InstalledStore().writer(playerSavedData);
}

}  // namespace Units

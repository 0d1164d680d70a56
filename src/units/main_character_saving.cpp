#include "units/main_character_saving.hpp"

#include "platform/util/static_reset.hpp"
#include "units/core/player_object_saved_data.hpp"

namespace Units {

namespace {

MainCharacterSaving::Writer& InstalledWriter() {
    static MainCharacterSaving::Writer writer;
    static const bool registered = Engine::StaticReset::Register([] { writer = nullptr; });
    (void)registered;
    return writer;
}

}  // namespace

void MainCharacterSaving::SetWriter(Writer writer) { InstalledWriter() = std::move(writer); }

MainCharacterSaving& MainCharacterSaving::Instance() {
    static MainCharacterSaving instance;
    static const bool registered = Engine::StaticReset::Register([] { instance = MainCharacterSaving{}; });
    (void)registered;
    return instance;
}

void MainCharacterSaving::Save() const {
    Level::PlayerObjectSavedData record;
    record.healthCount = healthCount > 0 ? healthCount : -1.0f;
    record.healedHealthCount = healedHealthCount;
    if (InstalledWriter()) InstalledWriter()(record);
}

}  // namespace Units

#include "units/main_character_saving.hpp"

#include "platform/util/static_reset.hpp"

namespace Units {

MainCharacterSaving& MainCharacterSaving::Instance() {
    static MainCharacterSaving instance;
    static const bool registered = Engine::StaticReset::Register([] { instance = MainCharacterSaving{}; });
    (void)registered;
    return instance;
}

}  // namespace Units

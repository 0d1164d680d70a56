#include "units/unit_ui.hpp"

#include "platform/util/static_reset.hpp"

namespace Units {
namespace {

struct Source {
    UnitUiPool::SpawnFunction spawn;
    UnitUiPool::DespawnFunction despawn;
};

Source& Current() {
    static Source source;
    static const bool registered = Engine::StaticReset::Register([] { source = Source(); });
    (void)registered;
    return source;
}

}  // namespace

void UnitUiPool::SetSource(SpawnFunction spawn, DespawnFunction despawn) {
    Current() = Source{std::move(spawn), std::move(despawn)};
}

IUnitUi* UnitUiPool::Spawn(Engine::Transform* parent) { return Current().spawn ? Current().spawn(parent) : nullptr; }

void UnitUiPool::Despawn(IUnitUi* unitUi) {
    if (unitUi != nullptr && Current().despawn) Current().despawn(unitUi);
}

}  // namespace Units

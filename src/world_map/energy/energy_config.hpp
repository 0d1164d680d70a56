#pragma once
// EnergyConfig: the settings asset of the travel energy: the templates of
// the running figure on the travel line and of its time-left label.
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"
#include "platform/resources/settings_asset.hpp"
#include "world_map/energy/energy_map_pointer.hpp"
#include "world_map/energy/run_progress_map_element.hpp"

namespace WorldMap {

class EnergyConfig : public Engine::SettingsAsset {
public:
    Engine::Ref<RunProgressMapElement> runProgressMapElementTemplate;
    Engine::Ref<EnergyMapPointer> runProgressPointerTemplate;

    const RunProgressMapElement* RunProgressUiElementTemplate() const { return runProgressMapElementTemplate.Get(); }
    const EnergyMapPointer* RunProgressPointerTemplate() const { return runProgressPointerTemplate.Get(); }

    BOOST_DESCRIBE_CLASS(EnergyConfig, (), (runProgressMapElementTemplate, runProgressPointerTemplate), (), ())
};

}  // namespace WorldMap

/*
 * Prints where the parts of a base stand each time a level is created, reading the level's
 * controllers and changing nothing. A single subscription leads to a single print pass, and a
 * level without a base links controller leaves no lines. The caller only has to keep the returned
 * object for as long as it wants the lines.
 */
#include "app/level_scenario_base.hpp"

#include <boost/describe/enum_to_string.hpp>
#include <string>

#include "app/scenario_lines.hpp"
#include "base/player_base_upgradable_object_unit_component.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/level_object_link_holder.hpp"
#include "level/objects/level_base_links_controller.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"

namespace Game {
namespace {

std::string Pose(const Engine::Transform& t) {
    return "at " + Vector(t.position()) + ", turned " + Vector(t.eulerAngles()) + ", scale " + Vector(t.lossyScale());
}

// The pointer refers to the parent's own name and is not a copy, so use it before that object is
// renamed or destroyed.
const char* ParentName(const Engine::Transform& t) {
    return t.parent() != nullptr ? t.parent()->gameObject()->name().c_str() : "none";
}

class BaseLevelWatch : public BaseLevelLines {
public:
    explicit BaseLevelWatch(ScenarioLines& lines) : lines_(lines) {
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { Print(level); });
    }

private:
    void Print(Level::Level* level) {
        auto* links = level != nullptr ? level->GetLevelController<Level::LevelBaseLinksController>() : nullptr;
        if (links == nullptr) return;
        // The count takes in empty entries, which the loop then skips: 5 entries with one null
        // give "5 buildings" and 4 building lines.
        lines_.Line("base links of %s: %zu buildings", level->levelKey.c_str(), links->Buildings().size());
        for (const auto& building : links->Buildings()) {
            Units::BaseObject* unit = building.Get();
            if (unit == nullptr) continue;
            const auto* part = unit->GetUnitComponent<Base::PlayerBaseUpgradableObjectUnitComponent>();
            const Engine::Transform& t = *unit->transform();
            lines_.Line("  building %s (%s) %s, under %s", unit->gameObject()->name().c_str(),
                        part != nullptr ? part->PartLinkKey().c_str() : "no part", Pose(t).c_str(), ParentName(t));
            // A fence also gets its parent's pose, on a line of its own; one without a parent gets
            // only its building line.
            if (part != nullptr && part->buildingType == Base::BuildingType::Fence && t.parent() != nullptr)
                lines_.Line("  fence parent %s %s", t.parent()->gameObject()->name().c_str(),
                            Pose(*t.parent()).c_str());
        }
        // A spot whose transform is not set is passed over without a line.
        for (const Level::SurvivalUnitTypeTransform& spot : links->survivalUnitTypeTransforms)
            if (const Engine::Transform* t = spot.transform.Get())
                lines_.Line("  survivor spot %s %s", boost::describe::enum_to_string(spot.survivorUnitType, "unknown"),
                            Pose(*t).c_str());
        // "shown" and "hidden" come from activeSelf, the object's own switch, so an object under a
        // switched-off parent can still print as "shown".
        if (const auto* objects = level->gameObject()->GetComponentInChildren<Level::LevelObjectsController>(true))
            for (const auto& holder : objects->levelObjectLinkHolders)
                if (const Level::LevelObjectLinkHolder* h = holder.Get())
                    lines_.Line("  linked object %s %s %s, under %s", h->Key().c_str(),
                                h->gameObject()->activeSelf() ? "shown" : "hidden", Pose(*h->transform()).c_str(),
                                ParentName(*h->transform()));
    }

    ScenarioLines& lines_;
    Engine::Subscription created_;
};

}  // namespace

// The lines object is kept by reference and must outlive the watcher.
std::unique_ptr<BaseLevelLines> WatchBaseLevel(ScenarioLines& lines) { return std::make_unique<BaseLevelWatch>(lines); }

}  // namespace Game

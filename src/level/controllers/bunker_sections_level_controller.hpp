#pragma once
// BunkerSectionsLevelController: the bunker level's sections, each kept as
// its concrete kind. Initialize (after the base step) follows each
// section's completion and initialises it, in list order; a completion is
// raised again as OnSectionCompleted(section). When the controller is
// destroyed, each section is unfollowed and disposed, in list order (once,
// and only when it was initialised).
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "base/model/base_bunker_section.hpp"
#include "level/base_level_controller.hpp"
#include "platform/events/event.hpp"

namespace Level {

class BunkerSectionsLevelController : public BaseLevelController {
public:
    std::vector<std::shared_ptr<Base::BaseBunkerSection>> baseBunkerSection;

    Engine::Event<Base::BaseBunkerSection*> OnSectionCompleted;

    void Initialize(Level* level, LevelSaver* levelSaver) override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(BunkerSectionsLevelController, (BaseLevelController), (baseBunkerSection), (), ())

private:
    void Section_OnCompleted(Base::BaseBunkerSection* section) { OnSectionCompleted.Raise(section); }

    bool isInitialized_ = false;
};

}  // namespace Level

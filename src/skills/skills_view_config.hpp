#pragma once
// The data the skills' views and spell books are shown with:
// ISkillsViewConfig (the skills data asset, SkillsData), ISpellBooksGameData
// and ISpellBooksViewsContainer (both served by the spell book store). The
// application container binds them; their operations come with the skills.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Skills {

class ISkillsViewConfig {
public:
    virtual ~ISkillsViewConfig() = default;
};

class ISpellBooksGameData {
public:
    virtual ~ISpellBooksGameData() = default;
};

class ISpellBooksViewsContainer {
public:
    virtual ~ISpellBooksViewsContainer() = default;
};

class SkillsData : public Engine::SettingsAsset, public ISkillsViewConfig {
public:
    BOOST_DESCRIBE_CLASS(SkillsData, (), (), (), ())
};

}  // namespace Skills

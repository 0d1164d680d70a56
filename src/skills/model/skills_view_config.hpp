#pragma once
// The data the skills' views and spell books are shown with:
// ISkillsViewConfig (the skills data asset, SkillsData), ISpellBooksGameData
// and ISpellBooksViewsContainer (both served by the spell book store), which
// the application container binds.
//
// The skills data holds the look of each spell category
// (SpellCategoryViewData) and the popup template that spell books and
// spells open instead of the default item popup.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/resources/settings_asset.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"
#include "skills/model/spell_category.hpp"

namespace Skills {

class ISpellCategoryViewData {
public:
    virtual ~ISpellCategoryViewData() = default;
    virtual SpellCategory Category() const = 0;
    virtual const std::string& Name() const = 0;
    virtual Engine::Ref<Engine::Sprite> Icon() const = 0;
    virtual int Priority() const = 0;
};

struct SpellCategoryViewData : public ISpellCategoryViewData {
    SpellCategory category = SpellCategory::None;
    Engine::Ref<Engine::Sprite> bookSprite;
    Engine::Ref<Engine::Sprite> spellBackgroundSpite;
    Engine::Color equippedHighlightSpellColor = Engine::Color::white();
    std::string name;
    Engine::Color nameColor = Engine::Color::white();
    Engine::Color tabAnimationSelectionColor = Engine::Color::white();
    int priority = 0;

    SpellCategory Category() const override { return category; }
    const std::string& Name() const override { return name; }
    Engine::Ref<Engine::Sprite> Icon() const override { return bookSprite; }
    int Priority() const override { return priority; }
};
BOOST_DESCRIBE_STRUCT(SpellCategoryViewData, (),
                      (category, bookSprite, spellBackgroundSpite, equippedHighlightSpellColor, name, nameColor,
                       tabAnimationSelectionColor, priority))

class ISkillsViewConfig {
public:
    virtual ~ISkillsViewConfig() = default;
    // The first category view of the category; none (with one error) when
    // there is none.
    virtual const ISpellCategoryViewData* GetSpellCategoryViewData(SpellCategory category) const = 0;
    // The popup template of spells and spell books (none: the default item
    // popup).
    virtual Engine::Ref<Engine::GameObject> SpellsInfoPopup() const = 0;
};

class ISpellBooksGameData {
public:
    virtual ~ISpellBooksGameData() = default;
};

class ISpellBooksViewsContainer {
public:
    virtual ~ISpellBooksViewsContainer() = default;
    // The spell category of the book's view (None for a key without one).
    virtual SpellCategory GetBookCategory(const std::string& bookKey) const = 0;
};

class SkillsData : public Engine::SettingsAsset, public ISkillsViewConfig {
public:
    std::vector<SpellCategoryViewData> spellCategoriesUiData;
    Engine::Ref<Engine::GameObject> spellsInfoPopup;

    const ISpellCategoryViewData* GetSpellCategoryViewData(SpellCategory category) const override;
    Engine::Ref<Engine::GameObject> SpellsInfoPopup() const override { return spellsInfoPopup; }

    BOOST_DESCRIBE_CLASS(SkillsData, (), (spellCategoriesUiData, spellsInfoPopup), (), ())
};

}  // namespace Skills

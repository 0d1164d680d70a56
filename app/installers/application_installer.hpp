#pragma once
// ApplicationInstaller: fills the application container once per run (it is
// an installer of the ProjectContext template). Its steps, in order, each a
// single binding made when the container starts unless said otherwise;
// "self and interfaces" binds a manager under its class and the interfaces
// it lists, so the container runs its Initialize and Dispose:
//   0. GameExtensions' application container = this container;
//   1. WindowManagerGetter: the window manager of the scene loaded now;
//   2-3. the currency item store as ICurrencyUiItems, the skills data as
//      ISkillsViewConfig;
//   4. the analytics controller (self and interfaces) over the currency
//      manager and the spells manager;
//   5. SoundFactory with the game sounds' settings;
//   6-7. the sound manager and the game sounds controller, each the
//      component of a new copy of its template, kept across scene loads;
//   8-10. WeaponHolsterManager, PlayerGameTimeSaveController,
//      CurrentLevelLinkManager;
//   11. SpellBooksGeneratorsManager with the remote spell-book generation;
//   12. PausedDelayedCallsManager;
//   13. BunkerManager with its settings and the remote bunker settings;
//   14-15. InBoxManager, PlayerAdditionalBackpacksManager (over the inbox
//      and the remote extra-bag offer);
//   16. the global managers' currency manager (self and interfaces);
//   17. the shop: ShopManager (offered by the remote offers record, once the
//      story mission it names is completed) and its ViewController;
//   18. BundlesManager, also as IBundlesManager;
//   19. DailyMissionsManager with the remote daily missions, its settings and
//      the survivors;
//   20. TemporaryLocationsManager with its remote record and its settings;
//   21. PlayerAbilitiesManager with a copy of the remote abilities, the
//      skills savings, a new AbilityFactory and the abilities logger;
//   22. SpellsManager with a copy of the remote spells, the spells savings
//      and the spells logger;
//   23-24. the spell book store as ISpellBooksGameData and
//      ISpellBooksViewsContainer;
//   25. SkillWindowController with a new window-manager getter, made on
//      first request;
//   26. the VIP view data, made on first request;
//   27. the VIP sub-container: five VIP controllers and VipManager (with
//      the remote VIP record and the VIP savings), which the application
//      container binds too.
// Remote records and savings are read when each binding is made; a missing
// authored field or record is passed on as none.
#include <boost/describe/class.hpp>

#include "base/model/bunker_config.hpp"
#include "base/model/survivors_data.hpp"
#include "core/runtime/sound/game_sounds_controller.hpp"
#include "core/sound/game_sounds_config.hpp"
#include "core/sound/sound_manager.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "missions/model/daily_missions_config.hpp"
#include "offers/model/vip_view_data.hpp"
#include "platform/di/mono_installer.hpp"
#include "platform/object/object.hpp"
#include "skills/model/skills_view_config.hpp"
#include "skills/spell_books/spell_book_items.hpp"
#include "world_map/model/temporary_locations_common_data.hpp"

namespace Game {

class ApplicationInstaller : public Engine::DI::MonoInstaller {
public:
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManagerTemplate;
    Engine::Ref<Core::Sounds::GameSoundsController> gameSoundsController;
    Engine::Ref<Core::Sounds::GameSoundsConfig> gameSoundsConfig;
    Engine::Ref<Base::BunkerConfig> bunkerConfig;
    Engine::Ref<Missions::DailyMissionsConfig> dailyMissionsConfig;
    Engine::Ref<Base::SurvivorsData> survivorsData;
    Engine::Ref<WorldMap::TemporaryLocationsCommonData> temporaryLocationsCommonData;
    Engine::Ref<Vip::VipViewData> vipConfig;
    Engine::Ref<Inventory::CurrencyItems> currencyItems;
    Engine::Ref<Skills::SkillsData> skillsData;
    Engine::Ref<Skills::SpellBookItems> spellBookItems;

    void InstallBindings(Engine::DI::DiContainer& container) override;

    BOOST_DESCRIBE_CLASS(ApplicationInstaller, (),
                         (soundManagerTemplate, gameSoundsController, gameSoundsConfig, bunkerConfig,
                          dailyMissionsConfig, survivorsData, temporaryLocationsCommonData, vipConfig, currencyItems,
                          skillsData, spellBookItems),
                         (), ())

private:
    void BindShop(Engine::DI::DiContainer& container);
    void BindVip(Engine::DI::DiContainer& container);

    Core::Currency::CurrencyManager* currencyManager = nullptr;
};

}  // namespace Game

/*
 * Binds the services that belong to the whole application rather than to one scene. Inputs come
 * from three places: the installer's own asset fields, the remote configurations of
 * AbTestController and the save objects of SaveManager. Arguments given to a binding are read
 * while InstallBindings runs, so the remote configurations and savings must be ready before it;
 * what stands inside a FromMethod function is read when the object is made. The shop and the VIP
 * part have their own methods, and both rely on bindings or fields set earlier in InstallBindings.
 */
#include "app/installers/application_installer.hpp"

#include <memory>
#include <vector>

#include "app/installers/global_mangers.hpp"
#include "base/bunker_manager.hpp"
#include "base/model/bunker_config.hpp"
#include "base/model/survivors_data.hpp"
#include "combat/equipment/vip_weapon_controller.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/game/sound_factory.hpp"
#include "core/logging/loggers_container.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "crafting/resource_converters_vip_controller.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/storage/player_additional_backpacks_manager.hpp"
#include "level/current_level_link_manager.hpp"
#include "missions/daily_missions_manager.hpp"
#include "missions/mission_conditions.hpp"
#include "missions/model/daily_missions_config.hpp"
#include "offers/bundles_manager.hpp"
#include "offers/in_box_manager.hpp"
#include "offers/model/bundles_remote_configs.hpp"
#include "offers/model/vip_savings.hpp"
#include "offers/model/vip_view_data.hpp"
#include "offers/shop/shop_manager.hpp"
#include "offers/shop/shop_view_controller.hpp"
#include "offers/vip/vip_controllers.hpp"
#include "offers/vip/vip_manager.hpp"
#include "persistence/analytics_controller/analytic_controller.hpp"
#include "persistence/game_time/player_game_time_save_controller.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/scene/scene.hpp"
#include "skills/abilities/player_abilities_manager.hpp"
#include "skills/ability_factory.hpp"
#include "skills/model/player_skillses_saving.hpp"
#include "skills/model/skills_view_config.hpp"
#include "skills/skill_window_controller.hpp"
#include "skills/spell_books/spell_book_items.hpp"
#include "skills/spell_books_generators_manager.hpp"
#include "skills/spells_manager.hpp"
#include "ui/windows/window_manager.hpp"
#include "ui/windows/window_manager_getter.hpp"
#include "units/weapon_holster_manager.hpp"
#include "world_map/map/temporary_locations_manager.hpp"
#include "world_map/model/temporary_locations_common_data.hpp"

namespace Game {
namespace {

using Engine::DI::DiContainer;
using Persistence::AbTestController;

// What the extra bag reads of the remote extra-bag offer (none: no slots,
// offer off).
Inventory::PlayerAdditionalBackpacksManager::ExtraBagSettings RemoteExtraBagSettings() {
    Inventory::PlayerAdditionalBackpacksManager::ExtraBagSettings settings;
    const std::shared_ptr<Offers::BundlesRemoteConfigs> offers = AbTestController::BundlesRemoteConfigs();
    // A missing configuration or a missing offer leaves the settings at their defaults.
    if (!offers || !offers->extraBagRemoteConfig) return settings;
    const Offers::ExtraBagRemoteConfig& offer = *offers->extraBagRemoteConfig;
    settings.addedSlots = offer.addedSlots;
    settings.isBundleEnabled = offer.isBundleEnabled;
    settings.shouldShowInLootWindowIfAvailable = offer.shouldShowInLootWindowIfAvailable;
    settings.showInBackpackAfterMissionNumber = offer.showInBackpackAfterMissionNumber;
    return settings;
}

// The getter holds a function, not a window manager, so it can be made before the window manager
// exists and does not tie its user to one instance. Each call makes a new getter; they are
// interchangeable, since all ask the same WindowManager::Instance.
std::shared_ptr<UI::WindowManagerGetter> NewWindowManagerGetter() {
    return std::make_shared<UI::WindowManagerGetter>(
        []() -> UI::IWindowManager* { return UI::WindowManager::Instance(); });
}

}  // namespace

void ApplicationInstaller::InstallBindings(DiContainer& container) {
    // Published before any binding is made, so that code running during the installation, such as
    // the constructors behind BindVip, can already reach the container through GameExtensions.
    Core::GameExtensions::SetApplicationContainer(&container);                         // 0
    container.Bind<UI::WindowManagerGetter>().FromInstance(NewWindowManagerGetter());  // 1
    container.Bind<Inventory::ICurrencyUiItems>().FromInstance(currencyItems.Get());   // 2
    // The cast selects the interface under which the asset is handed over.
    container.Bind<Skills::ISkillsViewConfig>().FromInstance(                          // 3
        static_cast<Skills::ISkillsViewConfig*>(skillsData.Get()));
    // The currency manager and the spells manager are bound further down, at steps 16 and 22. They
    // are therefore looked up inside the function, when the controller is made, and not while this
    // binding is written. TryResolve is used for both, so neither is required for building the
    // controller.
    container
        .BindInterfacesAndSelfTo<Persistence::AnalyticController>()  // 4
        .FromMethod([](const DiContainer& c) {
            return std::make_shared<Persistence::AnalyticController>(c.TryResolve<Core::Currency::CurrencyManager>(),
                                                                     c.TryResolve<Skills::SpellsManager>());
        })
        .NonLazy();
    container
        .BindInterfacesAndSelfTo<Core::Sounds::SoundFactory>()  // 5
        .WithArguments(static_cast<const Core::Sounds::GameSoundsConfig*>(gameSoundsConfig.Get()))
        .NonLazy();
    // Made from a template and kept when scenes change: an object that went away with its scene
    // would leave this application-wide binding without its component. The sounds controller below
    // follows the same rule.
    container
        .Bind<FyrnCommon::SoundManager::SoundManager>()  // 6
        .FromComponentInNewPrefab(soundManagerTemplate.Get())
        .KeptAcrossLoads()
        .NonLazy();
    container
        .Bind<Core::Sounds::GameSoundsController>()  // 7
        .FromComponentInNewPrefab(gameSoundsController.Get())
        .KeptAcrossLoads()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Units::WeaponHolsterManager>().NonLazy();                // 8
    container.BindInterfacesAndSelfTo<Persistence::PlayerGameTimeSaveController>().NonLazy();  // 9
    container.BindInterfacesAndSelfTo<Level::CurrentLevelLinkManager>().NonLazy();             // 10
    // The generation settings are taken now; a configuration object that replaces them later does
    // not reach this binding.
    container
        .BindInterfacesAndSelfTo<Skills::SpellBooksGeneratorsManager>()  // 11
        .WithArguments(AbTestController::SpellBooksGenerationConfigs())
        .NonLazy();
    container.BindInterfacesAndSelfTo<Core::PausedDelayedCallsManager>().NonLazy();  // 12
    container
        .BindInterfacesAndSelfTo<Base::BunkerManager>()  // 13
        .WithArguments(static_cast<const Base::BunkerConfig*>(bunkerConfig.Get()),
                       AbTestController::BunkerRemoteSettings())
        .NonLazy();
    container.BindInterfacesAndSelfTo<Offers::InBoxManager>().NonLazy();  // 14
    container
        .BindInterfacesAndSelfTo<Inventory::PlayerAdditionalBackpacksManager>()  // 15
        .FromMethod([](const DiContainer& c) {
            // Unlike the arguments of the neighbouring bindings, the extra-bag settings are read
            // when the manager is made. The in-box manager is fetched with Resolve and not
            // TryResolve, so it has to be bound: step 14 does that.
            return std::make_shared<Inventory::PlayerAdditionalBackpacksManager>(c.Resolve<Offers::InBoxManager>(),
                                                                                 RemoteExtraBagSettings());
        })
        .NonLazy();
    // GlobalMangers owns this manager and must have been initialized, or the pointer is null. The
    // field is set before BindShop, which passes it to the shop's view controller; with the two
    // steps swapped, the controller would get whatever the field held before.
    currencyManager = GlobalMangers::CurrencyManager();  // 16
    container.BindInterfacesAndSelfTo<Core::Currency::CurrencyManager>().FromInstance(currencyManager);
    BindShop(container);                                                                                       // 17
    container.Bind<Offers::IBundlesManager, Offers::BundlesManager>().To<Offers::BundlesManager>().NonLazy();  // 18
    container
        .BindInterfacesAndSelfTo<Missions::DailyMissionsManager>()  // 19
        .WithArguments(AbTestController::DailyMissionsRemoteInfo(),
                       static_cast<const Missions::DailyMissionsConfig*>(dailyMissionsConfig.Get()),
                       static_cast<const Base::SurvivorsData*>(survivorsData.Get()))
        .NonLazy();
    container
        .BindInterfacesAndSelfTo<WorldMap::TemporaryLocationsManager>()  // 20
        .WithArguments(AbTestController::TemporaryLocationsRemoteInfo(),
                       static_cast<const WorldMap::TemporaryLocationsCommonData*>(temporaryLocationsCommonData.Get()))
        .NonLazy();
    FYRNCommon::Logger::LoggersContainer loggers;
    // The savings are passed by address, so the manager works on the save's own object and not on
    // a copy. The spells manager below is given its savings in the same way.
    container
        .BindInterfacesAndSelfTo<Skills::PlayerAbilitiesManager>()  // 21
        .WithArguments(AbTestController::PlayerAbilitiesConfigs(),
                       static_cast<Skills::ISkillsSavings*>(&Persistence::SaveManager::PlayerSkillsesSaving()),
                       std::make_shared<Skills::AbilityFactory>(), loggers.AbilitiesLogger())
        .NonLazy();
    container
        .BindInterfacesAndSelfTo<Skills::SpellsManager>()  // 22
        .WithArguments(AbTestController::SpellsConfig(), &Persistence::SaveManager::SpellsSaving(),
                       loggers.SpellsLogger())
        .NonLazy();
    // One asset serves two contracts, this one for the books' data and the next one for their
    // views; both bindings lead to the same object.
    container.Bind<Skills::ISpellBooksGameData>().FromInstance(  // 23
        static_cast<Skills::ISpellBooksGameData*>(spellBookItems.Get()));
    container.Bind<Skills::ISpellBooksViewsContainer>().FromInstance(  // 24
        static_cast<Skills::ISpellBooksViewsContainer*>(spellBookItems.Get()));
    // Not marked NonLazy, unlike the managers above, so nothing here asks for it to be made at
    // start-up.
    container.BindInterfacesAndSelfTo<Skills::SkillWindowController>().WithArguments(NewWindowManagerGetter());  // 25
    container.BindInterfacesAndSelfTo<Vip::VipViewData>().FromInstance(vipConfig.Get());                         // 26
    // Stays at the end: it creates the VIP manager at once, and what that needs from this
    // container has to be bound by then.
    BindVip(container);                                                                                          // 27
}

// Builds the shop's two objects directly and binds them as finished instances. Without the remote
// offers the shop is unavailable and its mission number is 0. With isShopAvailable true and
// completedMissionNumberForShop 3, the manager gets true and a single MissionCondition made with
// 3.
void ApplicationInstaller::BindShop(DiContainer& container) {
    const std::shared_ptr<Offers::BundlesRemoteConfigs> offers = AbTestController::BundlesRemoteConfigs();
    const bool isShopAvailable = offers && offers->isShopAvailable;
    const int missionNumber = offers ? offers->completedMissionNumberForShop : 0;
    Shop::ShopManager::Conditions requirement{std::make_shared<Missions::Conditions::MissionCondition>(missionNumber)};
    auto shopManager = std::make_shared<Shop::ShopManager>(isShopAvailable, std::move(requirement));
    // The view controller gets plain pointers to the shop manager and the currency manager, which
    // do not keep them alive. Both must outlive it; the shop manager's shared pointer is handed to
    // the container below.
    auto viewController =
        std::make_shared<Shop::ViewController>(shopManager.get(), currencyManager, NewWindowManagerGetter());
    container.BindInterfacesAndSelfTo<Shop::ShopManager>().FromInstance(shopManager);
    container.Bind<Shop::ViewController>().FromInstance(viewController);
}

// The five controllers are bound under one contract, VipController, in a container of their own
// together with the manager. This keeps them out of the outer container, where only the manager is
// bound. A new VIP controller is added here in the same way.
void ApplicationInstaller::BindVip(DiContainer& container) {
    DiContainer& vip = container.CreateSubContainer();
    vip.Bind<Vip::VipController>().To<Vip::VipSpellsController>().NonLazy();
    vip.Bind<Vip::VipController>().To<Vip::EquipmentVipController>().NonLazy();
    vip.Bind<Vip::VipController>().To<Vip::ResourceConvertersVipController>().NonLazy();
    vip.Bind<Vip::VipController>().To<Vip::VipPanelViewsController>().NonLazy();
    vip.Bind<Vip::VipController>().To<Combat::VipWeaponController>().NonLazy();
    vip.BindInterfacesAndSelfTo<Vip::VipManager>()
        .WithArguments(AbTestController::VipRemoteInfo(),
                       static_cast<Core::Vip::Save::IVipSavings*>(&Persistence::SaveManager::VipSavings()))
        .NonLazy();
    // Resolve creates the manager now, if it does not exist yet, so this line must follow the
    // bindings of the sub-container. The outer container is given the address of that same object,
    // so both containers answer with one manager rather than two.
    container.BindInterfacesAndSelfTo<Vip::VipManager>().FromInstance(&vip.Resolve<Vip::VipManager>());
}

}  // namespace Game

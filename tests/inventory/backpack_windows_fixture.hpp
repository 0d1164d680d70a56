/*
 * Stands in for the player's backpack window and the chest window, so that the real controllers
 * can be driven by events and checked by state. A shared window template builds slot objects,
 * keeps them in lists of references that can turn empty, and records what the controller asks for;
 * the chest variant adds a second slot list, a filter and a swap slot. The fixture binds the
 * managers into a container during set-up, and a test then makes a window, raises its events and
 * reads back slots, containers and totals. Slots get their grid positions in a layout step after
 * creation, so a drag needs that step done first.
 */
#pragma once
// BackpackWindowsTest: the backpack-type windows over recording fake views
// built on the UI tree, beside the player storage fixture (pockets of 4,
// base and VIP storages of 5). Slot views are rect objects of 90 x 90 laid
// out four to a row, 100 apart: the player's from (0, 0) down, inside a
// viewport from y -250 to 50 (the fourth row is out of view); the chest's
// from (600, 0) down, inside its own viewport of the same height. The scene
// container holds the offers, VIP, the inbox and the extra-bag manager.
//
// Totals() adds up every key over the player's containers, the equipment,
// the looting objects made here and the inbox: a move must leave it as it
// was.
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "combat/equipment_dresser.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/ui_objects.hpp"
#include "inventory/storage/player_additional_backpacks_manager.hpp"
#include "inventory/windows/backpack_window_controller.hpp"
#include "inventory/windows/chest_loot_window_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "offers/bundles_manager.hpp"
#include "offers/in_box_manager.hpp"
#include "offers/vip/vip_manager.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "player_storage_fixture.hpp"
#include "windows/backpack/backpack_window.hpp"
#include "windows/backpack/chest_loot_window.hpp"

namespace Testing {

using Windows::BaseBackPackSlot;

// A slot view with a rect of 90 x 90 under the parent; highlights counted.
class FakeSlot : public Windows::EquippedSlot {
public:
    int highlights = 0;
    void StartHighlightAnimation() override { ++highlights; }
};

// The slot comes back sized but not initialised and with no position of its own: the caller gives
// it an item and a group, and a layout or a direct SetPosition puts it in place. The game object
// holds the component, so the returned pointer must not be deleted.
inline FakeSlot* MakeSlot(Engine::Transform* parent, const char* name = "Slot") {
    Engine::GameObject* go = CreateUiObject(name, parent);
    auto* rect = RectOf(go);
    rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, 90);
    rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Vertical, 90);
    return go->AddComponent<FakeSlot>();
}

// A popup that keeps its two callbacks for the test to press.
class FakeConfirmPopup : public Windows::DeleteItemsPopup, public Windows::VipPutItemPopUp {
public:
    // Both are empty until the first Show, and each further Show replaces them, so a press answers
    // the latest request.
    std::function<void()> declined, confirmed;
    // Counts requests for either kind of popup, because the window hands out this one object for
    // deletes and for VIP puts.
    int shown = 0;
    void Show(std::function<void()> onDeclined, std::function<void()> onClicked) override {
        ++shown;
        declined = std::move(onDeclined);
        confirmed = std::move(onClicked);
    }
    void Confirm() {
        // The callback is copied before the call: if it leads to another Show, the member is
        // overwritten while the copy that is running stays intact. An empty callback is skipped.
        // The member is not cleared, so a second press would run it again.
        if (auto call = confirmed) call();
    }
    void Decline() {
        if (auto call = declined) call();
    }
};

// Show and Hide overwrite the state while Lock and Unlock append to it, so the string keeps the
// order of the calls. Show followed by Unlock reads "shown unlocked", and a later Hide leaves just
// "hidden".
class FakeVipPanel : public Windows::VipStoragePanel {
public:
    std::string state = "none";
    void Show(bool) override { state = "shown"; }
    void Hide(bool) override { state = "hidden"; }
    void Lock() override { state += " locked"; }
    void Unlock() override { state += " unlocked"; }
};

// The parts of both fake windows: the player's slot list and its viewport.
template <class W>
class FakeWindow : public W {
public:
    using Slots = Windows::IBackpackWindow::Slots;
    using Items = Windows::IBackpackWindow::Items;
    using ItemsGroup = Windows::ItemsGroup;

    std::vector<std::string> log;
    // Size up to which the bag section is padded with fake slots; a bag with this many slots or
    // more gets no padding.
    int bagSectionSlots = 4;
    // Handed to the slots at their initialisation, so a slot made before the settings arrive keeps
    // the value of that time.
    float doubleClickDelay = 0;
    bool scrollEnabled = true;
    bool extraBagLocked = false;
    std::function<void()> buyExtraBag;
    FakeConfirmPopup popup;

    bool ShouldDisableUpdate() const override { return false; }

    // Builds the viewports; called once after the component is added.
    void Build() {
        // The root has to be known first, since MakeScroll hangs the viewport under it.
        root = RectOf(this->gameObject());
        // With a size of 400 x 300 this centre spans x from -50 to 350 and y from -250 to 50. Four
        // columns centred at 0 to 300 fit in the width, while a fourth row centred at y -300 lies
        // below the lower edge.
        player = MakeScroll("PlayerScroll", glm::vec3(150, -100, 0));
    }

    bool IsScrollEnabled() const override { return scrollEnabled; }
    void SetScrollEnabled(bool isEnabled) override { scrollEnabled = isEnabled; }
    // The list is built anew at each call, so changing the returned vector does not change the
    // window. Indexes count live slots and shift when an earlier slot is destroyed.
    Slots BackpackSlots() const override { return Alive(playerSlots); }
    Engine::UI::ScrollRect* BackpackItemsScroll() const override { return player; }
    Engine::UI::RectTransform* WindowRect() const override { return root; }
    void SetSettingsFromController(const Inventory::BackpackUiSettings&, float delay) override {
        doubleClickDelay = delay;
    }
    void ClearPlayerSlotsPriority() override {}
    void CreatePocketSlots(const Items& items, Windows::ItemsGroup* group, int maxSlots) override {
        // Makes exactly maxSlots slots whatever the number of items: two items and four slots give
        // two filled and two empty ones, and items past maxSlots get no slot.
        for (int i = 0; i < maxSlots; ++i)
            AddPlayerSlot(i < static_cast<int>(items.size()) ? items[i] : nullptr, group);
    }
    void CreateBackpackSlots(const Items& items, Windows::ItemsGroup* group, int maxSlots,
                             bool shouldAddEmptySlots) override {
        for (int i = 0; i < maxSlots; ++i)
            AddPlayerSlot(i < static_cast<int>(items.size()) ? items[i] : nullptr, group);
        // Pads the section with slots marked as fake: a bag of 2 with a section of 4 gets them at
        // indexes 2 and 3.
        if (shouldAddEmptySlots)
            for (int i = maxSlots; i < bagSectionSlots; ++i) AddPlayerSlot(nullptr, group)->SetFakeSlot(true);
    }
    void CreateFakeBackpackSlots(Windows::ItemsGroup* group, int equippedBackpackMaxSlots) override {
        // Adds just the padding after the equipped bag's real slots, so the argument is the count
        // of slots already there and not the number to create.
        for (int i = equippedBackpackMaxSlots; i < bagSectionSlots; ++i)
            AddPlayerSlot(nullptr, group)->SetFakeSlot(true);
    }
    void LockExtraBagSlots(int, std::function<void()> onBuy) override {
        extraBagLocked = true;
        // Kept for a test to call in place of a press on the buy button.
        buyExtraBag = std::move(onBuy);
    }
    // The callback runs at once, after the flag and the log are updated, so code inside it already
    // sees the bag unlocked. No time has to pass in the test.
    void UnlockExtraBagSlots(std::function<void()> callback) override {
        extraBagLocked = false;
        log.push_back("unlock extra bag");
        if (callback) callback();
    }
    void DisableExtraBagSlots() override { extraBagLocked = false; }
    // New slots have no grid position until this runs. Drops are judged by place, so it has to
    // follow the creation of the slots.
    void UpdatePlayerSlotsPriorities() override { Layout(playerSlots, glm::vec2(0, 0)); }
    void ClearBackpackSlots() override {
        for (auto& slot : playerSlots)
            if (slot) Engine::Destroy(slot->gameObject());
        // The list is emptied in the same call, so lookups stop finding the old slots no matter
        // when their objects really go.
        playerSlots.clear();
    }
    // Puts an empty slot where the old one was and returns the old slot itself, still alive, for
    // the caller to move about. The index belongs to the caller's list, which may be a copy, so
    // the window's own lists are matched by pointer and not by index. An index out of range
    // returns null and changes nothing.
    BaseBackPackSlot* ReplaceSlotWithEmptyAndGetCopy(Slots& slots, int index) override {
        if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
        BaseBackPackSlot* old = slots[static_cast<std::size_t>(index)];
        FakeSlot* empty = MakeSlot(old->transform()->parent(), "EmptySlot");
        empty->Initialize(nullptr, 0, old->ItemsGroup(), false, doubleClickDelay);
        // Taking over the old position keeps the grid complete without a new layout, so the source
        // place can still be hit by a drop.
        empty->transform()->SetPosition(old->transform()->position());
        slots[static_cast<std::size_t>(index)] = empty;
        Replace(playerSlots, old, empty);
        // The slot may stand in a list that the template does not know, so the derived window gets
        // its turn to swap the pointer there as well.
        ReplaceOther(old, empty);
        return old;
    }
    // The new slot is put in none of the window's lists, so layouts, lookups and clearing pass it
    // by, and whoever asked for it has to see to its end. A null item gives an empty slot with
    // amount 0.
    BaseBackPackSlot* CreateAndInitializeSlot(const ItemsGroup::ItemPtr& item, Engine::Transform* parent,
                                              Windows::ItemsGroup* group, bool, float delay) override {
        FakeSlot* slot = MakeSlot(parent, "SlotCopy");
        slot->Initialize(item, item ? item->Amount() : 0, group, false, delay);
        return slot;
    }
    void CreateAndPlayAnnouncerInFront(BaseBackPackSlot* slot, Engine::GameObject*, float) override {
        log.push_back("announce " + slot->ItemKey());
    }
    // Points at a member of the window, so it is valid as long as the window and must not be freed
    // by the receiver.
    Windows::DeleteItemsPopup* CreateDeleteItemsPopup() override { return &popup; }
    Windows::VipPutItemPopUp* CreateVipPutItemPopup() override { return &popup; }

    // The player's slot at an index and a drag of it to a world point.
    BaseBackPackSlot* PlayerSlot(int index) const { return BackpackSlots().at(static_cast<std::size_t>(index)); }

protected:
    // Leaves out references whose object is gone. With three entries and the middle one destroyed,
    // the result has two slots and the former third is found at index 1.
    static Slots Alive(const std::vector<Engine::Ref<BaseBackPackSlot>>& list) {
        Slots slots;
        for (const auto& slot : list)
            if (slot) slots.push_back(slot.Get());
        return slots;
    }
    // Does nothing when the old slot is not in the list, which lets the caller try one list after
    // the other without asking which side the slot is on.
    static void Replace(std::vector<Engine::Ref<BaseBackPackSlot>>& list, BaseBackPackSlot* old,
                        BaseBackPackSlot* now) {
        for (auto& slot : list)
            if (slot.Get() == old) slot = now;
    }
    // Empty here because this template has one slot list; a window with a second list overrides
    // it.
    virtual void ReplaceOther(BaseBackPackSlot*, BaseBackPackSlot*) {}

    // Call it after root is set. The rect's centre is given in world coordinates, and the slots
    // later become children of the content object and not of the viewport itself.
    Engine::UI::ScrollRect* MakeScroll(const char* name, glm::vec3 center) {
        Engine::GameObject* go = CreateUiObject(name, root);
        auto* rect = RectOf(go);
        rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, 400);
        rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Vertical, 300);
        rect->SetPosition(center);
        auto* scroll = go->AddComponent<Engine::UI::ScrollRect>();
        Engine::GameObject* content = CreateUiObject("Content", rect);
        scroll->content = RectOf(content);
        return scroll;
    }
    // Shared by both sides of the window. The slot is appended, so list order is creation order,
    // and that order decides its cell when Layout runs.
    FakeSlot* AddSlot(std::vector<Engine::Ref<BaseBackPackSlot>>& list, Engine::UI::ScrollRect* scroll,
                      const ItemsGroup::ItemPtr& item, Windows::ItemsGroup* group) {
        FakeSlot* slot = MakeSlot(scroll->content.Get());
        slot->Initialize(item, item ? item->Amount() : 0, group, false, doubleClickDelay);
        list.emplace_back(slot);
        return slot;
    }
    FakeSlot* AddPlayerSlot(const ItemsGroup::ItemPtr& item, Windows::ItemsGroup* group) {
        return AddSlot(playerSlots, player, item, group);
    }
    static void Layout(const std::vector<Engine::Ref<BaseBackPackSlot>>& list, glm::vec2 origin) {
        int i = 0;
        for (const auto& slot : list) {
            // A destroyed slot uses up no cell, so the live ones close ranks.
            if (!slot) continue;
            // Column is the remainder and row the whole quotient of the index by 4. Index 6 gives
            // column 2 and row 1, which is (200, -100) for the player and (800, -100) for the
            // chest with its origin at 600.
            slot->transform()->SetPosition(glm::vec3(origin.x + (i % 4) * 100.0f, origin.y - (i / 4) * 100.0f, 0));
            ++i;
        }
    }

    // This and the player's scroll are null until Build has run, so no slot can be made before it.
    Engine::UI::RectTransform* root = nullptr;
    Engine::UI::ScrollRect* player = nullptr;
    // References and not plain pointers, because slots can be destroyed during a move while they
    // are still listed.
    std::vector<Engine::Ref<BaseBackPackSlot>> playerSlots;
};

class FakeBackpackWindow : public FakeWindow<Windows::BackpackWindow> {
public:
    std::vector<Engine::Ref<Windows::EquippedSlot>> equipped;

    // Equipped slots of the types, in order, to the left of the grid.
    void AddEquippedSlots(const std::vector<Combat::EquipmentType>& types) {
        // Appends to what is there, so a second call continues the column instead of starting
        // over.
        for (Combat::EquipmentType type : types) {
            FakeSlot* slot = MakeSlot(root, "Equipped");
            slot->equipmentType = type;
            // The size is read before the slot is added: the first slot lies at y 0, the second at
            // -100. At x -300 the column is well outside the player's viewport, whose left edge is
            // at -50.
            slot->transform()->SetPosition(glm::vec3(-300, -100.0f * static_cast<float>(equipped.size()), 0));
            equipped.emplace_back(slot);
        }
    }
    std::vector<Windows::EquippedSlot*> ClothesEquippedSlots() const override {
        std::vector<Windows::EquippedSlot*> slots;
        for (const auto& slot : equipped)
            if (slot) slots.push_back(slot.Get());
        return slots;
    }
};

class FakeChestWindow : public FakeWindow<Windows::ChestLootWindow> {
public:
    Inventory::BackpackItemType filter = Inventory::BackpackItemType::None;
    int chestFakeSlots = 0;
    // The counter and the filter start as shown, so a test can tell that the controller switched
    // them off; the other flags start false for the opposite reason.
    bool vipGroup = false, counter = true, filterShown = true, putAllDisabled = false;
    bool canPutAny = false, canTakeAny = false, blocker = false;
    std::string chestName;
    // Null until the controller asks for the panel, which lets a test check that it was created at
    // all.
    std::unique_ptr<FakeVipPanel> panel;
    Engine::Ref<BaseBackPackSlot> swapSlot;

    // Build is not virtual and this one hides the template's, so it must be called on the concrete
    // window type, as MakeWindow does. The base part goes first because it sets the root that the
    // chest viewport hangs under.
    void Build() {
        FakeWindow<Windows::ChestLootWindow>::Build();
        // Spans x from 550 to 950, which leaves a gap of 200 to the player's viewport, so a point
        // cannot lie in both.
        chest = MakeScroll("ChestScroll", glm::vec3(750, -100, 0));
    }
    Slots ChestSlots() const override { return Alive(chestSlots); }
    Engine::UI::ScrollRect* ChestItemsScroll() const override { return chest; }
    void SetChestName(const std::string& name) override { chestName = name.empty() ? "LITTLE CHEST" : name; }
    void SetChestIcon(Engine::Sprite*) override {}
    void EnableCounter(bool isEnabled) override { counter = isEnabled; }
    void EnableFilter(bool isEnabled) override { filterShown = isEnabled; }
    void SetFilter(Inventory::BackpackItemType itemType) override {
        // Setting the current type again raises nothing, so a handler that sets the filter back to
        // the same value cannot start an endless round.
        if (itemType == filter) return;
        // Stored before the event is raised, so a handler that reads the window finds the new
        // type.
        filter = itemType;
        OnSortButtonClicked.Raise(itemType);
    }
    // Rebuilds the whole chest side at each call, so slot pointers taken before it must not be
    // used afterwards. The second item list is not looked at; what appears is decided by the shown
    // list alone.
    void CreateChestSlots(const Items& shown, const Items&, Windows::ItemsGroup* group, int maxSlots, int fakes, bool,
                          bool shouldCreateVipGroup) override {
        for (auto& slot : chestSlots)
            if (slot) Engine::Destroy(slot->gameObject());
        chestSlots.clear();
        for (int i = 0; i < maxSlots; ++i)
            AddSlot(chestSlots, chest, i < static_cast<int>(shown.size()) ? shown[i] : nullptr, group);
        chestFakeSlots = fakes;
        // Fake slots come after the real ones, so indexes 0 to maxSlots - 1 stay real.
        // ChestSlots() counts both kinds: 4 real and 2 fake make 6.
        for (int i = 0; i < fakes; ++i) AddSlot(chestSlots, chest, nullptr, group)->SetFakeSlot(true);
        vipGroup = shouldCreateVipGroup;
        Layout(chestSlots, glm::vec2(600, 0));
    }
    // A second call replaces the panel, and its recorded state starts again at "none".
    void CreateVipStoragePanel() override { panel = std::make_unique<FakeVipPanel>(); }
    Windows::VipStoragePanel* VipStoragePanelInstance() const override { return panel.get(); }
    void SetBlockButtonOnSelectedItem(bool isActive) override { blocker = isActive; }
    // Nothing in this class sets the flag back, so it tells that the call came at some time in the
    // window's life.
    void DisablePutAllButton() override { putAllDisabled = true; }
    void UpdatePutTakeAllButtons(bool put, bool take) override {
        canPutAny = put;
        canTakeAny = take;
    }
    void ShowSwapSettings(BaseBackPackSlot* slot) override { swapSlot = slot; }
    void HideCurrentSwapSettings() override { swapSlot = nullptr; }
    Engine::UI::RectTransform* PutButtonTutorialRect() const override { return nullptr; }

    // An index past the live slots throws std::out_of_range, which fails the test at that place.
    BaseBackPackSlot* ChestSlot(int index) const { return ChestSlots().at(static_cast<std::size_t>(index)); }

protected:
    // The template has already searched the player's list, so with this both sides are covered.
    void ReplaceOther(BaseBackPackSlot* old, BaseBackPackSlot* now) override { Replace(chestSlots, old, now); }

private:
    Engine::UI::ScrollRect* chest = nullptr;
    std::vector<Engine::Ref<BaseBackPackSlot>> chestSlots;
};

class BackpackWindowsTest : public PlayerStorageTest {
protected:
    // The base set-up comes first, and the container is published last, when its managers are
    // bound. Windows and their controllers are made by the tests after this.
    void SetUp() override {
        PlayerStorageTest::SetUp();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        Core::UpdateManager::Instance();
        Inventory::BackpackInteractionsRemoteSettings interactions;
        interactions.isNewBackpackInteractionsEnabled = true;
        interactions.doubleClickSlotSetting.doubleClickDelay = 0.3f;
        interactions.slideSlotSettings = {1.0f, 0.2f, 1.2f};
        SetBackpackInteractions(interactions);
        vip = std::make_unique<Vip::VipManager>(nullptr, nullptr);
        container = std::make_unique<Engine::DI::DiContainer>();
        // The container is given plain pointers to members of the fixture, so these must stay
        // alive as long as it may be asked for them.
        container->BindInstance<Offers::BundlesManager>(&bundles);
        container->BindInstance<Vip::VipManager>(vip.get());
        container->BindInstance<Offers::InBoxManager>(&inBox);
        Core::GameExtensions::SetContainer(container.get());
    }
    void TearDown() override {
        // The global pointer is cleared before the container is destroyed, so it never points at a
        // dead one.
        Core::GameExtensions::SetContainer(nullptr);
        container.reset();
        PlayerStorageTest::TearDown();
    }

    template <class W>
    W& MakeWindow(const char* name) {
        Engine::GameObject* go = CreateUiObject(name);
        auto* window = go->AddComponent<W>();
        // Runs on the concrete type W, so the chest window builds both of its viewports. No
        // controller is attached yet; the test creates it on the returned window.
        window->Build();
        return *window;
    }
    // The pockets are fetched now, but the bag containers come from functions that look them up at
    // each call, so a bag put on or taken off later is seen.
    static std::shared_ptr<Inventory::BackpackWindowControllerInfo> PlayerInfo() {
        return std::make_shared<Inventory::BackpackWindowControllerInfo>(
            Storage::PocketBackpack(),
            [] { return Storage::GetBackpacks({Inventory::BackpackType::BackpackContainer}); },
            [] { return Storage::GetBackpacks({Inventory::BackpackType::ExtraBag}); });
    }
    // The row is split at white space into tokens such as "wood:10", and an empty row gives an
    // empty chest. A token that the chest refuses fails the test by name without stopping it.
    LevelObjects::LootingObject& MakeChest(const std::string& row, int slots = 4) {
        auto* chest = Engine::GameObject::Create("chest")->AddComponent<LevelObjects::LootingObject>();
        chest->maxChestSlots = slots;
        std::istringstream in(row);
        std::string token;
        int notAdded = 0;
        Items added;
        while (in >> token) EXPECT_TRUE(chest->TryAddItem(Item(token), notAdded, added, "", false)) << token;
        // Registers the chest with Totals(), which would otherwise miss its pieces.
        chests.emplace_back(chest);
        return *chest;
    }
    static std::shared_ptr<Inventory::ChestLootWindowControllerInfo> ChestInfo(
        LevelObjects::LootingObject& chest, std::vector<Inventory::ItemActionType> disabled = {}) {
        // The chest's own record (the base storage marks itself), with the
        // actions the case disables.
        std::shared_ptr<Inventory::ChestLootWindowControllerInfo> info = chest.GetLootControllerInfo();
        // Replaces whatever list the record came with, so calling without the argument means that
        // no action is disabled.
        info->disabledInLootActions = std::move(disabled);
        return info;
    }

    // Every key's pieces over the player's containers, the equipment, the
    // chests made here and the saved inbox.
    std::map<std::string, int> Totals() const {
        // An ordered map, so two snapshots compare as a whole. Two wood in the pockets and four in
        // a chest give wood 6 both before and after a take.
        std::map<std::string, int> totals;
        const auto add = [&](const ItemPtr& item) {
            // Empty slots come as null entries and count for nothing.
            if (item) totals[NameOf(item->Key())] += item->Amount();
        };
        for (const ItemPtr& item : Storage::StackedBackpackItemsNonCached()) add(item);
        for (const ItemPtr& item : Combat::EquipmentDresser::GetAllEquippedItems()) add(item);
        // A chest whose object was destroyed, or whose entry was taken off the list, no longer
        // counts.
        for (const auto& chest : chests)
            if (chest)
                for (const ItemPtr& item : chest->GetItems()) add(item);
        // Read from the savings and not from the manager, so pieces sent to the inbox count once
        // they are recorded there.
        for (const Inventory::ItemData& entry : Persistence::SaveManager::StorageSavings().InboxSavedData().items)
            totals[NameOf(entry.itemKey)] += entry.itemAmount;
        return totals;
    }
    // Presses the slot at its centre, drags it to the world point and lets
    // go, through the window's and the slot's events.
    template <class W>
    static void Slide(Inventory::BaseBackpackWindowController& controller, W& window, BaseBackPackSlot* slot,
                      glm::vec3 to) {
        (void)controller;
        Engine::UI::PointerEventData press;
        const glm::vec3 at = slot->transform()->position();
        press.pressPosition = glm::vec2(at.x, at.y);
        press.position = press.pressPosition;
        // Starting the slide may replace or destroy the pressed slot, so it is held by a reference
        // that can be tested before the end of the drag.
        const Engine::Ref<BaseBackPackSlot> pressed(slot);
        window.OnStartSlide.Raise(slot, press);
        Inventory::ItemSlideController* slide = controller.SlideController();
        // Null when the controller refused to start a slide; the drag is then ended without
        // anything having been moved.
        BaseBackPackSlot* moving = slide != nullptr ? slide->SlidedVisualSlot() : nullptr;
        if (moving != nullptr) moving->transform()->SetPosition(to);
        // The pointer data still holds the press point. The target is carried by the position of
        // the visual slot alone.
        if (pressed) pressed->EndDrag(press);
    }
    // The actions a controller offers for the slot: "Take:1 Delete:0 ..."
    // (1: active), in the order of ItemActionType.
    static std::string ActionsOf(Inventory::IBackpackWindowController& controller, BaseBackPackSlot* slot) {
        std::string got;
        // The order written here is the order of the result, so changing it would break the
        // expected strings of the tests.
        for (Inventory::ItemActionType action :
             {Inventory::ItemActionType::Take, Inventory::ItemActionType::Put, Inventory::ItemActionType::Use,
              Inventory::ItemActionType::Equip, Inventory::ItemActionType::UnEquip, Inventory::ItemActionType::Split,
              Inventory::ItemActionType::Delete, Inventory::ItemActionType::Read}) {
            // Reset for each action, so an answer cannot carry over from the one before.
            bool active = false;
            // An action the controller does not offer is left out, while one offered but inactive
            // shows as ":0". The two cases stay distinct in the string.
            if (controller.CanProcessActionWithSlot(slot, action, active))
                got += std::string(got.empty() ? "" : " ") + std::string(Engine::EnumName(action)) + ":" +
                       (active ? "1" : "0");
        }
        return got;
    }
    // The first slot of the list holding the key's item.
    static BaseBackPackSlot* SlotOf(const Windows::IBackpackWindow::Slots& slots, const std::string& name) {
        for (BaseBackPackSlot* slot : slots)
            if (NameOf(slot->ItemKey()) == name) return slot;
        // Null when no slot holds the item, so check the result before use.
        return nullptr;
    }
    // A row without its trailing empty slots.
    static std::string Trim(std::string row) {
        while (row.size() >= 2 && row.ends_with(" _")) row.resize(row.size() - 2);
        // The loop stops at a single "_" for a row with nothing but empty slots, and that becomes
        // an empty string. Gaps in the middle stay: "wood:10 _ kit:3 _" gives "wood:10 _ kit:3".
        return row == "_" ? "" : row;
    }
    static std::string Pockets() { return Trim(Describe(*Storage::PocketBackpack())); }
    static std::string Row(const Items& items) { return Describe(items); }

    Offers::BundlesManager bundles;
    std::unique_ptr<Vip::VipManager> vip;
    Offers::InBoxManager inBox;  // the real inbox, over the test's storage savings
    // Declared after the managers it points at, so it also goes before them when the members are
    // destroyed in reverse order.
    std::unique_ptr<Engine::DI::DiContainer> container;
    // Looting objects created without MakeChest have to be added here by hand if their pieces are
    // to count in Totals().
    std::vector<Engine::Ref<LevelObjects::LootingObject>> chests;
};

}  // namespace Testing

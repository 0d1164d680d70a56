// shop_01 played in the window by the mouse alone, past the fight: a new
// player takes the bat, fights the zombies on the shop's east side, loots
// crate_1 by take-all in its chest window and opens the backpack window
// from the HUD's Bag button. Every press, drag and release is pushed on
// SDL's own event queue, as the mouse's would be, at the points where the
// camera and the UI draw what it aims at; the window turns them into the
// game's pointer. The game runs in this process on the level scenario's
// runner (its fixed step, seed and clock), so each run is the same, and the
// checks read the game's events (the transcript's observers, the SDK
// stand-in's events file) and the screenshots' pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/autoplay_reach.hpp"
#include "app/autoplay/autoplay_sight.hpp"
#include "app/game.hpp"
#include "app/level_scenario.hpp"
#include "app/level_scenario_crates.hpp"
#include "app/level_scenario_route.hpp"
#include "app/units_scenario_setup.hpp"
#include "fixtures/nuvokit_events.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/png_image.hpp"
#include "fixtures/temp_dir.hpp"
#include "frontend/window.hpp"
#include "level/presets/weapon_preset.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/device/screen.hpp"
#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/ui/rect_transform.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"
#include "windows/backpack/plain_backpack_window.hpp"

namespace Testing {
namespace {

// The mouse of the window, through SDL's queue: presses, drags and
// releases of the left button at screen points (pixels of the game's part
// from its lower left, as the pointer reports them). What is pushed before
// a frame reaches the game in the frame after the window next pumps its
// events.
class QueuedMouse {
public:
    explicit QueuedMouse(const Frontend::Window& window) : window_(window) {}

    // The floating stick: a press at its centre places it, and from the
    // next frame on the pointer is held a full deflection away along the
    // screen direction (x right, y up).
    void HoldStickAlong(glm::vec2 direction) {
        const glm::vec2 centre(static_cast<float>(Engine::Screen::width()) * 0.5f,
                               static_cast<float>(Engine::Screen::height()) * kStickHeight);
        if (!stickHeld_) {
            Push(SDL_MOUSEBUTTONDOWN, centre);
            stickHeld_ = true;
            return;
        }
        const float length = glm::length(direction);
        const glm::vec2 unit = length > 1e-4f ? direction / length : glm::vec2(0.0f);
        Push(SDL_MOUSEMOTION, centre + unit * static_cast<float>(Engine::Screen::width()) * kStickReach);
    }
    void ReleaseStick() {
        if (!stickHeld_) return;
        Push(SDL_MOUSEBUTTONUP, glm::vec2(static_cast<float>(Engine::Screen::width()) * 0.5f,
                                          static_cast<float>(Engine::Screen::height()) * kStickHeight));
        stickHeld_ = false;
    }
    void Press(glm::vec2 at) { Push(SDL_MOUSEBUTTONDOWN, at); }
    void Release(glm::vec2 at) { Push(SDL_MOUSEBUTTONUP, at); }

private:
    // Where the stick is pressed and how far it is dragged, in shares of
    // the screen's height and width: above the HUD's weapon strip.
    static constexpr float kStickHeight = 500.0f / 1920.0f;
    static constexpr float kStickReach = 150.0f / 1080.0f;

    void Push(Uint32 type, glm::vec2 at) {
        // The window's pixel (from its top left) whose centre the window
        // reports as `at`.
        const glm::ivec4 part = window_.viewport();
        const int x = part.x + static_cast<int>(std::floor(at.x));
        const int y = window_.drawableSize().y - 1 - part.y - static_cast<int>(std::floor(at.y));
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window_.id();
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = window_.id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        if (SDL_PushEvent(&e) != 1) ADD_FAILURE() << "SDL_PushEvent: " << SDL_GetError();
    }

    const Frontend::Window& window_;
    bool stickHeld_ = false;
};

using namespace Game::AutoplayReach;

// How long a window is left to settle before its screenshot.
constexpr int kSettleFrames = 30;

Level::WeaponPreset* Bat() { return Game::WithSaveKey<Level::WeaponPreset>("shop_01_bat"); }
LevelObjects::LootingObject* Crate1() { return Game::WithSaveKey<LevelObjects::LootingObject>("shop_01_crate_1"); }

// The rect the shown backpack window lays its slots out in.
Engine::UI::RectTransform* BackpackSlotsRect() {
    auto* window = Game::ShownWindow<Windows::PlainBackpackWindow>();
    if (window == nullptr) return nullptr;
    Engine::Transform* root = window->slotsRoot.Get() != nullptr ? window->slotsRoot.Get() : window->transform();
    return dynamic_cast<Engine::UI::RectTransform*>(root);
}

// A drawn rect in a screenshot's pixels: left, top, right, bottom.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

PixelBox PixelsOf(const Engine::UI::RectTransform& rect) {
    const std::array<glm::vec3, 4> corners = rect.GetWorldCorners();
    const int height = Engine::Screen::height();
    return {std::max(0, static_cast<int>(corners[0].x)), std::max(0, height - static_cast<int>(corners[2].y)),
            std::min(Engine::Screen::width(), static_cast<int>(corners[2].x)),
            std::min(height, height - static_cast<int>(corners[0].y))};
}

// The steps of the run, each through the mouse only, on the level
// scenario's route (its budgets and its "route: ... not reached" line).
class MouseRoute {
public:
    MouseRoute(Game::LevelRoute& route, QueuedMouse& mouse) : route_(route), mouse_(mouse) {}

    void Add() {
        route_.Add("the splash hides over shop_01", kSceneBudget, route_.UntilSplashHidden());
        route_.Add("the player stands at shop_01's bat", kWalkBudget,
                   WalkOnPath(
                       []() -> std::optional<glm::vec3> {
                           Level::WeaponPreset* bat = Bat();
                           if (bat == nullptr || !bat->gameObject()->activeInHierarchy()) return std::nullopt;
                           return bat->transform()->position();
                       },
                       kWeaponReach,
                       [] {
                           Level::WeaponPreset* bat = Bat();
                           return bat == nullptr || !bat->gameObject()->activeInHierarchy();
                       }));
        route_.Add("shop_01's bat is in the player's hand", kWalkBudget, StandUntilEquipped());
        route_.Add("the player stands on shop_01's east side", kWalkBudget,
                   WalkOnPath([] { return std::optional<glm::vec3>(kShopEastSide); }, kStandReach));
        route_.Add("the zombies the screen shows on shop_01's east side are dead", kFightBudget, FightInView());
        route_.Add("the player stands at crate_1", kWalkBudget,
                   WalkOnPath(
                       []() -> std::optional<glm::vec3> {
                           LevelObjects::LootingObject* crate = Crate1();
                           if (crate == nullptr) return std::nullopt;
                           return crate->transform()->position();
                       },
                       kCrateReach));
        route_.Add("crate_1's chest window shows", kWindowBudget, Stand(Game::ChestWindowShown));
        route_.Add("crate_1's stacks go into the backpack", kTapBudget,
                   TapOn(Game::TakeAllButton, Game::ChestTakenAll));
        route_.Add("crate_1's chest window hides", kTapBudget, TapOn(Game::ChestCloseButton, Game::ChestWindowHidden));
        route_.Add("the level settles behind the HUD", kTapBudget, Settle([this] { before_ = true; }));
        route_.Add("the backpack window shows", kTapBudget, TapOn(Game::HudBackpackButton, Game::BackpackWindowShown));
        route_.Add("the backpack window settles", kTapBudget, Settle([this] {
                       if (Engine::UI::RectTransform* slots = BackpackSlotsRect()) slots_ = PixelsOf(*slots);
                       after_ = true;
                   }));
        route_.Add("the backpack window hides", kTapBudget,
                   TapOn(Game::BackpackCloseButton, Game::BackpackWindowHidden));
    }

    // The screenshot the last step asked for, once (the level before the
    // Bag button's tap, the backpack window after it).
    bool TakeBefore() { return std::exchange(before_, false); }
    bool TakeAfter() { return std::exchange(after_, false); }
    const std::optional<PixelBox>& Slots() const { return slots_; }

private:
    using Goal = Game::LevelRoute::Goal;

    // The player walks by the stick along the navigation mesh's path to
    // what `target` gives until it stands within `reach`, or until `done`.
    Goal WalkOnPath(std::function<std::optional<glm::vec3>()> target, float reach, std::function<bool()> done = {}) {
        return [this, target = std::move(target), reach, done = std::move(done)](int) {
            Units::MainCharacter* player = Game::RoutePlayer();
            const std::optional<glm::vec3> to = target();
            if ((done && done()) || (player != nullptr && to && Game::FlatDistance(player->Position(), *to) <= reach)) {
                mouse_.ReleaseStick();
                return true;
            }
            if (player == nullptr || !to) {
                mouse_.ReleaseStick();
                return false;
            }
            mouse_.HoldStickAlong(Game::ScreenDirection(player->Position(), Game::NextCorner(player->Position(), *to)));
            return false;
        };
    }

    // The zombies the screen shows, nearest first: the player walks up to
    // each and stands while its weapon swings, until none lives in view.
    Goal FightInView() {
        return [this](int) {
            Units::MainCharacter* player = Game::RoutePlayer();
            Units::Enemy* zombie = player != nullptr ? Game::NearestZombieInView(player->Position()) : nullptr;
            if (player == nullptr || zombie == nullptr ||
                Game::FlatDistance(player->Position(), zombie->Position()) <= kFightReach) {
                mouse_.ReleaseStick();
                return player != nullptr && zombie == nullptr;
            }
            mouse_.HoldStickAlong(
                Game::ScreenDirection(player->Position(), Game::NextCorner(player->Position(), zombie->Position())));
            return false;
        };
    }

    // Standing beside the bat picks it up: the stand lasts until its
    // preset reports it equipped (or it is gone already).
    Goal StandUntilEquipped() {
        struct Watch {
            Engine::Subscription equipped;
            bool seen = false;
        };
        auto watch = std::make_shared<Watch>();
        return [this, watch](int frame) {
            mouse_.ReleaseStick();
            Level::WeaponPreset* bat = Bat();
            if (bat == nullptr || !bat->gameObject()->activeInHierarchy()) return true;
            if (frame == 0)
                watch->equipped =
                    bat->OnEquipped.Subscribe([seen = &watch->seen](Level::WeaponPreset*) { *seen = true; });
            if (!watch->seen) return false;
            watch->equipped.Reset();
            return true;
        };
    }

    Goal Stand(std::function<bool()> done) {
        return [this, done = std::move(done)](int) {
            mouse_.ReleaseStick();
            return done();
        };
    }

    // The player stands for kSettleFrames, then `then` runs.
    Goal Settle(std::function<void()> then) {
        return [this, then = std::move(then)](int frame) {
            mouse_.ReleaseStick();
            if (frame < kSettleFrames) return false;
            then();
            return true;
        };
    }

    // A press at the drawn centre of what `find` gives, once it gives
    // something, its release a frame later, then the wait for `done`.
    Goal TapOn(std::function<Engine::UI::RectTransform*()> find, std::function<bool()> done) {
        struct Tap {
            std::optional<glm::vec2> pressed;
            bool released = false;
        };
        auto tap = std::make_shared<Tap>();
        return [this, tap, find = std::move(find), done = std::move(done)](int) {
            mouse_.ReleaseStick();
            if (tap->released) return done();
            if (tap->pressed) {
                mouse_.Release(*tap->pressed);
                tap->released = true;
            } else if (Engine::UI::RectTransform* rect = find()) {
                tap->pressed = Game::DrawnCentre(*rect);
                mouse_.Press(*tap->pressed);
            }
            return false;
        };
    }

    Game::LevelRoute& route_;
    QueuedMouse& mouse_;
    bool before_ = false;
    bool after_ = false;
    std::optional<PixelBox> slots_;
};

// The transcript's lines that begin (after the frame) with `start`.
std::vector<std::string> LinesStarting(const std::string& transcript, const std::string& start) {
    std::vector<std::string> lines;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        const std::size_t text = line.find("] ");
        if (text != std::string::npos && line.compare(text + 2, start.size(), start) == 0)
            lines.push_back(line.substr(text + 2));
    }
    return lines;
}

// The stacks of a "key xN, key xN" list.
std::set<std::string> StacksOf(const std::string& list) {
    std::set<std::string> stacks;
    std::istringstream in(list);
    for (std::string stack; std::getline(in, stack, ',');) {
        const std::size_t first = stack.find_first_not_of(' ');
        if (first != std::string::npos) stacks.insert(stack.substr(first));
    }
    return stacks;
}

class ShopLootByMouseTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        Engine::DataDirectory::Set(data.path());
        // The store on the folder's file, as the game opens it.
        Engine::DevicePrefs::Close();
        Game::Prepare(ContentDir());
        Frontend::WindowOptions options;
        options.vsync = false;
        std::string error;
        window = Frontend::Window::Open(options, error);
        ASSERT_TRUE(window) << error;
    }
    void TearDown() override {
        window.reset();
        PlatformTest::TearDown();
        Engine::DataDirectory::Set({});
    }

    TempDir data;
    TempDir shots;
    std::unique_ptr<Frontend::Window> window;
};

TEST_F(ShopLootByMouseTest, AfterTheFightTheMouseLootsCrate1AndOpensTheBackpackWindow) {
    ASSERT_EQ(window->drawableSize(), glm::ivec2(540, 960)) << "one window pixel a screen pixel";
    QueuedMouse mouse(*window);
    std::unique_ptr<MouseRoute> steps;
    const std::string before = (shots / "before.png").string();
    const std::string after = (shots / "after.png").string();
    Game::LevelRun run;
    run.addRoute = [&](Game::LevelRoute& route) {
        steps = std::make_unique<MouseRoute>(route, mouse);
        steps->Add();
    };
    run.afterFrame = [&] {
        if (!window->PumpEvents()) return false;
        window->Present();
        std::string error;
        if (steps->TakeBefore()) {
            EXPECT_TRUE(window->SaveScreenshot(before, error)) << error;
        }
        if (steps->TakeAfter()) {
            EXPECT_TRUE(window->SaveScreenshot(after, error)) << error;
        }
        return true;
    };
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    Game::RunLevelRoute(1, out, run);
    std::fclose(out);
    const std::string transcript(text, size);
    std::free(text);
    ASSERT_EQ(run.missedGoal, "") << transcript;

    // The game's events: a zombie killed in the fight, crate_1's chest
    // window and its opening, its stacks in the pockets when it closes, the
    // backpack window shown and hidden after that, and the SDK's record of
    // the first opening.
    EXPECT_FALSE(LinesStarting(transcript, "enemy killed ").empty()) << transcript;
    const std::vector<std::string> windows = LinesStarting(transcript, "window ");
    const auto chest = std::find(windows.begin(), windows.end(), "window shown ChestLootWindow");
    ASSERT_NE(chest, windows.end()) << transcript;
    const auto backpack = std::find(chest, windows.end(), "window shown BackpackWindow");
    ASSERT_NE(backpack, windows.end()) << transcript;
    EXPECT_NE(std::find(backpack, windows.end(), "window hidden BackpackWindow"), windows.end()) << transcript;
    const std::string opened = "container shop_01_crate_1 opened, it holds ";
    const std::vector<std::string> openings = LinesStarting(transcript, opened);
    ASSERT_EQ(openings.size(), 1u) << transcript;
    const std::set<std::string> loot = StacksOf(openings.front().substr(opened.size()));
    EXPECT_FALSE(loot.count("empty")) << openings.front();
    const std::vector<std::string> closed = LinesStarting(transcript, "loot window of Crate1 closed, it holds ");
    ASSERT_EQ(closed.size(), 1u) << transcript;
    EXPECT_EQ(closed.front(), "loot window of Crate1 closed, it holds empty");
    const std::vector<std::string> pockets = LinesStarting(transcript, "  pockets: ");
    ASSERT_FALSE(pockets.empty()) << transcript;
    const std::set<std::string> held = StacksOf(pockets.back().substr(std::string("  pockets: ").size()));
    for (const std::string& stack : loot) EXPECT_TRUE(held.count(stack)) << stack << " in " << pockets.back();
    int chestOpened = 0;
    for (const nlohmann::json& event : ReadSdkEvents())
        if (event.contains("args") && event["args"].is_object() &&
            event["args"].value("eventName", std::string()) == "chest_opened") {
            ++chestOpened;
            EXPECT_NE(event["args"].value("param1Str", std::string()).find("shop_01_crate_1"), std::string::npos)
                << event;
        }
    EXPECT_EQ(chestOpened, 1);

    // The screenshots: the backpack window's slots, where the level showed
    // before the tap, are drawn over it, in more than one colour.
    ASSERT_TRUE(IsPng(before));
    ASSERT_TRUE(IsPng(after));
    Png level(before), shown(after);
    ASSERT_NE(level.surface, nullptr);
    ASSERT_NE(shown.surface, nullptr);
    ASSERT_EQ(shown.width(), 540);
    ASSERT_EQ(shown.height(), 960);
    EXPECT_FALSE(shown.OneColour());
    ASSERT_TRUE(steps->Slots().has_value());
    const PixelBox box = *steps->Slots();
    ASSERT_GT(box.right - box.left, 100);
    ASSERT_GT(box.bottom - box.top, 100);
    int samples = 0, changed = 0;
    std::set<int> colours;
    for (int y = box.top; y < box.bottom; y += 2)
        for (int x = box.left; x < box.right; x += 2, ++samples) {
            const Rgb a = level.At(x, y), b = shown.At(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
            colours.insert((b.r / 16) << 8 | (b.g / 16) << 4 | (b.b / 16));
        }
    EXPECT_GT(changed, samples / 10) << changed << " of " << samples << " pixels of the slots' part changed";
    EXPECT_GT(colours.size(), 1u) << "the slots' part is one flat colour";
}

}  // namespace
}  // namespace Testing

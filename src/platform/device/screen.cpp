#include "platform/device/screen.hpp"

#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct ScreenState {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

ScreenState& State() {
    static ScreenState state;
    static const bool registered = StaticReset::Register([] { state = ScreenState{}; });
    (void)registered;
    return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
    State().width = width < 1 ? 1 : width;
    State().height = height < 1 ? 1 : height;
}

}  // namespace Engine

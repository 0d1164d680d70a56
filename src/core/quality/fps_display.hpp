#pragma once
// FpsDisplay: the frame-rate readout's switch, saved as
// "is_need_show_fps_text" in the common switches (on by default; the
// developer menu toggles it). It keeps its colour and a smoothed frame time
// but draws nothing in this build.
#include <boost/describe/class.hpp>

#include "core/singleton/singleton.hpp"
#include "platform/util/color.hpp"

namespace Core {

class FpsDisplay : public FyrnCommon::Singleton::Singleton<FpsDisplay> {
public:
    Engine::Color color = Engine::Color::white();
    float deltaTime = 0;

    static bool IsNeedShowFps();
    static void SetIsNeedShowFps(bool value);

    void Update() override;

    BOOST_DESCRIBE_CLASS(FpsDisplay, (), (color), (), ())
};

}  // namespace Core

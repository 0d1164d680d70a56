#pragma once
// GlobalLightController: the scene's main light switch (a scene singleton).
// EnableGlobalLight switches mainLight on or off; the camera that renders
// unit models into the UI turns it off around its own rendering.
#include <boost/describe/class.hpp>

#include "core/singleton/singleton.hpp"
#include "platform/object/object.hpp"
#include "platform/render/light.hpp"

namespace Core {

class GlobalLightController : public FyrnCommon::Singleton::Singleton<GlobalLightController> {
public:
    Engine::Ref<Engine::Light> mainLight;

    void EnableGlobalLight(bool isEnabled);

    BOOST_DESCRIBE_CLASS(GlobalLightController, (), (mainLight), (), ())
};

}  // namespace Core

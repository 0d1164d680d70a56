#pragma once
// VersionText: shows "v" and the build version of the project settings
// when it first becomes active.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/text.hpp"

namespace UI {

class VersionText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> versionText;

    void Awake() override;

    BOOST_DESCRIBE_CLASS(VersionText, (), (versionText), (), ())
};

}  // namespace UI

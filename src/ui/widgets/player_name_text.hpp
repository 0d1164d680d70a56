#pragma once
// PlayerNameText: shows the player's name (Level::PlayerNameHandler) from
// its creation, and each new name until it is destroyed.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/text.hpp"

namespace UI {

class PlayerNameText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> text;

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(PlayerNameText, (), (text), (), ())

private:
    void Show(const std::string& name);

    Engine::Subscription nameChanged;
};

}  // namespace UI

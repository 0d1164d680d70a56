#pragma once
// The HUD components that the game window holds and exposes (the floating
// joystick is in windows/floating_joystick.hpp, the weapon holster view in
// windows/weapon_holster_view.hpp, the super-hit button in
// windows/hud/super_hit_button.hpp): the mission pointers panel and the
// heal-item button. MissionPointersPanel keeps the screen's width and height the
// game window gives it, and their halves as the screen centre (depth 0),
// for its edge pointers. Their behaviour belongs to the game windows,
// combat and units subsystems, which complete them; the UI framework only
// names them.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "platform/object/behaviour.hpp"
#include "windows/hud/super_hit_button.hpp"
#include "windows/weapon_holster_view.hpp"

namespace Windows {

class MissionPointersPanel : public Engine::Behaviour {
public:
    void SetWidthAndHeight(float width, float height) {
        screenWidth = width;
        screenHeight = height;
        screenCenter = glm::vec3(width / 2, height / 2, 0.0f);
    }
    float ScreenWidth() const { return screenWidth; }
    float ScreenHeight() const { return screenHeight; }
    const glm::vec3& ScreenCenter() const { return screenCenter; }

    BOOST_DESCRIBE_CLASS(MissionPointersPanel, (), (), (), ())

private:
    float screenWidth = 0;
    float screenHeight = 0;
    glm::vec3 screenCenter{0.0f};
};

class UseHealItemButton : public Engine::Behaviour {
public:
    BOOST_DESCRIBE_CLASS(UseHealItemButton, (), (), (), ())
};

}  // namespace Windows

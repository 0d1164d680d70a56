#pragma once
// ChangeSceneObjectsComponent: switches between two groups of scene
// objects (two looks of one element).
//
// ChangeObjects(useFirst) activates every first object and deactivates
// every second one when useFirst, the reverse otherwise, and marks the
// choice made. ChangeObjects() toggles: when the first object of the first
// group is active the second group shows, otherwise the first.
//
// When created: with shouldChangeOnButtonClick it takes the toolkit button
// of its object and toggles on each of its clicks; then, unless a choice
// was made already (by a component created before it on the same object),
// it shows the group that isFirstObject names.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Button;
}

namespace UI {

class ChangeSceneObjectsComponent : public Engine::Behaviour {
public:
    bool shouldChangeOnButtonClick = true;
    bool isFirstObject = true;
    std::vector<Engine::Ref<Engine::GameObject>> firstObjects;
    std::vector<Engine::Ref<Engine::GameObject>> secondObjects;

    void Awake() override;
    void OnDestroy() override;
    void ChangeObjects(bool useFirst);
    void ChangeObjects();
    bool IsImageSelected() const { return isImageSelected; }

    BOOST_DESCRIBE_CLASS(ChangeSceneObjectsComponent, (),
                         (shouldChangeOnButtonClick, isFirstObject, firstObjects, secondObjects), (), ())

private:
    void ToggleObjects() { ChangeObjects(); }

    Engine::Ref<Engine::UI::Button> button;
    bool isImageSelected = false;
};

}  // namespace UI

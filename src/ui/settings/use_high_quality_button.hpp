#pragma once
// UseHighQualityButton: the high-quality switch of the settings window. It
// shows the first look of its ChangeSceneObjectsComponent while the current
// quality settings record is High and the second otherwise, set when it is
// created and after each click; a click switches the quality level
// (QualityController::SetQualityLevel) to Low when the current level is
// High, else to High.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace UI {

class ChangeSceneObjectsComponent;
class CustomButton;

class UseHighQualityButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UseHighQualityButton, (), (), (), (changeSceneObjectsComponent, changeButton))

protected:
    Engine::Ref<ChangeSceneObjectsComponent> changeSceneObjectsComponent;
    Engine::Ref<CustomButton> changeButton;

private:
    void ChangeButton_OnClick(CustomButton* button);
    void UpdateView();
};

}  // namespace UI

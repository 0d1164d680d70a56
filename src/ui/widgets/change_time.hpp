#pragma once
// The developer's change-time tools, which shift the game clock
// (FyrnDateTime::SetTime / AddTime). They exist only in builds with the
// developer tools; elsewhere the components are registered but do nothing
// (content may still place them).
//
// ChangeTimeButton: each click makes a ChangeTimeScreen from its template
// (under the button's parent); every frame rootCurrentTime shows
// FyrnDateTime::Now in the invariant general form ("MM/dd/yyyy HH:mm:ss").
//
// ChangeTimeScreen: when enabled it follows its three buttons, fills the
// year, month, day and hour fields from FyrnDateTime::Now, takes the canvas
// scaler of its object (adding one that scales with the screen at
// 1920 x 1080 when there is none) and adapts it with TabletCanvasScaler;
// when disabled it stops following. Every frame fieldCurrentTime shows the
// clock as above. Close destroys the screen. Add time reads days, hours,
// minutes and seconds as integers (a field that does not parse counts as 0)
// and adds that span. Set time reads year, month, day and hour the same way
// and sets that date at minute 0, second 0; values that form no date (an
// empty month, a 31st of April) are rejected with one error line and the
// clock stays as it is.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/time/date_time.hpp"

namespace Engine::UI {
class InputField;
class Text;
}  // namespace Engine::UI

namespace UI {
class CustomButton;
}

namespace FyrnCommon::UI::ChangeTime {

class ChangeTimeScreen;

// The invariant general date and time text of a date-time.
std::string GeneralDateTimeText(const Engine::DateTime& dateTime);

class ChangeTimeButton : public Engine::Behaviour {
public:
    Engine::Ref<::UI::CustomButton> button;
    Engine::Ref<Engine::UI::Text> rootCurrentTime;
    Engine::Ref<ChangeTimeScreen> changeTimeScreenTemplate;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(ChangeTimeButton, (), (button, rootCurrentTime, changeTimeScreenTemplate), (), ())

private:
    void Button_OnClick(::UI::CustomButton* clicked);
};

class ChangeTimeScreen : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::InputField> addDaysInputField;
    Engine::Ref<Engine::UI::InputField> addHoursInputField;
    Engine::Ref<Engine::UI::InputField> addMinutesInputField;
    Engine::Ref<Engine::UI::InputField> addSecondsInputField;
    Engine::Ref<Engine::UI::InputField> setYearInputField;
    Engine::Ref<Engine::UI::InputField> setMonthInputField;
    Engine::Ref<Engine::UI::InputField> setDayInputField;
    Engine::Ref<Engine::UI::InputField> setHourInputField;
    Engine::Ref<::UI::CustomButton> addTimeButton;
    Engine::Ref<::UI::CustomButton> setTimeButton;
    Engine::Ref<::UI::CustomButton> closeButton;
    Engine::Ref<Engine::UI::Text> fieldCurrentTime;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The button handlers, also for code.
    void AddTime();
    bool SetTime();
    void Close();

    BOOST_DESCRIBE_CLASS(ChangeTimeScreen, (),
                         (addDaysInputField, addHoursInputField, addMinutesInputField, addSecondsInputField,
                          setYearInputField, setMonthInputField, setDayInputField, setHourInputField, addTimeButton,
                          setTimeButton, closeButton, fieldCurrentTime),
                         (), ())

private:
    void AddTimeButton_OnClick(::UI::CustomButton*) { AddTime(); }
    void SetTimeButton_OnClick(::UI::CustomButton*) { SetTime(); }
    void CloseButton_OnClick(::UI::CustomButton*) { Close(); }
};

}  // namespace FyrnCommon::UI::ChangeTime

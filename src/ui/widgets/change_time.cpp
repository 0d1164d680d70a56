/*
 * Lets a developer read and shift the game clock through a button and a form. The button creates
 * the screen, the screen fills its fields from the current time, and its handlers turn the field
 * texts back into a span or a date for FyrnDateTime. Both components read that one clock again
 * each frame, so a change shows in their time texts without any message between them.
 */
#include "ui/widgets/change_time.hpp"

#include "core/custom_types/fyrn_date_time.hpp"
#include "core/extensions/string_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time_span.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/format.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/model/tablet_canvas_scaler.hpp"

namespace FyrnCommon::UI::ChangeTime {
namespace {

using FyrnCommon::CustomTypes::FyrnDateTime;

#if HF_DEVELOPER_TOOLS
// The screens' helpers; a build without the developer tools shows nothing.

// A field's integer; 0 when it is absent or holds no integer.
int ReadInt(const Engine::Ref<Engine::UI::InputField>& field) {
    // The parser's return value decides, not the content of value, so whatever a failed parse
    // leaves there does not reach the caller.
    int value = 0;
    if (const Engine::UI::InputField* f = field.Get())
        if (FyrnCommon::Extensions::detail::TryParseInt(f->text(), value)) return value;
    return 0;
}

void WriteInt(const Engine::Ref<Engine::UI::InputField>& field, int value) {
    if (Engine::UI::InputField* f = field.Get()) f->SetText(std::to_string(value));
}

void ShowNow(const Engine::Ref<Engine::UI::Text>& text) {
    if (Engine::UI::Text* t = text.Get()) t->SetText(GeneralDateTimeText(FyrnDateTime::Now()));
}
#endif

}  // namespace

// Puts the month before the day and pads with zeros: month 3, day 5, year 2024 at 7:08:09 gives
// "03/05/2024 07:08:09".
std::string GeneralDateTimeText(const Engine::DateTime& dateTime) {
    return Engine::Format("{0:00}/{1:00}/{2:0000} {3:00}:{4:00}:{5:00}", dateTime.Month(), dateTime.Day(),
                          dateTime.Year(), dateTime.Hour(), dateTime.Minute(), dateTime.Second());
}

void ChangeTimeButton::Awake() {
#if HF_DEVELOPER_TOOLS
    if (::UI::CustomButton* b = button.Get()) b->OnClick.Add(this, &ChangeTimeButton::Button_OnClick);
#endif
}

void ChangeTimeButton::OnDestroy() {
    if (::UI::CustomButton* b = button.Get()) b->OnClick.Remove(this, &ChangeTimeButton::Button_OnClick);
}

void ChangeTimeButton::Update() {
#if HF_DEVELOPER_TOOLS
    ShowNow(rootCurrentTime);
#endif
}

void ChangeTimeButton::Button_OnClick(::UI::CustomButton* /*clicked*/) {
    // The new screen is not kept here; it ends itself through Close.
    if (ChangeTimeScreen* original = changeTimeScreenTemplate.Get())
        Engine::Instantiate(original->gameObject(), transform()->parent(), false);
}

void ChangeTimeScreen::OnEnable() {
#if HF_DEVELOPER_TOOLS
    // Handlers are added on each enable and removed in OnDisable. Without that pairing, a screen
    // switched off and on would run a handler twice for one click.
    if (::UI::CustomButton* b = addTimeButton.Get()) b->OnClick.Add(this, &ChangeTimeScreen::AddTimeButton_OnClick);
    if (::UI::CustomButton* b = setTimeButton.Get()) b->OnClick.Add(this, &ChangeTimeScreen::SetTimeButton_OnClick);
    if (::UI::CustomButton* b = closeButton.Get()) b->OnClick.Add(this, &ChangeTimeScreen::CloseButton_OnClick);
    // The clock is read once so that the four fields belong to the same moment; separate reads
    // around midnight could pair the old day with the new hour.
    const Engine::DateTime now = FyrnDateTime::Now();
    WriteInt(setYearInputField, now.Year());
    WriteInt(setMonthInputField, now.Month());
    WriteInt(setDayInputField, now.Day());
    WriteInt(setHourInputField, now.Hour());
    auto* scaler = gameObject()->GetComponent<Engine::UI::CanvasScaler>();
    // Only a scaler added here gets this mode and reference size; one already on the object keeps
    // its own settings up to the adaptation, which comes last to cover both cases.
    if (scaler == nullptr) {
        scaler = gameObject()->AddComponent<Engine::UI::CanvasScaler>();
        scaler->uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1920.0f, 1080.0f};
    }
    ::UI::TabletCanvasScaler(scaler).Initialize();
#endif
}

void ChangeTimeScreen::OnDisable() {
    if (::UI::CustomButton* b = addTimeButton.Get()) b->OnClick.Remove(this, &ChangeTimeScreen::AddTimeButton_OnClick);
    if (::UI::CustomButton* b = setTimeButton.Get()) b->OnClick.Remove(this, &ChangeTimeScreen::SetTimeButton_OnClick);
    if (::UI::CustomButton* b = closeButton.Get()) b->OnClick.Remove(this, &ChangeTimeScreen::CloseButton_OnClick);
}

void ChangeTimeScreen::Update() {
#if HF_DEVELOPER_TOOLS
    ShowNow(fieldCurrentTime);
#endif
}

void ChangeTimeScreen::AddTime() {
#if HF_DEVELOPER_TOOLS
    // The fields are not limited to their usual ranges: 90 minutes adds an hour and a half, and 1
    // day, 2 hours and 30 seconds with the minutes empty add 26 hours and 30 seconds.
    const Engine::TimeSpan span = Engine::TimeSpan::FromDays(ReadInt(addDaysInputField)) +
                                  Engine::TimeSpan::FromHours(ReadInt(addHoursInputField)) +
                                  Engine::TimeSpan::FromMinutes(ReadInt(addMinutesInputField)) +
                                  Engine::TimeSpan::FromSeconds(ReadInt(addSecondsInputField));
    FyrnDateTime::AddTime(span);
#endif
}

// The result tells calling code whether the clock was set; the button handler ignores it and
// leaves the report to the log line.
bool ChangeTimeScreen::SetTime() {
#if HF_DEVELOPER_TOOLS
    const int year = ReadInt(setYearInputField);
    const int month = ReadInt(setMonthInputField);
    const int day = ReadInt(setDayInputField);
    const int hour = ReadInt(setHourInputField);
    // The order matters: DaysInMonth is asked only once year and month are in range. An empty
    // year, month or day reads as 0 and fails, but an empty hour passes as midnight.
    const bool isDate = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                        day <= Engine::DateTime::DaysInMonth(year, month) && hour >= 0 && hour <= 23;
    if (!isDate) {
        FyrnApplication::Debug::CustomDebug::LogError(Engine::Format(
            "ChangeTimeScreen: {0}-{1}-{2} {3}:00 is no date; the clock is unchanged", year, month, day, hour));
        return false;
    }
    // Minutes are not kept: setting the prefilled values unchanged at 14:35 puts the clock at
    // 14:00.
    FyrnDateTime::SetTime(Engine::DateTime(year, month, day, hour, 0, 0, 0, Engine::DateTimeKind::Local));
    return true;
#else
    return false;
#endif
}

void ChangeTimeScreen::Close() { Engine::Destroy(gameObject()); }

}  // namespace FyrnCommon::UI::ChangeTime

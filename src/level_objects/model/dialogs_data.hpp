#pragma once
// DialogsData: the lines of a survivor's dialog object and their timing:
// the wait before the first line, the wait between lines, each line's
// speaker and bubble key, and an optional dialog zone of its own (radius
// and offset) in place of the object's.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "ui/model/vocabulary/bubble_text_key.hpp"

namespace LevelObjects {

enum class SpeakerType { None = 0, ConnectedCharacter = 1, MainCharacter = 2 };
BOOST_DESCRIBE_ENUM(SpeakerType, None, ConnectedCharacter, MainCharacter)

struct DialogConfig {
    SpeakerType speakerType = SpeakerType::ConnectedCharacter;
    UI::BubbleTextKey textKey;
};
BOOST_DESCRIBE_STRUCT(DialogConfig, (), (speakerType, textKey))

struct DialogsData {
    float firstDialogDelay = 0.5f;
    float dialogDelay = 2.0f;
    std::vector<DialogConfig> dialogConfigs;
    bool shouldOverrideDialogZone = false;
    float overridenDialogRadius = -1.0f;
    glm::vec3 overridenDialogZoneOffset{0.0f};
};
BOOST_DESCRIBE_STRUCT(DialogsData, (),
                      (firstDialogDelay, dialogDelay, dialogConfigs, shouldOverrideDialogZone, overridenDialogRadius,
                       overridenDialogZoneOffset))

}  // namespace LevelObjects

/*
 * Turns a trip's remaining seconds into label text, skipping the write when no label is set, and
 * reports whether the element is shown.
 */
#include "world_map/energy/run_progress_map_element.hpp"

#include "core/extensions/time_convert_extensions.hpp"
#include "platform/object/game_object.hpp"

namespace WorldMap {

using FyrnCommon::Extensions::TimeConvert;
using FyrnCommon::Extensions::TimeConvertExtensions;

// Reads the object's own flag, so an inactive parent doesn't make the element count as hidden
// here.
bool RunProgressMapElement::IsShowed() const { return gameObject()->activeSelf(); }

std::string RunProgressMapElement::ProgressText(float seconds) {
    return TimeConvertExtensions::ToTimeFormat(seconds, TimeConvert::Minutes | TimeConvert::Seconds, true, ' ',
                                               TimeConvert::Seconds);
}

void RunProgressMapElement::SetProgressText(float seconds) {
    if (progressText) progressText->SetText(ProgressText(seconds));
}

}  // namespace WorldMap

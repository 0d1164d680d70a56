/*
 * Builds the label once, in Awake, from the project settings' build version; without a text
 * component it does nothing.
 */
#include "ui/widgets/version_text.hpp"

#include <string>

#include "core/application/fyrn_common_project_settings.hpp"

namespace UI {

void VersionText::Awake() {
    if (!versionText) return;
    std::string text = "v";
    text += FYRNCommon::CommonSettings::FyrnCommonProjectSettings::BuildVersion();
    versionText->SetText(std::move(text));
}

}  // namespace UI

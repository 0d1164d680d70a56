#include "ui/widgets/version_text.hpp"

#include "core/application/fyrn_common_project_settings.hpp"

namespace UI {

void VersionText::Awake() {
    if (versionText) versionText->SetText("v" + FYRNCommon::CommonSettings::FyrnCommonProjectSettings::BuildVersion());
}

}  // namespace UI

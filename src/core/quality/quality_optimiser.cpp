/*
 * Ties a component's quality subscription to its lifetime and switches objects by level. Awake and
 * later level changes both end in AdjustSettings. A derived class that overrides Awake or
 * OnDestroy has to call these versions, or the subscription is not made or not taken back.
 */
#include "core/quality/quality_optimiser.hpp"

#include "core/quality/quality_settings_manager.hpp"

namespace FyrnCommon::QualitySettings::Core {

void QualityOptimiser::Awake() {
    QualitySettingsManager::SubscribeToQualityChange(this);
    AdjustSettings(QualitySettingsManager::GetCurrentQualityLevelType());
}

void QualityOptimiser::OnDestroy() { QualitySettingsManager::UnsubscribeToQualityChange(this); }

void ChangeObjectByQualityOptimiser::AdjustSettings(QualityLevelType type) {
    // Empty references are passed over; the others are switched off as well as on.
    for (const ObjectsInfo& info : objectsInfos)
        for (const Engine::Ref<Engine::GameObject>& object : info.objects)
            if (Engine::GameObject* go = object.Get()) go->SetActive(info.qualityLevelType == type);
}

}  // namespace FyrnCommon::QualitySettings::Core

#pragma once
// Components that depend on the quality level: IQualityOptimiser is told
// every change of level; QualityOptimiser, a scene component, subscribes
// when it is created (and at once adjusts itself to the current level) and
// unsubscribes when it is destroyed. ChangeObjectByQualityOptimiser shows
// each listed object exactly when its entry's level is the current one (an
// object listed twice ends in the state of its later entry).
#include <boost/describe/class.hpp>
#include <vector>

#include "core/quality/quality_level_type.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"

namespace FyrnCommon::QualitySettings::Core {

class IQualityOptimiser {
public:
    virtual ~IQualityOptimiser() = default;
    virtual void OnQualityLevelChanged(QualityLevelType type) = 0;
};

class QualityOptimiser : public Engine::Behaviour, public IQualityOptimiser {
public:
    void OnQualityLevelChanged(QualityLevelType type) override { AdjustSettings(type); }
    virtual void AdjustSettings(QualityLevelType type) = 0;
    void Awake() override;
    void OnDestroy() override;
};

struct ObjectsInfo {
    QualityLevelType qualityLevelType = QualityLevelType::None;
    std::vector<Engine::Ref<Engine::GameObject>> objects;
};
BOOST_DESCRIBE_STRUCT(ObjectsInfo, (), (qualityLevelType, objects))

class ChangeObjectByQualityOptimiser : public QualityOptimiser {
public:
    std::vector<ObjectsInfo> objectsInfos;

    void AdjustSettings(QualityLevelType type) override;

    BOOST_DESCRIBE_CLASS(ChangeObjectByQualityOptimiser, (), (objectsInfos), (), ())
};

}  // namespace FyrnCommon::QualitySettings::Core

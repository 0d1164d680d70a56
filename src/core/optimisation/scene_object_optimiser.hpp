#pragma once
// SceneObjectOptimiser: per object template, a list of recorded placements.
// DoOptimisation makes a fresh copy of the template for every placement,
// under its recorded parent with its local position, rotation and scale,
// and records the copy as the placement's object; DestroyGarbage destroys
// every recorded object at once. SceneObjectOptimiserTarget marks a placed
// object that may be recorded. The components do nothing by themselves.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/optimisation/level_size_optimiser.hpp"
#include "core/optimisation/transform_info.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Optimisation {

struct SceneObjectOptimiserObjectInfo : OptimiserInfo {
    Engine::Ref<Engine::GameObject> originalObject;
    TransformInfo transformInfo;
};
BOOST_DESCRIBE_STRUCT(SceneObjectOptimiserObjectInfo, (), (originalObject, transformInfo))

struct SceneObjectOptimiserInfo {
    Engine::Ref<Engine::GameObject> objectTemplate;
    std::vector<SceneObjectOptimiserObjectInfo> transformInfos;
};
BOOST_DESCRIBE_STRUCT(SceneObjectOptimiserInfo, (), (objectTemplate, transformInfos))

class SceneObjectOptimiser : public LevelSizeOptimiser {
public:
    std::vector<SceneObjectOptimiserInfo> infos;

    void DoOptimisation() override;
    void DestroyGarbage();

    BOOST_DESCRIBE_CLASS(SceneObjectOptimiser, (), (infos), (), ())
};

class SceneObjectOptimiserTarget : public OptimiserTarget<SceneObjectOptimiserObjectInfo> {
public:
    SceneObjectOptimiserObjectInfo GetInfo() const override;

    BOOST_DESCRIBE_CLASS(SceneObjectOptimiserTarget, (), (), (), ())
};

}  // namespace Optimisation

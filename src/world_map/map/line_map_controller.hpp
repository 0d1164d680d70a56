#pragma once
// The animated line between two map locations, with a pointer that travels
// along it (the energy run and the horde display use them).
//
// LineMap (a line template): Initialize fades it in, each colour animation
// setting its material property to fromColor and tweening it to toColor
// over its duration with its curve (linked to the line); Dispose(callback)
// fades it out the other way and then calls back; SetPositions gives every
// line renderer the same points.
//
// LineMapController (a scene component): CreateLine places a line from the
// template between the source holder (FindHolder of the source location, the
// map model's home holder when there is none) and the destination holder,
// each end raised by pointsOffset, fades it in and keeps it. SetPointerProgress
// puts a pointer (the default one when none is given) on the segment at
// from + clamp(progress, 0, 1) x (to - from), itself clamped to 0..1,
// turned first to look along the segment when asked. DestroyLine fades out
// one of its own lines and destroys it at the end; when the controller is
// destroyed it destroys its lines, the newest first.
#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/line_renderer.hpp"
#include "world_map/model/material_color_info.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

class LevelMapElementHolder;

class LineMap : public Engine::Behaviour {
public:
    std::vector<MaterialColorInfo> materialColorAnimations;
    std::vector<Engine::Ref<Engine::LineRenderer>> lineRenderers;

    void Initialize();
    void Dispose(std::function<void()> callback);
    void SetPositions(const std::vector<glm::vec3>& positions);

    BOOST_DESCRIBE_CLASS(LineMap, (), (materialColorAnimations, lineRenderers), (), ())

private:
    void Animate(bool isFadeIn, std::function<void()> callback);
};

class LineMapController : public Engine::Behaviour {
public:
    Engine::Ref<LineMap> mapLineTemplate;
    Engine::Ref<Engine::Transform> pointer;
    glm::vec3 pointsOffset{0.0f};
    float from = 0;
    float to = 1;

    LineMap* CreateLine(LocationType sourceLocation, LocationType destinationLocation);
    void SetPointerRotation(Engine::Transform* pointerTransform);
    void SetPointerProgress(float progress, Engine::Transform* pointerTransform, bool isRotate);
    void DestroyLine(LineMap* line);
    Engine::Transform* Pointer() const { return pointer.Get(); }
    std::size_t LinesCount() const { return lines.size(); }

    BOOST_DESCRIBE_CLASS(LineMapController, (), (mapLineTemplate, pointer, pointsOffset, from, to), (), ())

protected:
    void OnDestroy() override;

private:
    Engine::Ref<LevelMapElementHolder> sourceHolder;
    Engine::Ref<LevelMapElementHolder> destinationHolder;
    std::vector<Engine::Ref<LineMap>> lines;
};

}  // namespace WorldMap

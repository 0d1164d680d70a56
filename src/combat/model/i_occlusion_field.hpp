#pragma once
// IOcclusionField: the level's camera field as combat sees it. Objects that
// act only while the camera sees them (the overlap damage zones) register
// with it while they are enabled; the field then sets their IsOccluded and
// calls their EnterOcclusion and ExitOcclusion. Initialize fits the field to
// the camera's view as it stands now; the game camera calls it at the end of
// each change of camera. The level's field
// implements it; start-up installs the source that finds it
// (Game::ConnectServices), tests install their own. Current is none while no
// source is installed or no field exists: registering then does nothing.
#include <functional>

namespace Level {
class IOcclusionObject;
}

namespace Combat {

class IOcclusionField {
public:
    virtual ~IOcclusionField() = default;
    // Adds the object (once; a second registration does nothing).
    virtual void RegisterObject(Level::IOcclusionObject* occlusionObject) = 0;
    // Removes it; an object not registered is ignored.
    virtual void UnregisterObject(Level::IOcclusionObject* occlusionObject) = 0;
    // Fits the field to the camera's current view.
    virtual void Initialize() = 0;

    static IOcclusionField* Current();
    static void SetSource(std::function<IOcclusionField*()> source);
};

}  // namespace Combat

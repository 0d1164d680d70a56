#pragma once
// IAiSceneEvent: a scene event that an AI routine raises (the level's
// scripted events implement it). The routine holds it as a scene component
// and calls Invoke when its state runs.

namespace Behaviour {

class IAiSceneEvent {
public:
    virtual ~IAiSceneEvent() = default;
    virtual void Invoke() = 0;
};

}  // namespace Behaviour

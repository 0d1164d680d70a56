#pragma once
// Zone: a level hazard made of components on the object model (a trap, a
// burning patch, a contraption that watches the player). It keeps the
// units near it and a state: None until the first unit comes, Combat while
// any is near, Idle once the last one left. Its components follow it
// through its three events.
//
// Lifecycle: at creation the model sorts its components (ascending
// priority) and the zone joins the update loop; on its first frame (Start)
// it initialises every component in that order and then calls Execute on
// each; every frame of the loop (paused while the loop is locked) it calls
// CustomUpdate on each; at destruction it calls Dispose on each and leaves
// the loop.
//
// AddNearestObject appends a unit not listed, raises
// OnNewNearestObject(unit) and sets Combat (the state event is raised on
// every new unit). RemoveNearestObject of a listed unit raises, once the
// list is empty, OnNewNearestObject(none) and then sets Idle; removing one
// of several raises nothing. SetState raises OnZoneStateChanged even when
// the state stays; SetAction only raises OnZoneActionChanged.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/object_model/model.hpp"
#include "core/update/update_interfaces.hpp"
#include "level_objects/model/zone_types.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseObject;
}

namespace LevelObjects {

class Zone;

// A part of a zone: it stores its zone at initialisation and hears the
// zone's Execute, per-frame update and Dispose, all empty here.
class ZoneComponent : public ObjectModel::Component<Zone> {
public:
    virtual void CustomUpdate(float deltaTime) { (void)deltaTime; }
    virtual void Execute() {}
    void Dispose() override {}

    BOOST_DESCRIBE_CLASS(ZoneComponent, (), (), (), ())
};

class Zone : public ObjectModel::Model<Zone, ZoneComponent>, public Core::IUpdate {
    using ModelBase = ObjectModel::Model<Zone, ZoneComponent>;

public:
    Engine::Event<Units::BaseObject*> OnNewNearestObject;
    Engine::Event<ZoneState> OnZoneStateChanged;
    Engine::Event<ZoneAction> OnZoneActionChanged;

    ~Zone() override;

    const std::vector<Engine::Ref<Units::BaseObject>>& NearestObjects() const { return nearestObjects; }
    bool IsAnyUnitNear() const { return !nearestObjects.empty(); }
    ZoneState CurrentState() const { return currentState; }

    void AddNearestObject(Units::BaseObject* unit);
    void RemoveNearestObject(Units::BaseObject* unit);
    void SetState(ZoneState state);
    void SetAction(ZoneAction action);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    BOOST_DESCRIBE_CLASS(Zone, (ModelBase), (), (), ())

private:
    void Leave();

    std::vector<Engine::Ref<Units::BaseObject>> nearestObjects;
    ZoneState currentState = ZoneState::None;
    bool registered = false;
    bool initialized = false;
};

}  // namespace LevelObjects

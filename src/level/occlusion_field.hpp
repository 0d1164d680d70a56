#pragma once
// OcclusionField: the level's camera field, a box that follows the main
// camera over the ground. Each frame it tests the registered objects'
// bounds (their transform's position +- HalfBoundSize) against the box:
// an object that starts to overlap gets IsOccluded true and EnterOcclusion,
// one that stops gets IsOccluded false and ExitOcclusion. The box's centre
// is the main camera's position moved to groundHeight, plus offset; without
// a main camera the box stays where it was last. Initialize places the box
// at the camera at once, before the next frame's test; the field does so
// whenever a change of the game camera ends (from its Awake to its
// OnDestroy).
//
// Objects register and unregister at any time, also from inside the calls
// of a frame's test: a new object waits for the next frame, a removed one
// is not called any more. An object unregisters before it is destroyed.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "core/singleton/singleton.hpp"

namespace Level {

class IOcclusionObject;

class OcclusionField : public FyrnCommon::Singleton::Singleton<OcclusionField> {
public:
    glm::vec3 halfSize{20.0f, 10.0f, 20.0f};
    glm::vec3 offset{0.0f};
    float groundHeight = 0.0f;

    // The field of the scene, or none (never made on demand).
    static OcclusionField* Current() { return IsInstanceExist() ? Instance() : nullptr; }

    void RegisterObject(IOcclusionObject* occlusionObject);
    void UnregisterObject(IOcclusionObject* occlusionObject);
    void Initialize();
    bool IsRegistered(const IOcclusionObject* occlusionObject) const;
    // The number of objects registered now.
    int RegisteredCount() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // The test of one frame, with the box where it stands now.
    void TestObjects();
    glm::vec3 Center() const { return center; }

    BOOST_DESCRIBE_CLASS(OcclusionField, (), (halfSize, offset, groundHeight), (), ())

private:
    std::vector<IOcclusionObject*> objects;
    glm::vec3 center{0.0f};
    bool isTesting = false;
    bool hasHoles = false;
};

}  // namespace Level

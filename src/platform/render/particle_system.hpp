#pragma once
// ParticleSystem: a particle emitter kept headless: whether it plays, is
// paused or emits, its modules' settings, and its live particles (where
// each is, how it moves, how old it is), which the window front end draws.
//
// The particle model: while the system plays and emits, it emits
// emission.rateOverTimeMultiplier particles per second of game time and
// emission.rateOverDistanceMultiplier per world unit its object moves
// (fractions carry over); Emit(n) adds n at once. Every particle lives
// main.startLifetime seconds. At most main.maxParticles live at a time:
// emission beyond that is dropped, and lowering the cap drops the oldest.
// A system emits for main.duration seconds per cycle: a looping system
// starts the next cycle, another one stops emitting and, once its last
// particle died, stops playing. Time runs while the object is active
// (Update) and the system is not paused; paused particles neither age nor
// emit.
//
// Where a particle starts and how it moves: shape places it in the
// emitter's space (a sphere or hemisphere of shape.radius, moving out from
// the centre; a cone of shape.radius at its base and shape.angle degrees,
// moving within the angle around +z; a box of shape.scale, moving along
// +z), moved by shape.position; without the shape module every particle
// starts at the emitter's centre moving along +z. It starts at
// main.startSpeed along that direction, falls with main.gravityModifier
// times the physics gravity (a negative modifier makes it rise), and is
// main.startSize units wide in main.startColor. With main.simulationSpace
// Local the particles move with the emitter's object; with World they stay
// where they were emitted. The places and directions come from the
// system's own random sequence (main.randomSeed), never the game's shared
// one, so drawing particles changes no other draw.
//
// Play, Stop, Pause and Clear act on the system and, withChildren, on
// every particle system below its object (active or not, depth first).
// Play starts a stopped system at the start of its cycle and resumes a
// paused one; a playing one goes on. Stop ends the emission: its particles
// live out (StopEmitting) or vanish at once (StopEmittingAndClear). Pause
// holds everything; isPlaying is false while paused. The object becoming
// active starts a system whose main.playOnAwake is set; becoming inactive
// stops it and clears its particles.
//
// collision.planes are the transforms particles collide with (headless
// only kept). Content names the modules as records:
//   "fields": {"main": {"loop": false, "duration": 1, "startLifetime": 0.5,
//              "maxParticles": 20, "playOnAwake": false, "startSize": 0.3},
//              "emission": {"rateOverTimeMultiplier": 30},
//              "shape": {"shapeType": "Box", "scale": [3, 0.1, 3]}}
// Controlling and simulating systems allocates nothing once a system has
// held its most particles.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/util/color.hpp"

namespace Engine {

class Transform;

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
BOOST_DESCRIBE_ENUM(ParticleSystemStopBehavior, StopEmittingAndClear, StopEmitting)

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
BOOST_DESCRIBE_ENUM(ParticleSystemSimulationSpace, Local, World)

enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 2, Cone = 4, Box = 5 };
BOOST_DESCRIBE_ENUM(ParticleSystemShapeType, Sphere, Hemisphere, Cone, Box)

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        // A constant start colour.
        Color startColor = Color::white();
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
        int randomSeed = 1;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;  // degrees, of a cone
        glm::vec3 scale{1.0f};
        glm::vec3 position{0.0f};
    };
    // One live particle, in world space.
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float startLifetime = 0;
        float remainingLifetime = 0;
        float startSize = 0;
        Color startColor;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTimeMultiplier = 10.0f;
        float rateOverDistanceMultiplier = 0.0f;
    };
    struct CollisionModule {
        bool enabled = false;
        std::vector<Ref<Transform>> planes;

        // Adds a plane that is not among the planes yet.
        void AddPlane(Transform* plane);
        void RemovePlane(int index);
        Transform* GetPlane(int index) const;
        int planeCount() const { return static_cast<int>(planes.size()); }
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    CollisionModule collision;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles at once (up to the cap), playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && count_ == 0; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return count_; }
    // Writes the live particles, oldest first, into `out` (up to `size`);
    // answers how many it wrote.
    int GetParticles(Particle* out, int size) const;
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }
    // Whether it emits or has live particles (with its children).
    bool IsAlive(bool withChildren = true) const;

    // Advances by `deltaTime` seconds (the frame does it with the frame's
    // game time).
    void Simulate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (), (main, emission, shape, collision), (), ())

private:
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior stopBehavior);
    void PauseSelf();
    void ClearSelf();
    void Add(int count);
    void DropOldest(int count);
    void FitCap();
    // A uniform draw in [0, 1) from the system's own sequence.
    float Next();
    // Where a new particle starts and how it moves, in the emitter's space.
    void Place(glm::vec3& position, glm::vec3& direction);
    // Moves the live particles by their velocities over deltaTime, the
    // velocities changed by the gravity share first.
    void Move(float deltaTime);

    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    double clock_ = 0;  // seconds of this system's own time
    float rateCarry_ = 0;
    float distanceCarry_ = 0;
    glm::vec3 lastPosition_{0.0f};
    // The live particles, oldest first, in a ring; positions and velocities
    // in the simulation space.
    struct Live {
        glm::vec3 position;
        glm::vec3 velocity;
        double death;
        float lifetime;
        float size;
        Color color;
    };
    std::vector<Live> particles_;
    std::uint32_t random_ = 0;
    bool seeded_ = false;
    int head_ = 0;
    int count_ = 0;
};

BOOST_DESCRIBE_STRUCT(ParticleSystem::MainModule, (),
                      (duration, loop, startLifetime, startColor, startSpeed, startSize, gravityModifier,
                       simulationSpace, maxParticles, playOnAwake, randomSeed))
BOOST_DESCRIBE_STRUCT(ParticleSystem::EmissionModule, (), (enabled, rateOverTimeMultiplier, rateOverDistanceMultiplier))
BOOST_DESCRIBE_STRUCT(ParticleSystem::ShapeModule, (), (enabled, shapeType, radius, angle, scale, position))
BOOST_DESCRIBE_STRUCT(ParticleSystem::CollisionModule, (), (enabled, planes))

}  // namespace Engine

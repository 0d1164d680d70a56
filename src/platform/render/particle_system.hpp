#pragma once
// ParticleSystem: a particle emitter's state, kept headless: whether it
// plays, is paused or emits, its modules' settings, and a simple count of
// live particles, so that code can tell particles that live out from
// particles that vanish. Nothing is drawn.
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
//              "maxParticles": 20, "playOnAwake": false},
//              "emission": {"rateOverTimeMultiplier": 30}}
// Controlling systems allocates nothing once a system has held its most
// particles.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/util/color.hpp"

namespace Engine {

class Transform;

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
BOOST_DESCRIBE_ENUM(ParticleSystemStopBehavior, StopEmittingAndClear, StopEmitting)

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        // A constant start colour.
        Color startColor = Color::white();
        int maxParticles = 1000;
        bool playOnAwake = true;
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

    BOOST_DESCRIBE_CLASS(ParticleSystem, (), (main, emission, collision), (), ())

private:
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior stopBehavior);
    void PauseSelf();
    void ClearSelf();
    void Add(int count);
    void DropOldest(int count);
    void FitCap();

    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    double clock_ = 0;  // seconds of this system's own time
    float rateCarry_ = 0;
    float distanceCarry_ = 0;
    glm::vec3 lastPosition_{0.0f};
    // The death times of the live particles, oldest first, in a ring.
    std::vector<double> deaths_;
    int head_ = 0;
    int count_ = 0;
};

BOOST_DESCRIBE_STRUCT(ParticleSystem::MainModule, (),
                      (duration, loop, startLifetime, startColor, maxParticles, playOnAwake))
BOOST_DESCRIBE_STRUCT(ParticleSystem::EmissionModule, (), (enabled, rateOverTimeMultiplier, rateOverDistanceMultiplier))
BOOST_DESCRIBE_STRUCT(ParticleSystem::CollisionModule, (), (enabled, planes))

}  // namespace Engine

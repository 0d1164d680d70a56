/*
 * Runs particle emitters on a fixed-capacity ring buffer: head_ is the oldest particle and count_
 * the number alive. Update feeds the frame's time to Simulate, which fits the ring to the cap,
 * removes expired particles, moves the rest and then emits through Add, which asks Place for each
 * start. The public controls walk the object tree and apply a private ...Self method to each
 * system. FitCap has to run before Add, because Add never grows the ring.
 */
#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/physics.hpp"
#include "platform/time/time.hpp"

namespace Engine {
namespace {

// f(system) for the system and, withChildren, every particle system below
// its object, depth first; allocates nothing.
template <class F>
void VisitTree(const GameObject& object, F& f) {
    for (const auto& component : object.Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) f(*system);
    for (const auto& child : object.Children()) VisitTree(*child, f);
}

// Without children only self is visited; with them the walk starts at its object, so other
// particle systems on that same object are reached too.
template <class F>
void ForSystems(ParticleSystem& self, bool withChildren, F f) {
    if (!withChildren) {
        f(self);
        return;
    }
    VisitTree(*self.gameObject(), f);
}

}  // namespace

void ParticleSystem::CollisionModule::AddPlane(Transform* plane) {
    if (plane == nullptr) return;
    for (const Ref<Transform>& p : planes)
        if (p.Get() == plane) return;
    planes.emplace_back(plane);
}

// Later planes move down by one index; an index out of range changes nothing.
void ParticleSystem::CollisionModule::RemovePlane(int index) {
    if (index < 0 || index >= planeCount()) return;
    planes.erase(planes.begin() + index);
}

Transform* ParticleSystem::CollisionModule::GetPlane(int index) const {
    if (index < 0 || index >= planeCount()) return nullptr;
    return planes[static_cast<std::size_t>(index)].Get();
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForSystems(*this, withChildren, [stopBehavior](ParticleSystem& s) { s.StopSelf(stopBehavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& s) { s.PauseSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& s) { s.ClearSelf(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    ForSystems(const_cast<ParticleSystem&>(*this), withChildren,
               [&](ParticleSystem& s) { alive = alive || s.isEmitting() || s.count_ > 0; });
    return alive;
}

// Resuming a system paused while playing keeps its cycle and carries. One paused after its
// emission had been stopped, with particles still alive, is not playing, so it goes on to begin a
// new cycle.
void ParticleSystem::PlaySelf() {
    if (paused_) {
        paused_ = false;
        if (playing_) return;
    }
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    distanceCarry_ = 0;
    // Movement made before the start must not count as distance travelled, or the first step would
    // emit particles for it.
    lastPosition_ = transform()->position();
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ClearSelf();
}

// A stopped system without particles has nothing to hold and stays unpaused.
void ParticleSystem::PauseSelf() {
    if (playing_ || count_ > 0) paused_ = true;
}

// Only the indices are reset; the ring keeps its storage for the next particles.
void ParticleSystem::ClearSelf() {
    head_ = 0;
    count_ = 0;
}

float ParticleSystem::Next() {
    if (!seeded_) {
        seeded_ = true;
        // Seeding waits for the first draw, so a randomSeed set before then counts and a later
        // change does not. The product wraps modulo 2^32, and a result of 0 is replaced because
        // xorshift would stay at 0 forever.
        random_ = static_cast<std::uint32_t>(main.randomSeed) * 2654435761u + 0x9E3779B9u;
        if (random_ == 0) random_ = 1;
    }
    // xorshift32: cheap, and the system's own.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and 1 is
    // never returned.
    return static_cast<float>(random_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Place(glm::vec3& position, glm::vec3& direction) {
    position = glm::vec3(0.0f);
    direction = glm::vec3(0.0f, 0.0f, 1.0f);
    if (!shape.enabled) return;
    switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            // A uniform z with a uniform angle around it spreads directions evenly over the
            // sphere, without crowding at the poles.
            const float z = 2.0f * Next() - 1.0f, around = glm::two_pi<float>() * Next();
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = glm::vec3(ring * std::cos(around), ring * std::sin(around), z);
            if (shape.shapeType == ParticleSystemShapeType::Hemisphere) direction.z = std::abs(direction.z);
            // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, and
            // that inner ball holds an eighth of the volume.
            position = direction * (shape.radius * std::cbrt(Next()));
            break;
        }
        case ParticleSystemShapeType::Cone: {
            // The square root does the same for the disc: a draw of 0.25 lands at half the radius,
            // which encloses a quarter of the area.
            const float around = glm::two_pi<float>() * Next(), out = std::sqrt(Next());
            const glm::vec2 at(std::cos(around) * out, std::sin(around) * out);
            position = glm::vec3(at * shape.radius, 0.0f);
            // A particle at the centre goes straight along +z and one at the rim leans by the full
            // angle. The clamp to 89 degrees keeps the tangent finite.
            const float spread = std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.0f)));
            direction = glm::normalize(glm::vec3(at * spread, 1.0f));
            break;
        }
        case ParticleSystemShapeType::Box:
            position = (glm::vec3(Next(), Next(), Next()) - 0.5f) * shape.scale;
            break;
    }
    position += shape.position;
}

int ParticleSystem::GetParticles(Particle* out, int size) const {
    const int n = std::min(count_, std::max(size, 0));
    const int ring = static_cast<int>(particles_.size());
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Transform* t = transform();
    for (int i = 0; i < n; ++i) {
        const Live& p = particles_[static_cast<std::size_t>((head_ + i) % ring)];
        Particle& q = out[i];
        q.position = local ? t->TransformPoint(p.position) : p.position;
        q.velocity = local ? t->TransformVector(p.velocity) : p.velocity;
        q.startLifetime = p.lifetime;
        q.remainingLifetime = static_cast<float>(std::max(p.death - clock_, 0.0));
        q.startSize = p.size;
        q.startColor = p.color;
    }
    return n;
}

void ParticleSystem::Emit(int n) {
    // Before the first fit the ring is empty and Add would find no room.
    FitCap();
    Add(n);
}

void ParticleSystem::FitCap() {
    int cap = std::max(main.maxParticles, 0);
    // Surplus particles go first, so the live ones fit the cap. A lowered cap leaves the ring at
    // its larger size, which is why indices wrap at particles_.size() and not at the cap.
    if (count_ > cap) DropOldest(count_ - cap);
    if (static_cast<int>(particles_.size()) < cap) {
        // Unroll the ring before it grows, so the oldest stays first.
        std::rotate(particles_.begin(), particles_.begin() + (particles_.empty() ? 0 : head_), particles_.end());
        head_ = 0;
        particles_.resize(static_cast<std::size_t>(cap));
    }
}

void ParticleSystem::DropOldest(int n) {
    n = std::min(n, count_);
    if (n <= 0) return;
    // In a ring of 5 with head_ 4, dropping 2 moves the head to (4 + 2) % 5 = 1.
    head_ = particles_.empty() ? 0 : (head_ + n) % static_cast<int>(particles_.size());
    count_ -= n;
}

void ParticleSystem::Add(int n) {
    int cap = std::min(std::max(main.maxParticles, 0), static_cast<int>(particles_.size()));
    n = std::min(n, cap - count_);
    if (n <= 0) return;
    const float lifetime = std::max(main.startLifetime, 0.0f);
    const double death = clock_ + lifetime;
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform* t = transform();
    int size = static_cast<int>(particles_.size());
    for (int i = 0; i < n; ++i) {
        Live& p = particles_[static_cast<std::size_t>((head_ + count_ + i) % size)];
        glm::vec3 direction;
        Place(p.position, direction);
        p.velocity = direction * main.startSpeed;
        // World particles are converted once, at birth, so later movement of the emitter leaves
        // them alone; local ones are converted only when GetParticles reads them.
        if (world) {
            p.position = t->TransformPoint(p.position);
            p.velocity = t->TransformVector(p.velocity);
        }
        p.death = death;
        p.lifetime = lifetime;
        p.size = main.startSize;
        p.color = main.startColor;
    }
    count_ += n;
}

void ParticleSystem::Simulate(float deltaTime) {
    // The negated comparison also turns away a NaN step.
    if (paused_ || !(deltaTime > 0.0f)) return;
    FitCap();
    clock_ += deltaTime;
    int size = static_cast<int>(particles_.size());
    // Expiry and Move come before emission, so particles born in this step keep their full
    // lifetime and first move in the next one.
    while (count_ > 0 && particles_[static_cast<std::size_t>(head_)].death <= clock_) {
        head_ = (head_ + 1) % size;
        --count_;
    }
    Move(deltaTime);
    if (!playing_) return;
    if (emitting_) {
        float emitTime = deltaTime;
        // The last step emits only for what is left of the cycle: with duration 1, cycleTime_ 0.9
        // and a step of 0.25, emitTime is about 0.1.
        if (!main.loop && cycleTime_ + deltaTime >= main.duration) {
            emitTime = std::max(main.duration - cycleTime_, 0.0f);
            emitting_ = false;
        }
        cycleTime_ += deltaTime;
        if (main.loop && main.duration > 0.0f) cycleTime_ = std::fmod(cycleTime_, main.duration);
        glm::vec3 position = transform()->position();
        float moved = glm::length(position - lastPosition_);
        // Updated even while the emission module is off, so enabling it later brings no burst for
        // the distance covered meanwhile.
        lastPosition_ = position;
        if (emission.enabled) {
            rateCarry_ += std::max(emission.rateOverTimeMultiplier, 0.0f) * emitTime;
            distanceCarry_ += std::max(emission.rateOverDistanceMultiplier, 0.0f) * moved;
            // Whole particles are emitted and the fractions kept: at 10 per second and steps of
            // 0.016, each step adds 0.16, and the seventh reaches 1.12, emits one and carries
            // 0.12.
            int whole = static_cast<int>(std::floor(rateCarry_)) + static_cast<int>(std::floor(distanceCarry_));
            rateCarry_ -= std::floor(rateCarry_);
            distanceCarry_ -= std::floor(distanceCarry_);
            Add(whole);
        }
    }
    // A system that has ended its emission counts as playing until its last particle is gone.
    if (!emitting_ && count_ == 0) playing_ = false;
}

// Gravity changes the velocity before the position uses it, and the change is computed once
// because it is the same for all particles in a step.
void ParticleSystem::Move(float deltaTime) {
    if (count_ == 0) return;
    glm::vec3 fall(0.0f);
    if (main.gravityModifier != 0.0f) {
        fall = Physics::gravity() * (main.gravityModifier * deltaTime);
        // Local particles fall along the world's down, seen from the emitter.
        if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
            fall = transform()->InverseTransformVector(fall);
    }
    const int size = static_cast<int>(particles_.size());
    for (int i = 0; i < count_; ++i) {
        Live& p = particles_[static_cast<std::size_t>((head_ + i) % size)];
        p.velocity += fall;
        p.position += p.velocity * deltaTime;
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlaySelf();
}

// Clearing here means a system enabled again starts without old particles.
void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

}  // namespace Engine

#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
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
    lastPosition_ = transform()->position();
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ClearSelf();
}

void ParticleSystem::PauseSelf() {
    if (playing_ || count_ > 0) paused_ = true;
}

void ParticleSystem::ClearSelf() {
    head_ = 0;
    count_ = 0;
}

void ParticleSystem::Emit(int n) {
    FitCap();
    Add(n);
}

void ParticleSystem::FitCap() {
    int cap = std::max(main.maxParticles, 0);
    if (count_ > cap) DropOldest(count_ - cap);
    if (static_cast<int>(deaths_.size()) < cap) {
        // Unroll the ring before it grows, so the oldest stays first.
        std::rotate(deaths_.begin(), deaths_.begin() + (deaths_.empty() ? 0 : head_), deaths_.end());
        head_ = 0;
        deaths_.resize(static_cast<std::size_t>(cap));
    }
}

void ParticleSystem::DropOldest(int n) {
    n = std::min(n, count_);
    if (n <= 0) return;
    head_ = deaths_.empty() ? 0 : (head_ + n) % static_cast<int>(deaths_.size());
    count_ -= n;
}

void ParticleSystem::Add(int n) {
    int cap = std::min(std::max(main.maxParticles, 0), static_cast<int>(deaths_.size()));
    n = std::min(n, cap - count_);
    if (n <= 0) return;
    double death = clock_ + std::max(main.startLifetime, 0.0f);
    int size = static_cast<int>(deaths_.size());
    for (int i = 0; i < n; ++i) deaths_[static_cast<std::size_t>((head_ + count_ + i) % size)] = death;
    count_ += n;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (paused_ || !(deltaTime > 0.0f)) return;
    FitCap();
    clock_ += deltaTime;
    int size = static_cast<int>(deaths_.size());
    while (count_ > 0 && deaths_[static_cast<std::size_t>(head_)] <= clock_) {
        head_ = (head_ + 1) % size;
        --count_;
    }
    if (!playing_) return;
    if (emitting_) {
        float emitTime = deltaTime;
        if (!main.loop && cycleTime_ + deltaTime >= main.duration) {
            emitTime = std::max(main.duration - cycleTime_, 0.0f);
            emitting_ = false;
        }
        cycleTime_ += deltaTime;
        if (main.loop && main.duration > 0.0f) cycleTime_ = std::fmod(cycleTime_, main.duration);
        glm::vec3 position = transform()->position();
        float moved = glm::length(position - lastPosition_);
        lastPosition_ = position;
        if (emission.enabled) {
            rateCarry_ += std::max(emission.rateOverTimeMultiplier, 0.0f) * emitTime;
            distanceCarry_ += std::max(emission.rateOverDistanceMultiplier, 0.0f) * moved;
            int whole = static_cast<int>(std::floor(rateCarry_)) + static_cast<int>(std::floor(distanceCarry_));
            rateCarry_ -= std::floor(rateCarry_);
            distanceCarry_ -= std::floor(distanceCarry_);
            Add(whole);
        }
    }
    if (!emitting_ && count_ == 0) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

}  // namespace Engine

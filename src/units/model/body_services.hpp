#pragma once
// What body pieces call in the subsystems above units, as units see them:
// the material animation of a broken piece (unit behaviour implements it);
// units never include that subsystem.
namespace Units {

class IMaterialAnimationSequence {
public:
    virtual ~IMaterialAnimationSequence() = default;
    // Once, when the piece's object is made.
    virtual void Initialize() = 0;
    // Plays the sequence forward (true) or backward.
    virtual void StartAnimation(bool isForward) = 0;
};

}  // namespace Units

#pragma once
// ILevelProgression: what a level asks of the progression: whether the
// intro cartoon was shown in this run, and telling the mission announcer
// that the level starts after a revive. The progression implements it and
// binds it in the scene container; without a binding the cartoon counts
// as not shown.
namespace Level {

class ILevelProgression {
public:
    virtual ~ILevelProgression() = default;
    virtual bool IsCartoonShown() const = 0;
    virtual void SetIsAfterRevive(bool value) = 0;
};

}  // namespace Level

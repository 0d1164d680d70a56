#pragma once
// ILevelProgression: what a level asks of the progression: whether the
// intro cartoon was shown in this run. The progression implements it and
// binds it in the scene container; without a binding the cartoon counts
// as not shown.
namespace Level {

class ILevelProgression {
public:
    virtual ~ILevelProgression() = default;
    virtual bool IsCartoonShown() const = 0;
};

}  // namespace Level

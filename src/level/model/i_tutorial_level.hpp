#pragma once
// ITutorialLevel: marks the level controller that makes its level a
// tutorial level (the tutorial controller implements it). A tutorial level
// keeps the player's position when the application is paused.
namespace Level {

class ITutorialLevel {
public:
    virtual ~ITutorialLevel() = default;
};

}  // namespace Level

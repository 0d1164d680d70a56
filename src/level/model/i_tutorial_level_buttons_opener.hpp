#pragma once
// ITutorialLevelButtonsOpener: what the tutorial level's controller holds of
// the HUD's button revealer (which lies above the level runtime): it is
// made for the level by a factory the HUD registers, and destroyed with the
// controller.
namespace Level {

class ITutorialLevelButtonsOpener {
public:
    virtual ~ITutorialLevelButtonsOpener() = default;
};

}  // namespace Level

#pragma once
// DeveloperOverlay: a Dear ImGui panel over the game window, built only
// with the developer tools (HF_DEVELOPER_TOOLS) and absent from release
// builds. F1 shows and hides it (hidden at start). It shows the frame time,
// the scene tree of every loaded scene (inactive objects greyed) and the
// sections the runner adds (the open windows, the update loop's counts).
// While the pointer is over the panel, the mouse goes to it, not the game.
// (The sections' record is declared in every build; the class is defined
// only in builds with the developer tools.)
#include <functional>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace Frontend {

struct OverlaySection {
    std::string title;
    std::function<std::vector<std::string>()> lines;
};

class DeveloperOverlay {
public:
    bool Create(SDL_Window* window, void* glContext);
    void Destroy();
    // Takes the event when the overlay uses it (F1, or the mouse over the
    // panel); false: the game gets it.
    bool ProcessEvent(const SDL_Event& event);
    void Draw(const std::vector<OverlaySection>& sections);
    bool visible() const { return visible_; }

private:
    bool created_ = false;
    bool visible_ = false;
    double lastFrame_ = 0;
    float frameMs_ = 0;
};

}  // namespace Frontend

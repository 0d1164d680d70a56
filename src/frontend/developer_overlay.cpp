/*
 * Runs a Dear ImGui panel on the SDL and OpenGL backends. Create must succeed first: until it sets
 * created_, ProcessEvent refuses events and Draw renders nothing. ProcessEvent toggles the panel
 * and feeds it input, and Draw builds and renders one whole ImGui frame. Draw should run every
 * frame, even while the panel is hidden, because it also measures the frame time.
 */
#include "frontend/developer_overlay.hpp"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/scene/scene.hpp"

namespace Frontend {
namespace {

void ObjectNode(Engine::GameObject* object) {
    Engine::Transform* t = object->transform();
    const bool leaf = t->childCount() == 0;
    if (!object->activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.5f, 0.5f, 0.5f, 1));
    // The object's address is the ImGui id, so siblings with the same name open and close
    // separately.
    const bool open =
        ImGui::TreeNodeEx(static_cast<void*>(object), leaf ? ImGuiTreeNodeFlags_Leaf : 0, "%s", object->name().c_str());
    // Popped before the children are drawn, so that each child picks its own colour.
    if (!object->activeInHierarchy()) ImGui::PopStyleColor();
    // A closed node pushed nothing, so TreePop must be skipped; leaves count as open and do reach
    // it.
    if (!open) return;
    for (int i = 0; i < t->childCount(); ++i) ObjectNode(t->GetChild(i)->gameObject());
    ImGui::TreePop();
}

}  // namespace

bool DeveloperOverlay::Create(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name ImGui saves no layout, so the panel's place is forgotten between runs.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui::DestroyContext();
        return false;
    }
    created_ = true;
    return true;
}

void DeveloperOverlay::Destroy() {
    if (!created_) return;
    // The backends go first because their shutdown needs the live context.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    created_ = false;
}

bool DeveloperOverlay::ProcessEvent(const SDL_Event& event) {
    if (!created_) return false;
    // Tested before visible_, so F1 can open a hidden panel; ignoring repeats stops a held key
    // from toggling it again and again.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && event.key.repeat == 0) {
        visible_ = !visible_;
        return true;
    }
    if (!visible_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const bool mouse = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                       event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
    // Key events reach ImGui but still return false, so the game gets them too.
    return mouse && ImGui::GetIO().WantCaptureMouse;
}

void DeveloperOverlay::Draw(const std::vector<OverlaySection>& sections) {
    const double now =
        static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    // The first call has no earlier time and leaves frameMs_ at 0, which is shown as 0 fps. After
    // that, a gap of 0.020 s gives 20 ms and 50 fps.
    if (lastFrame_ > 0) frameMs_ = static_cast<float>((now - lastFrame_) * 1000.0);
    lastFrame_ = now;
    if (!created_ || !visible_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(320, 420), ImGuiCond_FirstUseEver);
    ImGui::Begin("Developer (F1)");
    ImGui::Text("frame %.2f ms (%.0f fps)", static_cast<double>(frameMs_),
                frameMs_ > 0 ? 1000.0 / static_cast<double>(frameMs_) : 0.0);
    for (const OverlaySection& section : sections) {
        // A closed header skips lines(), so a section's text is built only while it is open.
        if (!ImGui::CollapsingHeader(section.title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        for (const std::string& line : section.lines()) ImGui::TextUnformatted(line.c_str());
    }
    if (ImGui::CollapsingHeader("Scenes")) {
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
            Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
            // The id is the scene's position plus one, so scenes of the same name stay apart.
            if (!ImGui::TreeNode(reinterpret_cast<void*>(static_cast<std::intptr_t>(i + 1)), "%s",
                                 scene.name().c_str()))
                continue;
            for (Engine::GameObject* root : scene.GetRootGameObjects()) ObjectNode(root);
            ImGui::TreePop();
        }
    }
    ImGui::End();
    ImGui::Render();
    // Paints over what the bound framebuffer already holds, so Draw belongs after the game's own
    // drawing.
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace Frontend

#pragma once
// UiDrawing: the UI tree over the world. Root canvases are drawn in their
// sorting order (scene order among equals), the world-space ones first, so
// that every overlay canvas covers them, each tree depth first in
// hierarchy order, so later siblings cover earlier ones. A nested canvas
// that overrides the sorting is drawn in its own order among the roots, not
// in its tree's (a highlighted panel over an open window). An inactive object,
// a disabled nested canvas or a canvas group at alpha 0 hides everything
// below it; a canvas group multiplies the opacity of everything below it
// (unless it ignores the groups above it).
//   - An image shows its sprite's texture (textures.hpp) tinted by its
//     colour, or a flat quad of its colour without one; a filled image
//     shows the share fillAmount of its rect from the left; preserveAspect
//     shrinks the quad to the sprite's proportions.
//   - A raw image shows the image its render texture was drawn into (a
//     camera's render through the window), over its whole rect, tinted by
//     its colour; nothing before the first render or without a texture.
//   - A text shows its drawn image (text_drawing.hpp), centred in its rect
//     and scaled down to fit it when larger, at its colour's alpha; with
//     its vertex gradient on, the image's corners are tinted by the
//     gradient's. Without a font, a faint quad of its colour stands in.
// A scroll rect's viewport (its own rect without one) clips what is drawn
// inside it to the viewport's bounds on screen, nested viewports to the
// overlap of theirs; the scroll rect's own graphics outside the viewport
// are not clipped.
// An overlay canvas's corners are screen pixels; a world-space canvas is
// drawn through the main camera (not at all without one).
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "frontend/gl.hpp"
#include "frontend/text_drawing.hpp"
#include "frontend/textures.hpp"
#include "platform/util/color.hpp"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Canvas;
}  // namespace Engine::UI

namespace Frontend {

class UiDrawing {
public:
    bool Create(std::string fontFile, std::string& error);
    void Destroy();
    // Draws into the current viewport of the given size, whose lower left
    // corner lies at `origin` in the frame buffer (where scissor boxes are).
    void Draw(int width, int height, glm::ivec2 origin = glm::ivec2(0));
    // Quads drawn by the last Draw.
    int quadCount() const { return quads_; }

private:
    // A scissor box in pixels from the lower left (x, y, width, height); a
    // negative width: none.
    static constexpr glm::ivec4 kNoClip{0, 0, -1, -1};
    struct Batch {
        GLuint texture = 0;
        int first = 0;
        int count = 0;
        glm::ivec4 clip = kNoClip;
    };
    void Walk(Engine::Transform* transform, float alpha);
    void Quad(const glm::vec3 corners[4], const glm::vec2 uv[4], const Engine::Color& color, GLuint texture);
    // The same with a colour for each corner.
    void Quad(const glm::vec3 corners[4], const glm::vec2 uv[4], const Engine::Color colors[4], GLuint texture);
    // The pixel box around a rect's world corners in the frame being drawn.
    glm::ivec4 ScreenBounds(const std::array<glm::vec3, 4>& corners) const;
    static glm::ivec4 Intersect(const glm::ivec4& a, const glm::ivec4& b);

    GLuint program_ = 0;
    Gl::Stream stream_;
    Textures textures_;
    TextDrawing texts_;
    std::vector<float> vertices_;
    std::vector<Batch> batches_;
    // The viewports met so far this frame, and the clip of the object being walked.
    std::vector<Engine::Transform*> viewports_;
    // The root canvases of the frame, and the objects above the one drawn.
    std::vector<Engine::UI::Canvas*> roots_;
    // The canvas whose tree is being drawn.
    const Engine::UI::Canvas* drawnCanvas_ = nullptr;
    std::vector<Engine::Transform*> above_;
    glm::ivec4 clip_ = kNoClip;
    int quads_ = 0;
    // The frame being drawn.
    int width_ = 0, height_ = 0;
    glm::ivec2 origin_{0};
    bool worldSpace_ = false;
    glm::mat4 viewProjection_{1.0f};
};

}  // namespace Frontend

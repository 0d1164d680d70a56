/*
 * Turns the UI tree into one list of triangles each frame and draws it in batches. Draw gathers
 * and sorts the canvases, Walk goes down each tree with the opacity so far, and Quad appends the
 * vertices and decides whether the last batch can grow. No draw call is made until the trees have
 * been walked, so the order in which quads are appended is the order in which they cover each
 * other. Walk and Quad rely on the canvas, projection and clip that Draw and the walk itself keep
 * in members. Create must have succeeded, and its GL context be current, before Draw.
 */
#include "frontend/ui_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frontend/scene_drawing.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"

namespace Frontend {
namespace {

// Positions arrive in clip space, so screen and world-space quads share one program and one
// buffer. Keeping w lets GL interpolate the texture coordinates in perspective.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vColor = aColor;
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

constexpr float kPlaceholderAlpha = 0.25f;

// A point of the rect at (u, v) of its width and height (0..1 from the
// lower left), from its world corners: bottom left, top left, top right,
// bottom right.
glm::vec3 At(const std::array<glm::vec3, 4>& c, float u, float v) {
    // Moves along the rect's own edges, so a rotated rect works too. With corners (0, 0), (0, 10),
    // (20, 10), (20, 0), the point (0.5, 0.5) is (10, 5).
    return c[0] + u * (c[3] - c[0]) + v * (c[1] - c[0]);
}

}  // namespace

bool UiDrawing::Create(std::string fontFile, std::string& error) {
    program_ = Gl::MakeProgram(kVertexShader, kFragmentShader, error);
    if (program_ == 0) return false;
    // Floats for position, texture coordinates and colour, in the order of the shader's locations
    // and of what Quad appends; the three must change together.
    const int layout[] = {4, 2, 4, 0};
    stream_.Create(layout);
    textures_.Create();
    texts_.Create(std::move(fontFile));
    return true;
}

void UiDrawing::Destroy() {
    texts_.Destroy();
    textures_.Destroy();
    stream_.Destroy();
    if (program_ != 0) glDeleteProgram(program_);
    program_ = 0;
}

void UiDrawing::Draw(int width, int height, glm::ivec2 origin) {
    vertices_.clear();
    batches_.clear();
    viewports_.clear();
    clip_ = kNoClip;
    quads_ = 0;
    width_ = width;
    height_ = height;
    origin_ = origin;
    // The aspect ratio and Quad divide by these sizes.
    if (width <= 0 || height <= 0) return;
    std::vector<Engine::UI::Canvas*>& roots = roots_;
    roots.clear();
    // A nested canvas that overrides the sorting is drawn in its own order,
    // as a root is, and its tree's walk leaves it out.
    for (Engine::UI::Canvas* canvas : Engine::FindObjectsByType<Engine::UI::Canvas>())
        if (canvas->isActiveAndEnabled() && (canvas->isRootCanvas() || canvas->overrideSorting))
            roots.push_back(canvas);
    // World-space canvases belong to the world: every overlay covers them.
    const auto isWorldSpace = [](const Engine::UI::Canvas* canvas) {
        // A nested canvas goes by its root's mode, whatever its own says.
        return canvas->rootCanvas()->renderMode == Engine::UI::RenderMode::WorldSpace;
    };
    // The sort is stable, so equal orders keep the order they were found in. World-space order 5
    // with overlays 0 and -1 comes out as world 5, overlay -1, overlay 0.
    std::stable_sort(roots.begin(), roots.end(),
                     [&isWorldSpace](const Engine::UI::Canvas* a, const Engine::UI::Canvas* b) {
                         const bool aOverlay = !isWorldSpace(a);
                         const bool bOverlay = !isWorldSpace(b);
                         if (aOverlay != bOverlay) return bOverlay;
                         return a->sortingOrder < b->sortingOrder;
                     });
    const Engine::Camera* camera = Engine::Camera::main();
    for (Engine::UI::Canvas* canvas : roots) {
        drawnCanvas_ = canvas;
        worldSpace_ = isWorldSpace(canvas);
        if (worldSpace_) {
            if (camera == nullptr) continue;
            viewProjection_ = CameraViewProjection(*camera, static_cast<float>(width) / static_cast<float>(height));
        }
        // The groups above the root canvas count too.
        float alpha = 1.0f;
        std::vector<Engine::Transform*>& above = above_;
        above.clear();
        // Gathered from the parent upwards and read backwards, because the outer groups must come
        // first: an outer 0.5 and an inner 0.8 that ignores its parents give 0.8, the other way
        // round 0.4. The canvas's own groups are left to Walk, or they would count twice.
        for (Engine::Transform* t = canvas->transform()->parent(); t != nullptr; t = t->parent()) above.push_back(t);
        for (auto it = above.rbegin(); it != above.rend(); ++it) {
            for (Engine::UI::CanvasGroup* group : (*it)->gameObject()->GetComponents<Engine::UI::CanvasGroup>())
                if (group->isActiveAndEnabled())
                    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        }
        Walk(canvas->transform(), alpha);
    }
    // Comes after the walk, which has asked for the texts on show, and before the early return, so
    // that a frame without quads drops old images as well.
    texts_.EndFrame();
    if (vertices_.empty()) return;
    // The append order alone decides what covers what, so depth must not take part.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    stream_.Upload(vertices_.data(), static_cast<int>(vertices_.size()) / stream_.floatsPerVertex);
    glBindVertexArray(stream_.vao);
    for (const Batch& batch : batches_) {
        // Only a negative width means no clip. A box of width 0 still goes to the scissor test and
        // hides its batch.
        if (batch.clip.z < 0) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            // Clip boxes count from the viewport's corner, scissor boxes from the frame buffer's:
            // with the origin at x 100, a clip at x 20 starts at 120.
            glScissor(origin_.x + batch.clip.x, origin_.y + batch.clip.y, batch.clip.z, batch.clip.w);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Draws an object's own graphics, then its children. The opacity is passed by value, so each
// branch multiplies its own copy, while the clip is a member and must be put back before
// returning.
void UiDrawing::Walk(Engine::Transform* transform, float alpha) {
    Engine::GameObject* object = transform->gameObject();
    if (!object->activeInHierarchy()) return;
    // The canvas being drawn is exempt from the sorting test: its own tree starts here, and it
    // would otherwise be skipped in both places.
    if (auto* nested = object->GetComponent<Engine::UI::Canvas>();
        nested != nullptr && (!nested->enabled() || (nested != drawnCanvas_ && nested->overrideSorting)))
        return;
    for (Engine::UI::CanvasGroup* group : object->GetComponents<Engine::UI::CanvasGroup>())
        if (group->isActiveAndEnabled()) alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    if (alpha <= 0.0f) return;
    // A plain transform has no rect and draws nothing itself, but its children are still walked.
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(transform);
    // A scroll view's viewport (the scroll rect's own rect without one)
    // clips everything drawn inside it to its rect on screen.
    for (Engine::UI::ScrollRect* scroll : object->GetComponents<Engine::UI::ScrollRect>()) {
        if (!scroll->isActiveAndEnabled()) continue;
        // The viewport is only noted here and clips when the walk reaches it, so it has to be this
        // object or one walked later.
        Engine::UI::RectTransform* viewport = scroll->viewport.Get();
        viewports_.push_back(viewport != nullptr ? static_cast<Engine::Transform*>(viewport) : transform);
    }
    // Kept so that the siblings that follow are not cut by a viewport met in this branch.
    const glm::ivec4 outerClip = clip_;
    if (rect != nullptr && std::find(viewports_.begin(), viewports_.end(), transform) != viewports_.end())
        clip_ = Intersect(clip_, ScreenBounds(rect->GetWorldCorners()));
    if (rect != nullptr) {
        const std::array<glm::vec3, 4> c = rect->GetWorldCorners();
        for (Engine::UI::Graphic* graphic : object->GetComponents<Engine::UI::Graphic>()) {
            if (!graphic->isActiveAndEnabled()) continue;
            Engine::Color color = graphic->color();
            color.a *= alpha;
            if (color.a <= 0.0f) continue;
            if (auto* image = dynamic_cast<Engine::UI::Image*>(graphic)) {
                const Engine::Sprite* sprite = image->sprite.Get();
                // 0 means there is no texture; the quad then takes the white one and shows the
                // plain colour.
                GLuint texture = textures_.Of(sprite);
                float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
                if (image->preserveAspect && sprite != nullptr && sprite->width > 0 && sprite->height > 0) {
                    const Engine::UI::Rect r = rect->rect();
                    if (r.width > 0 && r.height > 0) {
                        // Compares the proportions and narrows the side with room to spare. A 100
                        // x 100 sprite in a 200 x 100 rect has want 1 and have 2, so the quad runs
                        // from u 0.25 to 0.75, centred.
                        const float want = sprite->width / sprite->height, have = r.width / r.height;
                        if (want < have) {
                            u0 = 0.5f - 0.5f * want / have;
                            u1 = 1 - u0;
                        } else {
                            v0 = 0.5f - 0.5f * have / want;
                            v1 = 1 - v0;
                        }
                    }
                }
                float fill = 1.0f;
                if (image->type == Engine::UI::ImageType::Filled) fill = image->fillAmount();
                if (fill <= 0) continue;
                // The quad and its texture coordinates are cut by the same share, so the picture
                // is cropped and not squeezed. From 0.25 to 0.75 with a fill of 0.5, the quad ends
                // at 0.5 and shows the left half of the sprite.
                const float u1Filled = u0 + (u1 - u0) * fill;
                const glm::vec3 corners[4] = {At(c, u0, v0), At(c, u0, v1), At(c, u1Filled, v1), At(c, u1Filled, v0)};
                // Image files are uploaded top row first, so v 0 is the top and the lower corners
                // take v 1.
                const glm::vec2 uv[4] = {{0, 1}, {0, 0}, {fill, 0}, {fill, 1}};
                Quad(corners, uv, color, texture != 0 ? texture : textures_.white());
            } else if (auto* raw = dynamic_cast<Engine::UI::RawImage*>(graphic)) {
                // A render texture's image: its first row is the bottom one.
                const auto* target = dynamic_cast<const Engine::RenderTexture*>(raw->texture.Get());
                if (target == nullptr || target->nativeHandle == 0) continue;
                const glm::vec3 corners[4] = {c[0], c[1], c[2], c[3]};
                const glm::vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                Quad(corners, uv, color, target->nativeHandle);
            } else if (auto* text = dynamic_cast<Engine::UI::Text*>(graphic)) {
                const Engine::UI::Rect r = rect->rect();
                const float pixelWidth = glm::length(c[3] - c[0]);
                // Overlay corners are pixels, so this is the scale of the canvas: a rect 200 units
                // wide over 300 pixels gives 1.5, and the glyphs are drawn at the size they
                // appear. World-space corners are no pixels, so there the scale stays 1.
                const float pixelsPerUnit = worldSpace_ ? 1.0f : (r.width > 0 ? pixelWidth / r.width : 1.0f);
                const float wrap = text->enableWordWrapping && r.width > 0 ? r.width * pixelsPerUnit : 0;
                const TextDrawing::Image* drawn = texts_.Of(*text, pixelsPerUnit, wrap);
                if (drawn == nullptr) {
                    if (texts_.hasFont() || text->text().empty()) continue;
                    color.a *= kPlaceholderAlpha;
                    const glm::vec3 corners[4] = {c[0], c[1], c[2], c[3]};
                    const glm::vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
                    Quad(corners, uv, color, textures_.white());
                    continue;
                }
                // The image's size in rect units, scaled down to fit the rect.
                float w = static_cast<float>(drawn->width) / pixelsPerUnit;
                float h = static_cast<float>(drawn->height) / pixelsPerUnit;
                float fit = 1.0f;
                // The smaller factor wins and applies to both sides, which keeps the proportions:
                // 400 x 50 in a rect of 200 x 40 gives 0.5 and 0.8, so the text is drawn at 200 x
                // 25.
                if (r.width > 0 && w > r.width) fit = std::min(fit, r.width / w);
                if (r.height > 0 && h > r.height) fit = std::min(fit, r.height / h);
                w *= fit;
                h *= fit;
                // Half the image's size as a share of the rect, measured from its centre: 25 in a
                // height of 40 gives 0.3125. A side of 0 gives 0 instead of a division by zero.
                const float du = r.width > 0 ? 0.5f * w / r.width : 0, dv = r.height > 0 ? 0.5f * h / r.height : 0;
                const glm::vec3 corners[4] = {At(c, 0.5f - du, 0.5f - dv), At(c, 0.5f - du, 0.5f + dv),
                                              At(c, 0.5f + du, 0.5f + dv), At(c, 0.5f + du, 0.5f - dv)};
                const glm::vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
                // The glyphs already carry their colours in the image, so only the opacity is
                // applied here; tinting by the text's colour would count it twice.
                const float shown = alpha * text->color().a;
                if (text->enableVertexGradient) {
                    const Engine::UI::VertexGradient& g = text->colorGradient;
                    // In the corner order of the quad: bottom left, top left, top right, bottom
                    // right.
                    Engine::Color tints[4] = {g.bottomLeft, g.topLeft, g.topRight, g.bottomRight};
                    for (Engine::Color& tint : tints) tint.a *= shown;
                    Quad(corners, uv, tints, drawn->texture);
                } else {
                    Quad(corners, uv, Engine::Color(1, 1, 1, shown), drawn->texture);
                }
            }
        }
    }
    for (int i = 0; i < transform->childCount(); ++i) Walk(transform->GetChild(i), alpha);
    clip_ = outerClip;
}

glm::ivec4 UiDrawing::ScreenBounds(const std::array<glm::vec3, 4>& corners) const {
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : corners) {
        glm::vec2 pixel(corner);
        if (worldSpace_) {
            const glm::vec4 clip = viewProjection_ * glm::vec4(corner, 1.0f);
            // A corner behind the camera leaves the whole screen open.
            if (clip.w <= 0) return {0, 0, width_, height_};
            // From -1..1 after the perspective division to pixels: 0 lands in the middle of the
            // screen.
            pixel = {(clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width_),
                     (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(height_)};
        }
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // Rounded outwards so that a partly covered pixel stays visible: 10.2 to 19.5 becomes 10 to
    // 20.
    const glm::ivec2 from(std::floor(low.x), std::floor(low.y)), to(std::ceil(high.x), std::ceil(high.y));
    return {from.x, from.y, std::max(0, to.x - from.x), std::max(0, to.y - from.y)};
}

// A box without a clip gives way to the other. Boxes that do not meet must end at width 0, because
// a negative one would mean no clip: 0 to 10 against 20 to 30 gives -10, raised to 0.
glm::ivec4 UiDrawing::Intersect(const glm::ivec4& a, const glm::ivec4& b) {
    if (a.z < 0) return b;
    if (b.z < 0) return a;
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void UiDrawing::Quad(const glm::vec3 corners[4], const glm::vec2 uv[4], const Engine::Color& color, GLuint texture) {
    const Engine::Color colors[4] = {color, color, color, color};
    Quad(corners, uv, colors, texture);
}

void UiDrawing::Quad(const glm::vec3 corners[4], const glm::vec2 uv[4], const Engine::Color colors[4], GLuint texture) {
    glm::vec4 clip[4];
    for (int i = 0; i < 4; ++i) {
        if (worldSpace_) {
            clip[i] = viewProjection_ * glm::vec4(corners[i], 1.0f);
        } else {
            // Pixels to clip space: on a width of 800, x 0 becomes -1, 400 becomes 0 and 800
            // becomes 1.
            clip[i] = {corners[i].x / static_cast<float>(width_) * 2 - 1,
                       corners[i].y / static_cast<float>(height_) * 2 - 1, 0, 1};
        }
    }
    const int first = static_cast<int>(vertices_.size()) / stream_.floatsPerVertex;
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        const Engine::Color& color = colors[i];
        vertices_.insert(vertices_.end(), {clip[i].x, clip[i].y, clip[i].z, clip[i].w, uv[i].x, uv[i].y, color.r,
                                           color.g, color.b, color.a});
    }
    // Only the last batch may grow. Its vertices end where these begin, and joining an earlier one
    // would move this quad under what was drawn in between.
    if (!batches_.empty() && batches_.back().texture == texture && batches_.back().clip == clip_)
        batches_.back().count += 6;
    else
        batches_.push_back({texture, first, 6, clip_});
    ++quads_;
}

}  // namespace Frontend

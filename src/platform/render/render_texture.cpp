/*
 * Tracks whether a render target holds an image and tells listeners before that image goes. The
 * destructor runs the same Release as an explicit call, so a texture already released raises
 * nothing a second time.
 */
#include "platform/render/render_texture.hpp"

#include <algorithm>
#include <utility>

#include "platform/util/static_reset.hpp"

namespace Engine {
RenderTexture::RenderTexture(int width, int height, int depth, GraphicsFormat format)
    : Texture("RenderTexture", std::max(width, 1), std::max(height, 1)), depth_(std::max(depth, 0)), format_(format) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Create() { isCreated_ = true; }

void RenderTexture::Release() {
    // A nonzero handle counts as an image even when Create never ran.
    if (!isCreated_ && nativeHandle == 0) return;
    OnReleased().Raise(*this);
    nativeHandle = 0;
    isCreated_ = false;
}

Event<RenderTexture&>& RenderTexture::OnReleased() {
    static Event<RenderTexture&> event;
    static const bool registered = StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

}  // namespace Engine

#include "platform/render/render_texture.hpp"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

std::function<void(RenderTexture&)>& ReleaseHook() {
    static std::function<void(RenderTexture&)> hook;
    return hook;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, GraphicsFormat format)
    : Texture("RenderTexture", std::max(width, 1), std::max(height, 1)), depth_(std::max(depth, 0)), format_(format) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Create() { isCreated_ = true; }

void RenderTexture::Release() {
    if (!isCreated_ && nativeHandle == 0) return;
    if (ReleaseHook()) ReleaseHook()(*this);
    nativeHandle = 0;
    isCreated_ = false;
}

void RenderTexture::SetReleaseHook(std::function<void(RenderTexture&)> hook) { ReleaseHook() = std::move(hook); }

}  // namespace Engine

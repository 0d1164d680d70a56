#pragma once
// RenderTexture: a texture a camera renders into (Camera::targetTexture).
// Its size, depth-buffer bits and colour format are fixed when it is made;
// the only format is 8-bit red, green, blue and alpha, unsigned normalised.
// Headless it holds no pixels: a render into it is recorded on the camera.
// A front end keeps the image it draws into under nativeHandle (an OpenGL
// texture name; 0 headless).
//
// Release frees the image: OnReleased tells a front end to free its own,
// then nativeHandle goes to 0; the texture stays usable as a record of its
// size. Whoever made
// the texture owns it; it releases itself when destroyed.
#include <string>

#include "platform/events/event.hpp"
#include "platform/render/texture.hpp"

namespace Engine {

enum class GraphicsFormat { R8G8B8A8_UNorm = 8 };

class RenderTexture : public Texture {
public:
    // Size in pixels (at least 1 each way: smaller sizes become 1), depth
    // bits (0: none).
    RenderTexture(int width, int height, int depth, GraphicsFormat format = GraphicsFormat::R8G8B8A8_UNorm);
    ~RenderTexture() override;

    int depth() const { return depth_; }
    GraphicsFormat graphicsFormat() const { return format_; }
    bool IsCreated() const { return isCreated_; }
    // Marks the image as made (a render makes it when it is not).
    void Create();
    void Release();

    unsigned int nativeHandle = 0;

    // A texture's image is being freed (raised before nativeHandle clears).
    static Event<RenderTexture&>& OnReleased();

private:
    int depth_;
    GraphicsFormat format_;
    bool isCreated_ = false;
};

}  // namespace Engine

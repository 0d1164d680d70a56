#pragma once
// Texture: an image the UI can show (a raw image's texture): its size in
// pixels. The render texture is the one kind made at run time.
#include <string>

#include "platform/object/object.hpp"

namespace Engine {

class Texture : public Object {
public:
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    Texture(std::string name, int width, int height) : Object(std::move(name)), width_(width), height_(height) {}

private:
    int width_;
    int height_;
};

}  // namespace Engine

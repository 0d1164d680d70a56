#pragma once
// Textures: the GL textures of sprites, read once per image file with
// SDL2_image and kept until the front end closes. A sprite without a
// texture file, or whose file is missing or unreadable, has none and is
// drawn as a flat colour; each such file is reported once, by name.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "frontend/gl.hpp"

struct SDL_Surface;

namespace Engine {
class Sprite;
}

namespace Frontend {

class Textures {
public:
    static constexpr std::size_t kMaxImageBytes = 64u << 20;

    void Create();
    void Destroy();

    // A 1 x 1 white texture, for flat colours.
    GLuint white() const { return white_; }
    // The sprite's texture, or 0.
    GLuint Of(const Engine::Sprite* sprite);

    // A texture of the surface's pixels (any format), or 0. The caller owns it.
    static GLuint Upload(SDL_Surface* surface);

private:
    GLuint Load(const std::string& file);

    GLuint white_ = 0;
    std::unordered_map<std::string, GLuint> byFile_;
    std::unordered_set<std::string> failed_;
};

}  // namespace Frontend

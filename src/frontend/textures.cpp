/*
 * Turns a sprite's texture file into a GL texture the first time it is asked for, and answers from
 * memory after that. A lookup tries the cache, then the set of failed files, and only then
 * resolves, reads, decodes and uploads the file. The GL context must be current for all of it, the
 * cleanup included.
 */
#include "frontend/textures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/regular_file.hpp"

namespace Frontend {

void Textures::Create() {
    // Sampling this pixel gives 1 in every channel, so a shader that multiplies by it leaves the
    // vertex colour unchanged.
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void Textures::Destroy() {
    for (auto& [file, texture] : byFile_)
        if (texture != 0) glDeleteTextures(1, &texture);
    byFile_.clear();
    failed_.clear();
    if (white_ != 0) glDeleteTextures(1, &white_);
    white_ = 0;
}

GLuint Textures::Of(const Engine::Sprite* sprite) {
    if (sprite == nullptr || sprite->texture.empty()) return 0;
    auto found = byFile_.find(sprite->texture);
    if (found != byFile_.end()) return found->second;
    // A file that failed once is not tried again, so it costs no disk read and no log line in
    // later frames.
    if (failed_.count(sprite->texture) != 0) return 0;
    GLuint texture = Load(sprite->texture);
    if (texture == 0) {
        failed_.insert(sprite->texture);
        return 0;
    }
    byFile_.emplace(sprite->texture, texture);
    return texture;
}

GLuint Textures::Load(const std::string& file) {
    const std::string name = Engine::Log::Printable(file, 200);
    std::filesystem::path path;
    try {
        path = Engine::Resources::Resolve(file);
    } catch (const std::exception& e) {
        Engine::Log::Error("sprite texture " + name + ": " + Engine::Log::Printable(e.what(), 300));
        return 0;
    }
    Engine::RegularFileRead read = Engine::ReadRegularFile(path, kMaxImageBytes);
    if (!read.ok()) {
        Engine::Log::Error("sprite texture " + name + " cannot be read: " + read.reason);
        return 0;
    }
    // The stream reads straight out of read.text, which must outlive the decoding; the 1 passed to
    // IMG_Load_RW closes the stream even when decoding fails.
    SDL_RWops* bytes = SDL_RWFromConstMem(read.text.data(), static_cast<int>(read.text.size()));
    SDL_Surface* surface = bytes != nullptr ? IMG_Load_RW(bytes, 1) : nullptr;
    if (surface == nullptr) {
        Engine::Log::Error("sprite texture " + name + " is no image: " + Engine::Log::Printable(IMG_GetError(), 300));
        return 0;
    }
    GLuint texture = Upload(surface);
    SDL_FreeSurface(surface);
    return texture;
}

GLuint Textures::Upload(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (rgba == nullptr) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL counts the row length in pixels, the pitch is in bytes: a padded row of 32 bytes gives 8.
    // It is set back to 0 below, or later uploads would step by it too.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace Frontend

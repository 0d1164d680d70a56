/*
 * Renders UI texts with SDL_ttf into one texture per text and keeps them from frame to frame. Of
 * returns the cached texture or has Render lay out and draw it again when the text or its settings
 * changed, and Render takes its fonts from a second cache. EndFrame drops the textures of texts
 * that were not asked for since its previous call. Create comes first. A font that fails to open
 * turns text drawing off as a whole.
 */
#include "frontend/text_drawing.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/textures.hpp"
#include "platform/log/log.hpp"
#include "platform/ui/text.hpp"

namespace Frontend {
namespace {

constexpr int kMaxPixelSize = 512;
constexpr int kMaxImageSide = 4096;

// One laid-out glyph, with x counted in pixels from the left end of its line. Character 0 marks an
// inline sprite, which takes up room but is not drawn. The font belongs to the font cache.
struct PlacedGlyph {
    char32_t character = 0;
    TTF_Font* font = nullptr;
    SDL_Color color{};
    int x = 0;
    int advance = 0;
};

// Ascent and height stay 0 until all glyphs are placed, as they depend on the largest font in the
// finished line.
struct Line {
    std::vector<PlacedGlyph> glyphs;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

// Clamped before scaling, so values outside 0 to 1 cannot wrap round in a byte: 0.5 becomes 128
// and 1.7 becomes 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

bool TextDrawing::Create(std::string fontFile) {
    fontFile_ = std::move(fontFile);
    if (TTF_Init() != 0) {
        Engine::Log::Error(std::string("texts cannot be drawn: ") + TTF_GetError());
        // Makes Of return null from now on, so callers may go on asking after a failed start.
        fontMissing_ = true;
        return false;
    }
    ttfStarted_ = true;
    return true;
}

// Deletes textures, so the GL context must still be current. The fonts are closed before TTF_Quit
// ends the library they belong to.
void TextDrawing::Destroy() {
    for (auto& [text, entry] : images_)
        if (entry.image.texture != 0) glDeleteTextures(1, &entry.image.texture);
    images_.clear();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
    ttfStarted_ = false;
}

TTF_Font* TextDrawing::FontOf(int pixelSize, bool bold) {
    if (fontMissing_) return nullptr;
    // Clamped before the lookup, so all sizes above the limit share one font and a size rounded
    // down to 0 still opens.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto found = fonts_.find({pixelSize, bold});
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (font == nullptr) {
        Engine::Log::Error("font " + Engine::Log::Printable(fontFile_, 300) +
                           " cannot be read: " + Engine::Log::Printable(TTF_GetError(), 300));
        // Remembered for good, which keeps the error from being logged again for each glyph and
        // frame.
        fontMissing_ = true;
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_.emplace(std::make_pair(pixelSize, bold), font);
    return font;
}

const TextDrawing::Image* TextDrawing::Of(const Engine::UI::Text& text, float pixelsPerUnit, float wrapWidth) {
    // An emptied text is not marked as used, so EndFrame frees the texture it had.
    if (fontMissing_ || text.text().empty()) return nullptr;
    const Engine::Color& c = text.color();
    // Alpha is left out on purpose of the key: the caller applies it, so a fading text keeps its
    // texture.
    const Key key{text.fontSize(), pixelsPerUnit, wrapWidth, c.r, c.g, c.b, text.richText};
    Entry& entry = images_[&text];
    entry.used = true;
    if (!entry.made || !(entry.key == key) || entry.text != text.text()) {
        if (entry.image.texture != 0) glDeleteTextures(1, &entry.image.texture);
        entry.image = {};
        // Set before rendering, so a text that yields no image is not tried again until it
        // changes.
        entry.made = true;
        entry.key = key;
        entry.text = text.text();
        if (!Render(text, pixelsPerUnit, wrapWidth, entry.image)) entry.image = {};
    }
    return entry.image.texture != 0 ? &entry.image : nullptr;
}

// Meant to run once after all of a frame's texts. Pointers returned by Of for the dropped entries
// are no longer valid afterwards.
void TextDrawing::EndFrame() {
    for (auto it = images_.begin(); it != images_.end();) {
        if (!it->second.used) {
            if (it->second.image.texture != 0) glDeleteTextures(1, &it->second.image.texture);
            it = images_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

bool TextDrawing::Render(const Engine::UI::Text& text, float pixelsPerUnit, float wrapWidth, Image& out) {
    const Engine::UI::RichTextParse parse = text.Parse();
    // The glyphs' alpha against the text's own (the caller applies that).
    const float baseAlpha = text.color().a;
    std::vector<Line> lines(1);
    // The glyphs in lines; a word that passes the width moves to a new line
    // (a word wider than the line breaks between glyphs).
    std::size_t wordStart = 0;  // index in the current line's glyphs
    for (const Engine::UI::RichGlyph& g : parse.glyphs) {
        if (g.character == U'\n') {
            lines.emplace_back();
            wordStart = 0;
            continue;
        }
        const int size = static_cast<int>(std::lround(g.size * pixelsPerUnit));
        TTF_Font* font = FontOf(size, g.bold);
        if (font == nullptr) return false;
        PlacedGlyph placed;
        placed.font = font;
        placed.character = g.isSprite ? 0 : g.character;
        // Divides out the text's own alpha, which would otherwise count twice: a glyph at 0.25 in
        // a text at 0.5 is drawn at 0.5. A text at 0 skips the division.
        const float alpha = baseAlpha > 0 ? g.color.a / baseAlpha : g.color.a;
        placed.color = {Channel(g.color.r), Channel(g.color.g), Channel(g.color.b), Channel(alpha)};
        if (g.isSprite) {
            placed.advance = std::max(1, size);
        } else {
            int advance = 0;
            if (TTF_GlyphMetrics32(font, static_cast<Uint32>(g.character), nullptr, nullptr, nullptr, nullptr,
                                   &advance) != 0)
                advance = size / 2;
            placed.advance = advance;
        }
        Line* line = &lines.back();
        // A width of 0 or less turns wrapping off. Spaces never start a new line, and neither does
        // the first glyph of a line, however wide, or empty lines would pile up.
        if (wrapWidth > 0 && g.character != U' ' && line->width + placed.advance > wrapWidth && line->width > 0) {
            Line next;
            // Moves the unfinished word along. With a limit of 50 and glyphs 10 wide, the e of "ab
            // cdef" would reach 60, so c and d move to x 0 and 10 and e follows at 20. When the
            // word began the line, nothing moves and it breaks here.
            if (wordStart > 0 && wordStart < line->glyphs.size()) {
                next.glyphs.assign(line->glyphs.begin() + static_cast<long>(wordStart), line->glyphs.end());
                line->glyphs.resize(wordStart);
            }
            lines.push_back(std::move(next));
            line = &lines.back();
            line->width = 0;
            for (PlacedGlyph& moved : line->glyphs) {
                moved.x = line->width;
                line->width += moved.advance;
            }
            wordStart = 0;
        }
        placed.x = line->width;
        line->width += placed.advance;
        line->glyphs.push_back(placed);
        if (g.character == U' ') wordStart = line->glyphs.size();
    }
    int width = 0, height = 0;
    for (Line& line : lines) {
        // Trailing spaces take no room.
        while (!line.glyphs.empty() && line.glyphs.back().character == U' ') {
            line.width -= line.glyphs.back().advance;
            line.glyphs.pop_back();
        }
        for (const PlacedGlyph& g : line.glyphs) {
            line.ascent = std::max(line.ascent, TTF_FontAscent(g.font));
            line.height = std::max(line.height, TTF_FontLineSkip(g.font));
        }
        // An empty line has no glyphs to measure, so it takes the line height of the text's plain
        // font.
        if (line.height == 0) {
            TTF_Font* font = FontOf(static_cast<int>(std::lround(text.fontSize() * pixelsPerUnit)), false);
            if (font == nullptr) return false;
            line.height = TTF_FontLineSkip(font);
        }
        width = std::max(width, line.width);
        height += line.height;
    }
    // A text of nothing but spaces ends here without an image.
    if (width <= 0 || height <= 0) return false;
    width = std::min(width, kMaxImageSide);
    height = std::min(height, kMaxImageSide);
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (image == nullptr) return false;
    SDL_FillRect(image, nullptr, 0);
    int top = 0;
    for (const Line& line : lines) {
        // Every line is centred in the image. One wider than the capped image starts left of it
        // and is clipped at both ends.
        const int left = (width - line.width) / 2;
        for (const PlacedGlyph& g : line.glyphs) {
            if (g.character == 0 || g.character == U' ') continue;
            SDL_Surface* glyph = TTF_RenderGlyph32_Blended(g.font, static_cast<Uint32>(g.character), g.color);
            if (glyph == nullptr) continue;
            // Lowers smaller fonts onto the shared baseline: an ascent of 20 in a line with 30
            // starts 10 pixels further down.
            SDL_Rect at{left + g.x, top + line.ascent - TTF_FontAscent(g.font), glyph->w, glyph->h};
            SDL_BlitSurface(glyph, nullptr, image, &at);
            SDL_FreeSurface(glyph);
        }
        top += line.height;
    }
    out.texture = Textures::Upload(image);
    out.width = width;
    out.height = height;
    SDL_FreeSurface(image);
    return out.texture != 0;
}

}  // namespace Frontend

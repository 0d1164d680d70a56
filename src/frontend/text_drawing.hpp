#pragma once
// TextDrawing: the images of UI texts, drawn with a real font through
// SDL2_ttf. A text is drawn glyph by glyph from its rich-text parse, each
// glyph in its own colour, size and weight, wrapped at spaces to the width
// of its rect when word wrapping is on (and at line breaks); an inline
// sprite leaves its advance empty. The headless metrics stay what the game
// lays out with: the UI pass fits the drawn image into the text's rect.
//
// An image is kept while its text, sizes, colour channels and rect are
// unchanged, and asking for a kept one allocates nothing; texts not drawn
// in a frame lose theirs at EndFrame. The text colour's alpha is not in the
// image: its glyphs are drawn as opaque as they are against it (a glyph
// coloured more transparent than the text keeps that share), and the
// caller multiplies the image by the alpha, so a text fading out keeps its
// image. When the font file is
// missing or unreadable, one error names it and no text has an image (the
// UI pass draws a flat placeholder instead).
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "frontend/gl.hpp"

typedef struct _TTF_Font TTF_Font;

namespace Engine::UI {
class Text;
}

namespace Frontend {

class TextDrawing {
public:
    struct Image {
        GLuint texture = 0;
        int width = 0;  // pixels
        int height = 0;
    };

    // `fontFile`: the font every text is drawn with.
    bool Create(std::string fontFile);
    void Destroy();

    // The image of the text with its glyph sizes times `pixelsPerUnit`,
    // wrapped to `wrapWidth` pixels (0: no wrapping); null when the text
    // shows nothing or there is no font.
    const Image* Of(const Engine::UI::Text& text, float pixelsPerUnit, float wrapWidth);
    void EndFrame();
    bool hasFont() const { return !fontMissing_; }

private:
    TTF_Font* FontOf(int pixelSize, bool bold);
    bool Render(const Engine::UI::Text& text, float pixelsPerUnit, float wrapWidth, Image& out);

    // What an image is drawn from, besides the text itself.
    struct Key {
        float fontSize = 0;
        float pixelsPerUnit = 0;
        float wrapWidth = 0;
        float r = 0, g = 0, b = 0;
        bool richText = false;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        std::string text;
        Image image;
        bool made = false;
        bool used = false;
    };
    std::string fontFile_;
    bool fontMissing_ = false;
    bool ttfStarted_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::unordered_map<const Engine::UI::Text*, Entry> images_;
};

}  // namespace Frontend

/*
 * Measures rich text without a renderer: the text is parsed into glyphs, and one greedy pass over
 * them breaks lines and adds up widths and heights. The metric getters run that pass afresh
 * through Layout, at the size from SizeInUse and, except for the preferred width, wrapped at
 * AvailableWidth. ForceMeshUpdate keeps the chosen auto size in chosenSize_ and the result in
 * textInfo_. SetText and SetFontSize put chosenSize_ back to -1, and until the next
 * ForceMeshUpdate each read with auto sizing on searches for the size again.
 */
#include "platform/ui/text.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/ui/rect_transform.hpp"

namespace Engine::UI {

RichTextParse Text::Parse() const { return ParseRichText(m_text, color(), SizeInUse(), richText); }

// Takes only the plain text, so it passes the authored size and spares the auto-size search.
std::string Text::GetParsedText() const { return ParseRichText(m_text, color(), m_fontSize, richText).plainText; }

// A result of 0 tells Layout not to wrap.
float Text::AvailableWidth() const {
    if (!enableWordWrapping) return 0;
    if (auto* rt = rectTransform()) return rt->rect().width;
    return 0;
}

// At size 10 and maxWidth 20, "ab cd" reaches 25 at the "d": the line ends at 10, the "c" (5) is
// carried over, and the result is two lines, width 10 and height 24.
TextInfo Text::Layout(float size, float maxWidth) const {
    RichTextParse parse = ParseRichText(m_text, color(), size, richText);
    TextInfo info;
    float lineWidth = 0;       // width of the line so far, trailing spaces included
    float lineSolidWidth = 0;  // without trailing spaces
    float lineMaxSize = 0;
    float lastSpaceSolid = -1;  // solid width before the last space of the line
    float sinceSpace = 0;       // width after the last space
    float sizeSinceSpace = 0;
    bool lineHasGlyphs = false;
    auto endLine = [&] {
        info.width = std::max(info.width, lineSolidWidth);
        info.height += (lineMaxSize > 0 ? lineMaxSize : size) * kLineHeight;
        ++info.lineCount;
        lineWidth = lineSolidWidth = lineMaxSize = 0;
        lastSpaceSolid = -1;
        sinceSpace = sizeSinceSpace = 0;
        lineHasGlyphs = false;
    };
    for (const RichGlyph& g : parse.glyphs) {
        if (!g.isSprite && g.character == U'\n') {
            endLine();
            continue;
        }
        ++info.characterCount;
        float advance = g.size * (g.isSprite ? kSpriteAdvance : (g.bold ? kBoldAdvance : kAdvance));
        bool space = !g.isSprite && (g.character == U' ' || g.character == U'\t');
        if (space) {
            // In a run of spaces the solid width stays the same, so a break here drops the whole
            // run from the line's width.
            lastSpaceSolid = lineSolidWidth;
            lineWidth += advance;
            sinceSpace = 0;
            sizeSinceSpace = 0;
            lineHasGlyphs = true;
            continue;
        }
        // lineHasGlyphs lets a glyph wider than maxWidth stand on an otherwise empty line instead
        // of ending that line first.
        if (maxWidth > 0 && lineHasGlyphs && lineWidth + advance > maxWidth + 1e-4f) {
            if (lastSpaceSolid >= 0 && sinceSpace > 0) {
                // The word so far moves to a new line.
                float carried = sinceSpace;
                float carriedSize = sizeSinceSpace;
                lineSolidWidth = lastSpaceSolid;
                endLine();
                lineWidth = lineSolidWidth = carried;
                sinceSpace = carried;
                sizeSinceSpace = lineMaxSize = carriedSize;
                lineHasGlyphs = true;
            } else {
                // Either the word has filled the line by itself and is split here, or this glyph
                // directly follows a space and nothing needs carrying.
                endLine();
            }
        }
        lineWidth += advance;
        lineSolidWidth = lineWidth;
        sinceSpace += advance;
        sizeSinceSpace = std::max(sizeSinceSpace, g.size);
        lineMaxSize = std::max(lineMaxSize, g.size);
        lineHasGlyphs = true;
    }
    // Empty text has no lines, while a single newline gives two: the one it ends and the one after
    // it.
    if (parse.glyphs.empty()) return TextInfo{};
    endLine();
    return info;
}

float Text::SizeInUse() const {
    if (!enableAutoSizing) return m_fontSize;
    if (chosenSize_ > 0) return chosenSize_;
    auto* rt = rectTransform();
    float best = fontSizeMax;
    if (rt != nullptr) {
        Rect r = rt->rect();
        best = fontSizeMin;
        // The search goes down in whole steps, so the first size that fits is the largest: a
        // maximum of 72.5 starts at 72.
        for (float s = std::floor(fontSizeMax); s >= fontSizeMin; s -= 1.0f) {
            TextInfo info = Layout(s, enableWordWrapping ? r.width : 0);
            if (info.width <= r.width + 1e-4f && info.height <= r.height + 1e-4f) {
                best = s;
                break;
            }
        }
    }
    return best;
}

float Text::fontSize() const { return SizeInUse(); }

void Text::ForceMeshUpdate() {
    const float chosen = chosenSize_;
    // Cleared first, since SizeInUse would otherwise return the cached size without searching.
    chosenSize_ = -1;
    float size = SizeInUse();
    if (enableAutoSizing) chosenSize_ = size;
    // The version grows only when the chosen size differs, so repeating the call on an unchanged
    // label does not ask for another layout.
    if (std::memcmp(&chosen, &chosenSize_, sizeof chosen) != 0) ++layoutVersion_;
    textInfo_ = Layout(size, AvailableWidth());
}

float Text::preferredWidth() const { return Layout(SizeInUse(), 0).width; }
float Text::preferredHeight() const { return Layout(SizeInUse(), AvailableWidth()).height; }
int Text::lineCount() const { return Layout(SizeInUse(), AvailableWidth()).lineCount; }

}  // namespace Engine::UI

#pragma once
// The rich-text markup of UI texts: tags in angle brackets that style the
// characters after them.
//
//   <color=#RRGGBB> <color=#RRGGBBAA> ... </color>   colour (the 8-digit
//                                                    form sets the alpha too)
//   <alpha=#AA> ... </alpha>                         alpha only
//   <size=N> <size=N%> <size=+N> <size=-N> ... </size>
//   <b> ... </b>                                     bold
//   <sprite=N> <sprite index=N> <sprite name="x">    an inline sprite (one glyph)
//   <br>                                             a line break
//
// Other tags of the markup family (i, u, s, align, cspace, font, indent,
// line-height, line-indent, link, lowercase, uppercase, smallcaps, margin,
// mark, mspace, noparse, nobr, pos, voffset, width, style, gradient,
// rotate, sub, sup, strikethrough, underline) are consumed without effect
// headless. Anything else in angle brackets, a tag with a bad value, or a
// '<' without a closing '>' is shown as typed. Text is UTF-8; one glyph is
// one code point.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/util/color.hpp"

namespace Engine::UI {

struct RichGlyph {
    char32_t character = 0;  // 0 for a sprite
    Color color;
    float size = 0;
    bool bold = false;
    bool isSprite = false;
    int spriteIndex = -1;
    std::string spriteName;
    std::size_t sourceIndex = 0;  // byte offset in the marked-up text
};

struct RichTextParse {
    std::vector<RichGlyph> glyphs;
    // The visible characters without markup (a sprite is not in it).
    std::string plainText;
};

// Parses marked-up text; with richText false every character is a glyph.
RichTextParse ParseRichText(std::string_view text, const Color& baseColor, float baseSize, bool richText = true);

}  // namespace Engine::UI

/*
 * Turns marked-up text into a flat list of glyphs, each carrying the full style in force where it
 * stands, plus the plain text. The parser walks the input once from left to right: at a '<' it
 * tries to apply a tag, and whatever is no accepted tag falls through to be decoded as one
 * character. Opening tags push onto the stacks in Style and closing tags pop them, so the style of
 * a glyph is read from the tops of the stacks at the moment it is emitted.
 */
#include "platform/ui/rich_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/util/utf8.hpp"

namespace Engine::UI {
namespace {

// Names are matched exactly, in lower case. Both the opening and the closing form of these are
// swallowed, whatever value the opening form carries.
constexpr std::array<std::string_view, 30> kInertTags = {
    "i",         "u",         "s",          "align",     "cspace",   "font",   "indent", "line-height", "line-indent",
    "link",      "lowercase", "uppercase",  "smallcaps", "margin",   "mark",   "mspace", "noparse",     "nobr",
    "pos",       "voffset",   "width",      "style",     "gradient", "rotate", "sub",    "sup",         "strikethrough",
    "underline", "allcaps",   "font-weight"};

bool IsInert(std::string_view name) {
    return std::find(kInertTags.begin(), kInertTags.end(), name) != kInertTags.end();
}

// Succeeds only if the whole string is a number: "12" gives 12, while "12x" and an empty string
// give nullopt. The leading '+' is dropped first because from_chars does not accept one.
std::optional<float> ParseFloat(std::string_view v) {
    float out = 0;
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    return out;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// One stack per property, so spans of different kinds may overlap without being properly nested.
// Bold has no value to restore, so a depth counter is enough.
struct Style {
    std::vector<Color> colors;
    std::vector<float> alphas;
    std::vector<float> sizes;
    int bold = 0;
};

}  // namespace

RichTextParse ParseRichText(std::string_view text, const Color& baseColor, float baseSize, bool richText) {
    RichTextParse out;
    Style style;
    // Builds an empty glyph in the style now in force. An open alpha span overrides the alpha of
    // the colour, whichever of the two was opened last.
    auto current = [&] {
        RichGlyph g;
        g.color = style.colors.empty() ? baseColor : style.colors.back();
        if (!style.alphas.empty()) g.color.a = style.alphas.back();
        g.size = style.sizes.empty() ? baseSize : style.sizes.back();
        g.bold = style.bold > 0;
        return g;
    };

    // Applies the tag text between '<' and '>'; false when it is no tag.
    auto applyTag = [&](std::string_view tag, std::size_t at) -> bool {
        bool closing = !tag.empty() && tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        std::string_view name = tag;
        std::string_view value;
        std::size_t cut = tag.find_first_of("= ");
        if (cut != std::string_view::npos) {
            name = tag.substr(0, cut);
            value = tag.substr(cut + (tag[cut] == '=' ? 1 : 0));
        }
        if (name.empty()) return false;
        if (closing) {
            // A closing tag takes no value, so "/size=3" is shown as typed. One with nothing left
            // to close is still consumed, and the empty checks below keep the stacks from being
            // popped too far.
            if (!value.empty()) return false;
            if (name == "color") {
                if (!style.colors.empty()) style.colors.pop_back();
            } else if (name == "alpha") {
                if (!style.alphas.empty()) style.alphas.pop_back();
            } else if (name == "size") {
                if (!style.sizes.empty()) style.sizes.pop_back();
            } else if (name == "b") {
                if (style.bold > 0) --style.bold;
            } else if (!IsInert(name)) {
                return false;
            }
            return true;
        }
        if (name == "color") {
            auto c = Color::FromHex(Unquote(value));
            if (!c || Unquote(value).empty() || Unquote(value).front() != '#') return false;
            Color next = *c;
            // Seven characters are '#' and six digits, which say nothing about alpha, so the
            // colour keeps the alpha in force around it.
            if (Unquote(value).size() == 7) next.a = current().color.a;
            style.colors.push_back(next);
            return true;
        }
        if (name == "alpha") {
            std::string_view v = Unquote(value);
            if (v.size() != 3 || v.front() != '#') return false;
            // Borrows the colour parser for the two digits by placing them as the alpha of a black
            // colour: "#80" becomes "#00000080".
            auto c = Color::FromHex(std::string("#000000") + std::string(v.substr(1)));
            if (!c) return false;
            style.alphas.push_back(c->a);
            return true;
        }
        if (name == "size") {
            std::string_view v = Unquote(value);
            // Percentages and signed values are relative to the surrounding size, em to the base
            // size. With a base of 20 inside a span of 40, "50%" gives 20, "+5" gives 45 and "2em"
            // gives 40.
            float base = current().size;
            if (v.empty()) return false;
            std::optional<float> n;
            if (v.back() == '%') {
                n = ParseFloat(v.substr(0, v.size() - 1));
                if (n) n = base * *n / 100.0f;
            } else if (v.front() == '+' || v.front() == '-') {
                n = ParseFloat(v);
                if (n) n = base + *n;
            } else {
                if (v.size() > 2 && v.substr(v.size() - 2) == "em") {
                    n = ParseFloat(v.substr(0, v.size() - 2));
                    if (n) n = baseSize * *n;
                } else {
                    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v = v.substr(0, v.size() - 2);
                    n = ParseFloat(v);
                }
            }
            // A relative size can fall below zero, such as "-30" within 20. The tag is then
            // refused and nothing is pushed; zero is allowed.
            if (!n || *n < 0) return false;
            style.sizes.push_back(*n);
            return true;
        }
        if (name == "b") {
            if (!value.empty()) return false;
            ++style.bold;
            return true;
        }
        // The line break is a real glyph and also enters the plain text; its source index is that
        // of the '<'.
        if (name == "br") {
            RichGlyph g = current();
            g.character = U'\n';
            g.sourceIndex = at;
            out.glyphs.push_back(g);
            out.plainText += '\n';
            return true;
        }
        if (name == "sprite") {
            RichGlyph g = current();
            g.isSprite = true;
            g.sourceIndex = at;
            std::string_view v = value;
            if (cut == std::string_view::npos) return false;
            if (tag[cut] == '=') {
                auto n = ParseFloat(Unquote(v));
                if (!n) return false;
                g.spriteIndex = static_cast<int>(*n);
            } else {
                // attributes: index=N or name="x"
                auto eq = v.find('=');
                if (eq == std::string_view::npos) return false;
                std::string_view key = v.substr(0, eq);
                std::string_view val = Unquote(v.substr(eq + 1));
                if (key == "index") {
                    auto n = ParseFloat(val);
                    if (!n) return false;
                    g.spriteIndex = static_cast<int>(*n);
                } else if (key == "name") {
                    g.spriteName = std::string(val);
                } else {
                    return false;
                }
            }
            // Nothing is added to plainText here, so after a sprite the glyph positions and the
            // characters of plainText no longer line up.
            out.glyphs.push_back(std::move(g));
            return true;
        }
        // An unknown name yields false, which makes the caller show the tag as text.
        return IsInert(name);
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view inner = text.substr(i + 1, close - i - 1);
                // An inner '<' means the first one opened no tag. In "a < b <b>c" the first '<'
                // becomes a character and the second gets its own try. An empty pair "<>" is text
                // too.
                if (inner.find('<') == std::string_view::npos && applyTag(inner, i)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a refused tag just its '<' is emitted here; the characters behind it go through
        // the loop like others.
        std::size_t at = i;
        char32_t cp;
        std::size_t length = DecodeUtf8(text, i, cp);
        // The byte 0xE9 on its own becomes U+00E9 and is written to plainText as two bytes.
        // Setting the length to 1 also keeps the loop moving forward.
        if (length == 0) {  // a stray byte stands for itself
            cp = static_cast<unsigned char>(text[i]);
            length = 1;
        }
        i += length;
        RichGlyph g = current();
        g.character = cp;
        g.sourceIndex = at;
        out.glyphs.push_back(g);
        AppendUtf8(out.plainText, cp);
    }
    return out;
}

}  // namespace Engine::UI

#pragma once
// Text: a rich-text label (rich_text.hpp), with deterministic headless
// metrics so that layout can be asserted on.
//
// Metrics at font size S: every glyph advances 0.5 S (bold 0.55 S, an
// inline sprite 1.0 S, each at the glyph's own size); a line is 1.2 times
// its largest glyph size high (an empty line 1.2 S). Words wrap at spaces
// when enableWordWrapping is on and the element has a rect transform of
// positive width; a word longer than the width breaks between glyphs.
// Trailing spaces do not count towards a line's width.
//
// preferredWidth is the widest line without wrapping, preferredHeight the
// height of every line at the current width, lineCount the lines at the
// current width. With enableAutoSizing the font size in use is the largest
// whole size from fontSizeMax down to fontSizeMin whose text fits the rect
// (fontSizeMin when none fits; fontSizeMax without a rect); fontSize()
// reports the size in use, chosen when the text is laid out
// (ForceMeshUpdate, or any metric read).
//
// `font` names the label's font asset (font_asset.hpp); none is the
// renderer's default. The headless metrics are the same for every font.
//
// With enableVertexGradient the glyphs are tinted by colorGradient, a
// four-corner gradient (top left, top right, bottom left, bottom right)
// multiplied with the text's colour; without it the colour alone is used.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "platform/object/object.hpp"
#include "platform/ui/font_asset.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/rich_text.hpp"

namespace Engine::UI {

struct VertexGradient {
    Color topLeft = Color::white();
    Color topRight = Color::white();
    Color bottomLeft = Color::white();
    Color bottomRight = Color::white();

    bool operator==(const VertexGradient&) const = default;
};
BOOST_DESCRIBE_STRUCT(VertexGradient, (), (topLeft, topRight, bottomLeft, bottomRight))

struct TextInfo {
    int characterCount = 0;  // visible glyphs, sprites included
    int lineCount = 0;
    float width = 0;
    float height = 0;
};

class Text : public Graphic, public ILayoutElement {
public:
    bool enableAutoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    bool richText = true;
    bool enableWordWrapping = true;
    Ref<FontAsset> font;
    bool enableVertexGradient = false;
    VertexGradient colorGradient;

    const std::string& text() const { return m_text; }
    void SetText(std::string text) {
        m_text = std::move(text);
        chosenSize_ = -1;
        ++layoutVersion_;
    }

    // The size in use (see above); setting it sets the authored size.
    float fontSize() const;
    void SetFontSize(float size) {
        m_fontSize = size;
        chosenSize_ = -1;
        ++layoutVersion_;
    }

    // Lays the text out now: chooses the auto size and fills textInfo.
    void ForceMeshUpdate();
    const TextInfo& textInfo() const { return textInfo_; }

    // As a layout element (layout_element.hpp): no min or flexible size.
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int lineCount() const;
    // The visible characters without markup.
    std::string GetParsedText() const;
    RichTextParse Parse() const;

    // Engine use (the layout rebuilder): grows whenever the text, the
    // authored size or the chosen auto size changes.
    std::uint32_t layoutVersion() const { return layoutVersion_; }

    static constexpr float kAdvance = 0.5f;
    static constexpr float kBoldAdvance = 0.55f;
    static constexpr float kSpriteAdvance = 1.0f;
    static constexpr float kLineHeight = 1.2f;

    BOOST_DESCRIBE_CLASS(Text, (Graphic),
                         (enableAutoSizing, fontSizeMin, fontSizeMax, richText, enableWordWrapping, font,
                          enableVertexGradient, colorGradient),
                         (), (m_text, m_fontSize))

private:
    TextInfo Layout(float size, float maxWidth) const;
    float AvailableWidth() const;
    float SizeInUse() const;

    std::string m_text;
    float m_fontSize = 36;
    mutable float chosenSize_ = -1;
    std::uint32_t layoutVersion_ = 0;
    TextInfo textInfo_;
};

}  // namespace Engine::UI

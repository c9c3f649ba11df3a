/*
 * Turns text and a font into laid-out glyphs and draws them as quads. Each setter that affects the
 * layout stores its value and rebuilds the layout at once, so the content size is current when the
 * setter returns. `draw` reuses that layout and applies the max-width shrink as a scale.
 */
#include "engine/nodes/Label.h"

#include "engine/draw/DrawList.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// Text and alignment go in before the font, so these calls find no font and build no layout; the
// caller's font setter then builds it once.
LabelPtr unset(std::string_view text, Align align) {
    auto label = std::make_shared<Label>();
    label->setText(text);
    label->setAlignment(align);
    return label;
}

}  // namespace

LabelPtr Label::bitmap(std::string_view fontFile, std::string_view text, Align align) {
    LabelPtr label = unset(text, align);
    label->setBitmapFont(fontFile);
    return label;
}

LabelPtr Label::trueType(std::string_view fontFile, float size, std::string_view text, Align align) {
    LabelPtr label = unset(text, align);
    label->setTrueTypeFont(fontFile, size);
    return label;
}

Label::Label() {
    setAnchor({0.5f, 0.5f});
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    layOut();
}

void Label::setBitmapFont(std::string_view fontFile) {
    _font = Font::bitmap(fontFile);
    layOut();
}

void Label::setTrueTypeFont(std::string_view fontFile, float size) {
    _font = Font::trueType(fontFile, size);
    layOut();
}

void Label::setAlignment(Align align) {
    _align = align;
    layOut();
}

void Label::setBox(Size box) {
    _box = box;
    layOut();
}

void Label::setMaxWidth(float width) {
    _maxWidth = width;
    layOut();
}

void Label::layOut() {
    _layout = _font ? std::make_unique<TextLayout>(*_font, _text, _align, _box) : nullptr;
    const Size natural = _layout ? _layout->size : Size();
    // Both sides take one factor: text 300 by 30 with a max width of 200 gives 200 by 20. `fit`
    // must keep the same condition and ratio, or the glyphs would no longer match the content
    // size.
    setContentSize(_maxWidth > 0 && natural.width > _maxWidth ? natural * (_maxWidth / natural.width) : natural);
}

float Label::emSize() const {
    return _font ? _font->emSize() * fit() : 0;
}

float Label::fit() const {
    return _layout && _maxWidth > 0 && _layout->size.width > _maxWidth ? _maxWidth / _layout->size.width : 1;
}

void Label::draw(DrawList& list, const Affine& world, float opacity) {
    if (!_layout) return;
    const float shrink = fit();
    Affine fitted = world * Affine{{shrink, 0}, {0, shrink}, {}};
    // Small text at its natural size stays crisp only on whole pixels.
    if (fitted.xAxis == Vec2(1, 0)) fitted.offset = {std::round(fitted.offset.x), std::round(fitted.offset.y)};

    // The letters that the font lacks are painted when the text is first drawn where it can be seen: a list of a
    // thousand names pays for the rows in view.
    const bool isSeen = list.view().intersects(fitted.bounds(_layout->reach()));
    if (isSeen) _layout->paint();

    const DrawList::Tint tint = DrawList::tintOf(color(), opacity);
    // The axis length is the drawn scale: 0.8 from the world times 0.6 from the shrink is 0.48,
    // which selects the half-size picture where a glyph has one.
    const bool isSmall = std::hypot(fitted.xAxis.x, fitted.xAxis.y) <= 0.5f;
    for (const auto& [glyph, area, isFallback] : _layout->glyphs) {
        // Out of view `paint` was not called above, so a fallback glyph may have no picture yet.
        if (isFallback && !isSeen) continue;
        if (isSmall && glyph->halfSize) {
            const Rect source{glyph->source.origin / 2, glyph->source.size * 0.5f};
            list.addQuad(glyph->halfSize, source, area, fitted, tint, _blend);
        } else {
            list.addQuad(glyph->texture, glyph->source, area, fitted, tint, _blend);
        }
    }
}

}  // namespace engine

#pragma once
// The game's one look for screens: cream panels with a soft brown outline, large rounded
// buttons with pressed and disabled looks, text sizes that read on a phone. Every screen
// builder makes its widgets through these helpers so the game looks like one game.
//
// Positions are centre offsets in canvas units from the parent's anchor point (the parent's
// centre unless `anchor` says otherwise); see engine::RectTransform.
#include <string>

#include "engine/engine.h"

namespace ui {

namespace palette {
inline constexpr engine::Color cream = engine::Color::hex(0xfff4e3);
inline constexpr engine::Color creamDeep = engine::Color::hex(0xf6e2c6);
inline constexpr engine::Color outline = engine::Color::hex(0x8a5a3c);
inline constexpr engine::Color text = engine::Color::hex(0x4a3426);
inline constexpr engine::Color textSoft = engine::Color::hex(0x8a6a55);
inline constexpr engine::Color strawberry = engine::Color::hex(0xf07f8c);
inline constexpr engine::Color strawberryDeep = engine::Color::hex(0xc95766);
inline constexpr engine::Color mint = engine::Color::hex(0x7fcfae);
inline constexpr engine::Color mintDeep = engine::Color::hex(0x4f9f80);
inline constexpr engine::Color butter = engine::Color::hex(0xffd774);
inline constexpr engine::Color disabled = engine::Color::hex(0xd9cfc4);
inline constexpr engine::Color disabledText = engine::Color::hex(0xa89a8c);
inline constexpr engine::Color white = engine::Color::hex(0xffffff);
inline constexpr engine::Color backdrop{0.16f, 0.10f, 0.06f, 0.55f};
}  // namespace palette

// Text sizes in canvas units.
namespace textSize {
inline constexpr float title = 60, heading = 44, body = 32, small = 28;
}  // namespace textSize

enum class ButtonStyle {
  primary,    // strawberry with white text: the one main action of a screen
  secondary,  // cream with brown text
  positive,   // mint: go on, confirm
};

// An empty UI element.
engine::Object& element(engine::Object& parent, const std::string& name, engine::Vec2 pos,
                        engine::Vec2 size, engine::Vec2 anchor = {0.5f, 0.5f});
// An element that fills its parent (minus `inset` on every side).
engine::Object& stretched(engine::Object& parent, const std::string& name, float inset = 0);

// A cream card with the brown outline.
engine::Panel& panel(engine::Object& parent, const std::string& name, engine::Vec2 pos,
                     engine::Vec2 size, engine::Color fill = palette::cream, float radius = 28);

engine::Label& label(engine::Object& parent, const std::string& name, const std::string& text,
                     engine::Vec2 pos, engine::Vec2 size, float fontSize = textSize::body,
                     engine::Color color = palette::text,
                     engine::HAlign halign = engine::HAlign::center);

// A picture; keeps its aspect inside the rect when `aspect` > 0 (width / height).
engine::Image& image(engine::Object& parent, const std::string& name, const std::string& picture,
                     engine::Vec2 pos, engine::Vec2 size, float aspect = 0);

// A rounded button with a text; the text is the child label "text". At least 88 units high
// reads as a touch target on a phone.
engine::Button& button(engine::Object& parent, const std::string& name, const std::string& text,
                       engine::Vec2 pos, engine::Vec2 size,
                       ButtonStyle style = ButtonStyle::secondary);

// A round button showing an icon (settings, close, arrows).
engine::Button& iconButton(engine::Object& parent, const std::string& name,
                           const std::string& picture, engine::Vec2 pos, float diameter = 96);

// A volume slider: track, fill and handle, with the handle large enough for a thumb.
engine::Slider& slider(engine::Object& parent, const std::string& name, engine::Vec2 pos,
                       float width = 520);

// A modal window: a dimmed backdrop that eats presses over the whole canvas, a cream frame of
// `size` and a title ribbon. Returns the window's root object (named `name`, the class name of
// its behaviour); content goes under the child "frame".
engine::Object& window(engine::Object& parent, const std::string& name, const std::string& title,
                       engine::Vec2 size);
// The content parent of a window made by window().
engine::Object& frameOf(engine::Object& window);

// Gives a button made by button() the colours of another style (a choice that is lit).
void setButtonStyle(engine::Button& button, ButtonStyle style);

// The text label of a button made by button().
engine::Label& textOf(engine::Button& button);

}  // namespace ui

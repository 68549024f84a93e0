/*
 * Builds widgets by creating child objects, adding engine components and filling in their palette
 * colours and sizes. Most helpers start from element(), which places a rect, and return the
 * component or object for the caller to adjust. Buttons are made of an edge panel on the root and
 * a shorter face on a child, tied together by a ButtonFace that repaints both when the state
 * changes. The child names "face", "text" and "frame" are lookup paths for textOf(), frameOf() and
 * other code, so renaming one means changing its lookups too.
 */
#include "widgets/ui_kit.h"

#include "widgets/button_face.h"

namespace ui {

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace {

// Scales the three colour channels and keeps alpha, so 0.9 gives a shade a tenth darker with the
// same opacity.
engine::Color darker(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

struct ButtonColors {
  Color fill, pressed, edge, text;
};

ButtonColors colorsOf(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::primary:
      return {palette::strawberry, darker(palette::strawberry, 0.9f), palette::strawberryDeep,
              palette::white};
    case ButtonStyle::positive:
      return {palette::mint, darker(palette::mint, 0.9f), palette::mintDeep, palette::white};
    case ButtonStyle::secondary:
      // Leaves the switch for the shared return below, which also covers any value without a case.
      break;
  }
  return {palette::cream, palette::creamDeep, palette::outline, palette::text};
}

}  // namespace

Object& element(Object& parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchor) {
  Object& o = engine::createObject(name, &parent);
  auto& rect = o.add<engine::RectTransform>();
  rect.pos = pos;
  rect.size = size;
  rect.anchor = anchor;
  return o;
}

Object& stretched(Object& parent, const std::string& name, float inset) {
  Object& o = engine::createObject(name, &parent);
  auto& rect = o.add<engine::RectTransform>();
  rect.stretch = true;
  rect.inset = inset;
  return o;
}

engine::Panel& panel(Object& parent, const std::string& name, Vec2 pos, Vec2 size, Color fill,
                     float radius) {
  auto& p = element(parent, name, pos, size).add<engine::Panel>();
  p.fill = fill;
  p.stroke = palette::outline;
  p.strokeWidth = 4;
  p.radius = radius;
  return p;
}

engine::Label& label(Object& parent, const std::string& name, const std::string& text, Vec2 pos,
                     Vec2 size, float fontSize, Color color, engine::HAlign halign) {
  auto& l = element(parent, name, pos, size).add<engine::Label>();
  l.text = text;
  l.fontSize = fontSize;
  l.color = color;
  l.halign = halign;
  return l;
}

engine::Image& image(Object& parent, const std::string& name, const std::string& picture, Vec2 pos,
                     Vec2 size, float aspect) {
  auto& i = element(parent, name, pos, size).add<engine::Image>();
  i.picture = picture;
  // With an aspect of 0 the image keeps its own default settings.
  if (aspect > 0) {
    i.preserveAspect = true;
    i.aspect = aspect;
  }
  return i;
}

engine::Button& button(Object& parent, const std::string& name, const std::string& text, Vec2 pos,
                       Vec2 size, ButtonStyle style) {
  const ButtonColors colors = colorsOf(style);
  Object& root = element(parent, name, pos, size);
  auto& b = root.add<engine::Button>();
  auto& face = root.add<ButtonFace>();

  // The edge fills the whole rect; the face stands `lift` units above it.
  auto& edge = root.add<engine::Panel>();
  // Scales with height: a button 100 high gets corners of 30.
  edge.radius = size.y * 0.3f;
  edge.stroke = palette::outline;
  edge.strokeWidth = 4;
  // Moving the shorter face up by half the lift lines up the tops and leaves the lift showing
  // below. At height 100 and lift 6 the face is 94 high at y = -3, so it spans -50 to 44 within a
  // root spanning -50 to 50.
  Object& faceObj = element(root, "face", {0, -face.lift / 2}, {size.x, size.y - face.lift});
  auto& facePanel = faceObj.add<engine::Panel>();
  facePanel.radius = edge.radius;
  facePanel.strokeWidth = 4;
  // The label keeps 16 units free at each side and 6 above and below. Height also picks the font:
  // 100 gets the heading size, 80 the body size.
  auto& l = label(faceObj, "text", text, {0, 0}, {size.x - 32, size.y - face.lift - 12},
                  size.y >= 100 ? textSize::heading : textSize::body, colors.text);
  l.bold = true;

  // showState() uses face, faceRect and edge without a null check, so these must be set before the
  // button's state is first shown. It also supplies the face's fill and stroke and the edge's
  // fill, which is why they are not set above.
  face.face = &facePanel;
  face.faceRect = faceObj.get<engine::RectTransform>();
  face.edge = &edge;
  face.text = &l;
  face.fill = colors.fill;
  face.pressedFill = colors.pressed;
  face.edgeFill = colors.edge;
  face.textColor = colors.text;
  return b;
}

void setButtonStyle(engine::Button& button, ButtonStyle style) {
  auto* face = button.object().get<ButtonFace>();
  // A button without a ButtonFace is left unchanged.
  if (!face) return;
  const ButtonColors colors = colorsOf(style);
  face->fill = colors.fill;
  face->pressedFill = colors.pressed;
  face->edgeFill = colors.edge;
  face->textColor = colors.text;
  // Repaints now, since the new colours are only stored values until showState() copies them to
  // the panels.
  face->showState(button);
}

engine::Button& iconButton(Object& parent, const std::string& name, const std::string& picture,
                           Vec2 pos, float diameter) {
  Object& root = element(parent, name, pos, {diameter, diameter});
  auto& b = root.add<engine::Button>();
  auto& face = root.add<ButtonFace>();
  auto& edge = root.add<engine::Panel>();
  edge.radius = diameter / 2;
  edge.stroke = palette::outline;
  edge.strokeWidth = 4;
  Object& faceObj = element(root, "face", {0, -face.lift / 2}, {diameter, diameter - face.lift});
  auto& facePanel = faceObj.add<engine::Panel>();
  // Half the face's height, the shorter side: a diameter of 96 gives a face of 96 x 90 with a
  // radius of 45.
  facePanel.radius = (diameter - face.lift) / 2;
  facePanel.strokeWidth = 4;
  image(faceObj, "icon", picture, {0, 0}, {diameter * 0.62f, diameter * 0.62f}, 1.0f);

  // face.text stays null because there is no label; showState() skips it, and the icon keeps its
  // colours in every state.
  face.face = &facePanel;
  face.faceRect = faceObj.get<engine::RectTransform>();
  face.edge = &edge;
  face.fill = palette::cream;
  face.pressedFill = palette::creamDeep;
  face.edgeFill = palette::outline;
  face.textColor = palette::text;
  return b;
}

engine::Slider& slider(Object& parent, const std::string& name, Vec2 pos, float width) {
  auto& s = element(parent, name, pos, {width, 72}).add<engine::Slider>();
  s.track = palette::creamDeep;
  s.fill = palette::strawberry;
  s.handle = palette::white;
  s.handleStroke = palette::outline;
  return s;
}

Object& window(Object& parent, const std::string& name, const std::string& title, Vec2 size) {
  Object& root = stretched(parent, name);
  root.get<engine::RectTransform>()->onTop = true;
  auto& dim = root.add<engine::Image>();
  dim.color = palette::backdrop;
  root.add<engine::InputBlocker>();

  engine::Panel& frame = panel(root, "frame", {0, 0}, size, palette::cream, 36);
  frame.strokeWidth = 6;
  // Centred on the frame's top edge, so half of its 96 units stand above the frame. A window 700
  // high puts it at y = -350.
  Object& ribbon = element(frame.object(), "ribbon", {0, -size.y / 2}, {520, 96});
  auto& ribbonPanel = ribbon.add<engine::Panel>();
  ribbonPanel.fill = palette::strawberry;
  ribbonPanel.stroke = palette::strawberryDeep;
  ribbonPanel.strokeWidth = 5;
  // Half the ribbon's height, which makes its ends fully round.
  ribbonPanel.radius = 48;
  auto& t = label(ribbon, "title", title, {0, 0}, {480, 80}, textSize::heading, palette::white);
  t.bold = true;
  t.outline = palette::strawberryDeep;
  t.outlineWidth = 2;
  return root;
}

// The root must have a direct child "frame", as window() makes, because the result is dereferenced
// unchecked.
Object& frameOf(Object& window) {
  return *window.child("frame");
}

// Needs the "face/text" label that button() builds; iconButton() makes none, so its buttons must
// not be passed here.
engine::Label& textOf(engine::Button& button) {
  return *button.object().find("face/text")->get<engine::Label>();
}

}  // namespace ui

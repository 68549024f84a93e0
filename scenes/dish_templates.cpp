/*
 * Makes one dish template per character, showing that character's cake picture, with the position
 * in the list equal to the character's index.
 */
#include <string>

#include "scenes/shop_templates.h"
#include "state/character_texts.h"
#include "widgets/world_sprite.h"

namespace {
constexpr int dishOrder = 12;  // over the table top and the waiter's tray
}  // namespace

std::string cakePicture(Character chef) {
  // charIds holds string views, which + does not join to a literal, hence the std::string; index 1
  // gives food/ora_cake.svg.
  return "food/" + std::string(texts::charIds[idx(chef)]) + "_cake.svg";
}

std::vector<engine::Template> makeDishTemplates() {
  std::vector<engine::Template> dishes;
  for (int c = 0; c < kCharCount; ++c)
    dishes.push_back([c](engine::Object* parent) -> engine::Object& {
      engine::Object& dish = engine::createObject("pFood" + std::to_string(c), parent);
      auto& picture = dish.add<engine::SpriteRenderer>();
      picture.picture = cakePicture(static_cast<Character>(c));
      picture.size = {0.75f, 0.67f};
      picture.sortingOrder = dishOrder;
      return dish;
    });
  return dishes;
}

/*
 * Maps an Ingredient to a fixed literal; none, or a value outside the enumeration, leaves the
 * switch and gives "none".
 */
#include "state/enums.h"

const char* ingredientName(Ingredient ingredient) {
  switch (ingredient) {
    case Ingredient::decor:
      return "decor";
    case Ingredient::candy:
      return "candy";
    case Ingredient::iceCream:
      return "iceCream";
    case Ingredient::cookie:
      return "cookie";
    case Ingredient::chocolate:
      return "chocolate";
    case Ingredient::cream:
      return "cream";
    case Ingredient::none:
      break;
  }
  return "none";
}

/*
 * Maps each ingredient to its member name as a string literal; none and values outside the
 * enumeration both end at the final return.
 */
#include "state/enums.h"

const char* ingredientName(eIngredient ingredient) {
  switch (ingredient) {
    case eIngredient::decor:
      return "decor";
    case eIngredient::candy:
      return "candy";
    case eIngredient::iceCream:
      return "iceCream";
    case eIngredient::cookie:
      return "cookie";
    case eIngredient::chocolate:
      return "chocolate";
    case eIngredient::cream:
      return "cream";
    case eIngredient::none:
      break;
  }
  return "none";
}

#pragma once
// The game's enumerations. Every per-character array has six entries in Character order, every
// per-ingredient array six entries in Ingredient order; character i brings ingredient i.

enum class Character { me = 0, ora = 1, pem = 2, tuv = 3, nisa = 4, kado = 5, none = 6 };

enum class WorkPosition { waiter = 0, chef = 1, explorer = 2, rest = 3, none = 4 };

enum class Ingredient {
  decor = 0,
  candy = 1,
  iceCream = 2,
  cookie = 3,
  chocolate = 4,
  cream = 5,
  none = 6
};

// The shop's eight places: the waiting line, the six tables, the kitchen.
enum class PlaceId {
  waitLine = 0,
  table0 = 1,
  table1 = 2,
  table2 = 3,
  table3 = 4,
  table4 = 5,
  table5 = 6,
  kitchen = 7,
  none = 8
};

// What a waiter carries, as its HUD tab shows it.
enum class Carrying { customer = 0, food = 1, none = 2 };

// Also the index of the kitchen light colours (2 is idle).
enum class CookingStatus { cooking = 0, done = 1, none = 2 };

constexpr int kCharCount = 6;
constexpr int kIngredientCount = 6;

// Array index of an enumeration value.
template <typename E>
constexpr int idx(E value) {
  return static_cast<int>(value);
}

// The member name, as the debug log writes it ("candy", "iceCream").
const char* ingredientName(Ingredient ingredient);

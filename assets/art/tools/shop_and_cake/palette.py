"""Colours shared by the shop, screens and cake pictures."""

CREAM = "#fff5e4"
CREAM_DEEP = "#f8e6c6"
PAPER = "#fdf0d8"
WALL = "#fbeed6"
WAINSCOT = "#e6b98a"
WOOD = "#dba56f"
WOOD_LIGHT = "#e8bc88"
WOOD_DARK = "#b9814f"
WOOD_DEEP = "#9a6740"
GLASS = "#cfeef2"
SKY_TOP = "#ffd6a6"
SKY_LOW = "#ffeccc"
LEAF = "#9fd49a"
LEAF_DARK = "#74b67a"
POT = "#e58f6f"
METAL = "#d9dde0"
METAL_DARK = "#aab1b6"
CHALK = "#f6f1e6"
BOARD = "#4f6a5b"
SPONGE = "#f6d59a"
SPONGE_DARK = "#e8b872"
FROSTING = "#fff8f0"
STRAW = "#f7a6bd"
CHOCO = "#8a5a44"
CHOCO_DARK = "#6b4130"
WHITE = "#ffffff"
GREY = "#e4e4e4"

# one colour family per character, in character order: me ora pem tuv nisa kado
CHAR_MAIN = ["#f59ab2", "#f7a553", "#8ed8b5", "#cf9f6c", "#a46a96", "#f7d66b"]
CHAR_LIGHT = ["#fcd3de", "#fdd5a8", "#cdf1df", "#ecd3b3", "#dcbcd5", "#fcecae"]
CHAR_DEEP = ["#e5587f", "#ee7d1f", "#3fb489", "#a8733f", "#7d3f72", "#e6b52c"]
CHAR_IDS = ["me", "ora", "pem", "tuv", "nisa", "kado"]

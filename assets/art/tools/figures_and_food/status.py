"""Waiter-tab status icons, 64 x 64: leading a guest, carrying a dish, free."""
from svgkit import path, circle, ellipse, rect, line, OUTLINE, document, write

SW = 3.5


def customer(sw=SW):
    person = (path("M 10,56 Q 10,36 24,36 Q 38,36 38,56 Z", fill="#8fb8ff", sw=sw)
              + circle(24, 24, 11, "#ffe0c8", sw=sw)
              + path("M 13,22 Q 14,10 25,11 Q 36,12 35,22 Q 28,16 20,20 Z", fill="#8c4b3a", sw=sw * 0.8)
              + circle(28, 25, 1.6, OUTLINE, None))
    arrow = path("M 40,26 L 50,26 L 50,18 L 62,31 L 50,44 L 50,36 L 40,36 Q 36,31 40,26 Z", fill="#ff7fa0", sw=sw)
    return person + arrow


def food(sw=SW):
    return (ellipse(32, 50, 28, 7, "#fffaf4", sw=sw)
            + path("M 8,46 Q 8,18 32,18 Q 56,18 56,46 Z", fill="#f3ece4", sw=sw)
            + path("M 16,38 Q 16,26 28,23", stroke="#ffffff", sw=4)
            + circle(32, 14, 5, "#ffd24a", sw=sw)
            + path("M 6,46 L 58,46", sw=sw))


def none(sw=SW):
    return (circle(32, 34, 24, "#fff3d6", sw=sw)
            + path("M 20,32 Q 24,36 28,32", sw=sw * 0.8) + path("M 36,32 Q 40,36 44,32", sw=sw * 0.8)
            + path("M 27,42 Q 32,46 37,42", sw=sw * 0.8)
            + ellipse(18, 40, 4, 2.5, "#ff8f8f", None, opacity=0.5) + ellipse(46, 40, 4, 2.5, "#ff8f8f", None, opacity=0.5))


if __name__ == "__main__":
    for name, fn in (("customer", customer), ("food", food), ("none", none)):
        write(f"status/{name}.svg", document(64, 64, fn()))

"""Writes customers/: walking frames and the two seated pictures of every customer look."""
from svgkit import document, write, g
from figure import figure
from customers import CUSTOMERS
from seated import sit_front, sit_back, W as SW_W, H as SW_H

W, H = 100, 170


def walking(p, view, frame):
    s = p.get("scale", 1.0) * H / 180
    body = figure(p, view, frame, False, 3.4 / s)
    return document(W, H, g(body, transform=f"translate({W / 2},{H}) scale({s:.4f}) translate(-54,-180)"))


if __name__ == "__main__":
    for i, p in enumerate(CUSTOMERS):
        for view in ("front", "back"):
            for frame in ("stand", "walk1", "walk2"):
                write(f"customers/c{i}_{view}_{frame}.svg", walking(p, view, frame))
        write(f"customers/c{i}_sit_front.svg", document(SW_W, SW_H, sit_front(p)))
        write(f"customers/c{i}_sit_back.svg", document(SW_W, SW_H, sit_back(p)))

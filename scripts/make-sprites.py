#!/usr/bin/env python3
"""Writes the sample content's HUD and currency sprites: small RGBA PNG
images drawn from plain shapes (no image comes from elsewhere), each with
its sprite asset.

- textures/hud/<name>.png and settings/sprites/hud/<name>.json: the HUD's
  button faces (first aid, super hit, settings, close), the locked weapon
  slot's padlock and the loading hints' icons;
- textures/items/<name>.png and settings/sprites/items/<name>.json: the
  currencies' icons, shown by their bars (bones, skip tickets), and the
  icons of the items the sample levels' crates hold (wood, scrap, bandage),
  shown by the backpack and chest windows' slots.

Every shape is sampled 4 x 4 times a pixel, so edges are smooth. The
output is deterministic: unchanged shapes give identical files. Run from
the repository root after changing a shape:
    python3 scripts/make-sprites.py
"""
import math
import os
import struct
import zlib

CONTENT = "content"
SIZE = 128
SAMPLES = 4


def png(pixels, size):
    """The PNG bytes of size x size RGBA pixels (rows top down)."""
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def render(layers, size=SIZE):
    """Composes the layers, each (inside(x, y), (r, g, b, a)) in 0..1
    coordinates from the top left, the later over the earlier."""
    pixels = []
    step = 1.0 / (size * SAMPLES)
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px * SAMPLES + sx + 0.5) * step
                    y = (py * SAMPLES + sy + 0.5) * step
                    c = [0.0, 0.0, 0.0, 0.0]
                    for inside, colour in layers:
                        if inside(x, y):
                            a = colour[3]
                            out = a + c[3] * (1 - a)
                            if out > 0:
                                for i in range(3):
                                    c[i] = (colour[i] * a + c[i] * c[3] * (1 - a)) / out
                            c[3] = out
                    for i in range(3):
                        acc[i] += c[i] * c[3]
                    acc[3] += c[3]
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            rgb = [acc[i] / acc[3] if acc[3] > 0 else 0.0 for i in range(3)]
            row.append(tuple(int(round(min(max(v, 0.0), 1.0) * 255)) for v in rgb + [alpha]))
        pixels.append(row)
    return png(pixels, size)


# ---- shapes, as tests of a point (x, y) in 0..1 from the top left

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def box(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius
    return inside


def segment(ax, ay, bx, by, half):
    """A stroke of half-width `half` from a to b with round ends."""
    def inside(x, y):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        px, py = ax + t * vx - x, ay + t * vy - y
        return px * px + py * py <= half * half
    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        for i in range(len(points)):
            (x0, y0), (x1, y1) = points[i], points[i - 1]
            if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
                hit = not hit
        return hit
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def gear(cx, cy, r, teeth):
    def inside(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        angle = math.atan2(dy, dx)
        tooth = math.cos(angle * teeth) > 0.3
        return (d <= r * (1.0 if tooth else 0.78)) and d >= r * 0.36
    return inside


WHITE = (1.0, 1.0, 1.0, 1.0)
SHADOW = (0.0, 0.0, 0.0, 0.35)

SPRITES = {
    # A white cross on a green rounded square: the first-aid kit.
    "hud/first_aid": [
        (box(0.04, 0.06, 0.96, 0.98, 0.18), SHADOW),
        (box(0.04, 0.02, 0.96, 0.94, 0.18), (0.2, 0.68, 0.32, 1.0)),
        (box(0.1, 0.08, 0.9, 0.88, 0.14), (0.28, 0.78, 0.4, 1.0)),
        (union(box(0.4, 0.2, 0.6, 0.76, 0.03), box(0.22, 0.38, 0.78, 0.58, 0.03)), WHITE),
    ],
    # A lightning bolt in an orange disc: the super hit.
    "hud/super_hit": [
        (circle(0.5, 0.53, 0.47), SHADOW),
        (circle(0.5, 0.5, 0.47), (0.93, 0.45, 0.12, 1.0)),
        (ring(0.5, 0.5, 0.4, 0.47), (0.78, 0.32, 0.08, 1.0)),
        (polygon([(0.56, 0.12), (0.3, 0.55), (0.47, 0.55), (0.4, 0.88), (0.7, 0.42), (0.53, 0.42), (0.62, 0.12)]),
         (1.0, 0.93, 0.45, 1.0)),
    ],
    # A gear: the settings.
    "hud/settings": [
        (gear(0.5, 0.5, 0.44, 8), WHITE),
    ],
    # A cross: close a window.
    "hud/close": [
        (union(segment(0.22, 0.22, 0.78, 0.78, 0.08), segment(0.78, 0.22, 0.22, 0.78, 0.08)), WHITE),
    ],
    # A padlock: a locked weapon slot.
    "hud/lock": [
        (minus(box(0.28, 0.1, 0.72, 0.6, 0.22), box(0.38, 0.2, 0.62, 0.6, 0.12)), (0.78, 0.78, 0.82, 1.0)),
        (box(0.18, 0.42, 0.82, 0.9, 0.08), (0.78, 0.78, 0.82, 1.0)),
        (union(circle(0.5, 0.6, 0.07), box(0.47, 0.6, 0.53, 0.76)), (0.3, 0.3, 0.35, 1.0)),
    ],
    # Two chevrons: the loading hint to keep moving.
    "hud/hint_move": [
        (union(polygon([(0.18, 0.2), (0.36, 0.2), (0.62, 0.5), (0.36, 0.8), (0.18, 0.8), (0.44, 0.5)]),
               polygon([(0.46, 0.2), (0.64, 0.2), (0.9, 0.5), (0.64, 0.8), (0.46, 0.8), (0.72, 0.5)])),
         (0.98, 0.62, 0.2, 1.0)),
    ],
    # A wooden crate: the loading hint to loot.
    "hud/hint_loot": [
        (box(0.12, 0.16, 0.88, 0.9, 0.04), (0.45, 0.28, 0.14, 1.0)),
        (box(0.18, 0.22, 0.82, 0.84), (0.7, 0.48, 0.24, 1.0)),
        (union(segment(0.22, 0.8, 0.78, 0.26, 0.05), box(0.18, 0.5, 0.82, 0.56)), (0.45, 0.28, 0.14, 1.0)),
    ],
    # A bone: the bones currency.
    "items/bone": [
        (union(segment(0.28, 0.72, 0.72, 0.28, 0.09), circle(0.2, 0.7, 0.1), circle(0.3, 0.8, 0.1),
               circle(0.7, 0.2, 0.1), circle(0.8, 0.3, 0.1)), (0.95, 0.92, 0.82, 1.0)),
    ],
    # Two crossed planks with their grain: wood.
    "items/wood": [
        (segment(0.2, 0.72, 0.8, 0.4, 0.11), (0.55, 0.34, 0.16, 1.0)),
        (segment(0.2, 0.4, 0.8, 0.72, 0.11), (0.72, 0.48, 0.24, 1.0)),
        (segment(0.3, 0.47, 0.7, 0.68, 0.015), (0.55, 0.34, 0.16, 1.0)),
        (union(circle(0.2, 0.4, 0.11), circle(0.8, 0.72, 0.11)), (0.86, 0.66, 0.4, 1.0)),
        (union(ring(0.2, 0.4, 0.04, 0.055), ring(0.8, 0.72, 0.04, 0.055)), (0.6, 0.4, 0.2, 1.0)),
    ],
    # A bent metal plate with a bolt hole and a rusty edge: scrap.
    "items/scrap": [
        (polygon([(0.14, 0.34), (0.52, 0.16), (0.88, 0.3), (0.8, 0.72), (0.44, 0.86), (0.18, 0.66)]),
         (0.5, 0.52, 0.56, 1.0)),
        (polygon([(0.52, 0.16), (0.88, 0.3), (0.8, 0.72), (0.6, 0.5)]), (0.66, 0.68, 0.72, 1.0)),
        (polygon([(0.14, 0.34), (0.24, 0.3), (0.28, 0.62), (0.18, 0.66)]), (0.66, 0.38, 0.2, 1.0)),
        (circle(0.42, 0.52, 0.06), (0.25, 0.26, 0.3, 1.0)),
    ],
    # A rolled white bandage with a red cross: the bandage.
    "items/bandage": [
        (box(0.16, 0.3, 0.84, 0.7, 0.12), (0.92, 0.92, 0.88, 1.0)),
        (box(0.16, 0.3, 0.3, 0.7, 0.07), (0.78, 0.78, 0.74, 1.0)),
        (union(box(0.51, 0.38, 0.61, 0.62), box(0.44, 0.45, 0.68, 0.55)), (0.85, 0.18, 0.18, 1.0)),
    ],
    # A ticket with notched ends: the skip tickets currency.
    "items/skip_ticket": [
        (minus(box(0.08, 0.26, 0.92, 0.74, 0.05), union(circle(0.08, 0.5, 0.08), circle(0.92, 0.5, 0.08))),
         (0.98, 0.74, 0.22, 1.0)),
        (box(0.64, 0.3, 0.66, 0.7), (0.78, 0.5, 0.1, 1.0)),
        (polygon([(0.3, 0.36), (0.3, 0.64), (0.52, 0.5)]), (1.0, 1.0, 1.0, 1.0)),
    ],
}


def main():
    for name, layers in sorted(SPRITES.items()):
        texture = os.path.join("textures", name + ".png")
        os.makedirs(os.path.join(CONTENT, os.path.dirname(texture)), exist_ok=True)
        with open(os.path.join(CONTENT, texture), "wb") as f:
            f.write(render(layers))
        asset = os.path.join(CONTENT, "settings", "sprites", name + ".json")
        os.makedirs(os.path.dirname(asset), exist_ok=True)
        with open(asset, "w") as f:
            f.write('{ "type": "Engine.Sprite", "fields": { "width": %d, "height": %d, "texture": "%s" } }\n'
                    % (SIZE, SIZE, texture))


if __name__ == "__main__":
    main()

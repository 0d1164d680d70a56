#!/usr/bin/env python3
"""Writes the plain meshes that the sample levels' props and markers are
built from, as mesh assets in content/settings/props/:

- UnitCube.json: a cube of side 1 centred on its origin (24 vertices, one
  square per face), which an object's scale stretches into any box: the
  fire floor's scorched tile, the finish and exit markers, the bat's body.

The output is deterministic. Run from the repository root after changing a
shape:
    python3 scripts/make-prop-meshes.py
"""
import json
import os

OUT = os.path.join("content", "settings", "props")

# The six faces: normal axis and sign, and the two axes spanning the face
# so that (u x v) points along the normal.
FACES = [(0, 1, 1, 2), (0, -1, 2, 1), (1, 1, 2, 0), (1, -1, 0, 2), (2, 1, 0, 1), (2, -1, 1, 0)]


def cube():
    vertices, uv, triangles = [], [], []
    for axis, sign, u, v in FACES:
        base = len(vertices)
        for cu, cv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            p = [0.0, 0.0, 0.0]
            p[axis] = 0.5 * sign
            p[u] = 0.5 * cu
            p[v] = 0.5 * cv
            vertices.append(p)
            uv.append([(cu + 1) / 2, (cv + 1) / 2])
        triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    return vertices, uv, triangles


def write(name, shape):
    vertices, uv, triangles = shape
    lines = ['{ "type": "Engine.Mesh",', '  "fields": {']
    for key, values in (("vertices", vertices), ("uv", uv)):
        lines.append('    "%s": [' % key)
        for i, value in enumerate(values):
            lines.append("      " + json.dumps(value) + ("," if i + 1 < len(values) else ""))
        lines.append("    ],")
    lines.append('    "subMeshes": [{ "triangles": %s }]' % json.dumps(triangles))
    lines.append("  } }")
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    write("UnitCube", cube())


if __name__ == "__main__":
    main()

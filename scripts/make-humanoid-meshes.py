#!/usr/bin/env python3
"""Writes the sliceable humanoid's content from the zombie model's skeleton.

- settings/units/HumanoidMesh.json: the body, one box per bone (24 vertices,
  face normals, a UV square per face), every vertex weighted to its bone;
  bind poses of the 13 bones in model space.
- settings/units/parts/Humanoid<Part>.json: one mesh per body part, in the
  space of the bone the part hangs on, weighted to the part's bones, with
  bind poses of all 13 bones in that space (a part renderer shares the body's
  bones; a broken-off piece shows the mesh as it is).
- templates/units/SliceableZombieModel.json: templates/units/ZombieModel.json
  with that mesh on the renderer, all 13 bones in the renderer's bone list
  (and in the bone nodes), and a breaking skeleton mesh whose connections are
  the six parts.

Run from the repository root after changing the zombie model's skeleton:
    python3 scripts/make-humanoid-meshes.py
"""
import copy
import json
import os

CONTENT = "content"
MODEL = os.path.join(CONTENT, "templates/units/ZombieModel.json")

# The renderer's bones, in the order of the ragdoll's bone list.
BONES = ["pelvis", "spine", "head", "armL", "forearmL", "armR", "forearmR",
         "hipL", "thighL", "kneeL", "hipR", "thighR", "kneeR"]
NODES = {b: b + "Node" for b in BONES}

# Each bone's box, relative to the bone (min, max), the shape of its collider.
BOXES = {
    "pelvis": ((-0.16, -0.1, -0.1), (0.16, 0.1, 0.1)),
    "spine": ((-0.17, 0.0, -0.1), (0.17, 0.4, 0.1)),
    "head": ((-0.12, 0.0, -0.12), (0.12, 0.24, 0.12)),
    "armL": ((0.0, -0.06, -0.06), (0.3, 0.06, 0.06)),
    "forearmL": ((0.0, -0.05, -0.05), (0.3, 0.05, 0.05)),
    "armR": ((-0.3, -0.06, -0.06), (0.0, 0.06, 0.06)),
    "forearmR": ((-0.3, -0.05, -0.05), (0.0, 0.05, 0.05)),
    "hipL": ((-0.06, -0.1, -0.06), (0.06, 0.0, 0.06)),
    "thighL": ((-0.07, -0.42, -0.07), (0.07, 0.0, 0.07)),
    "kneeL": ((-0.055, -0.43, -0.055), (0.055, 0.0, 0.055)),
    "hipR": ((-0.06, -0.1, -0.06), (0.06, 0.0, 0.06)),
    "thighR": ((-0.07, -0.42, -0.07), (0.07, 0.0, 0.07)),
    "kneeR": ((-0.055, -0.43, -0.055), (0.055, 0.0, 0.055)),
}

# Body parts: the bone they hang on and the bones they cover.
PARTS = [
    ("Body", "pelvis", ["pelvis", "spine", "hipL", "hipR"]),
    ("Head", "head", ["head"]),
    ("LeftArm", "armL", ["armL", "forearmL"]),
    ("RightArm", "armR", ["armR", "forearmR"]),
    ("LeftLeg", "thighL", ["thighL", "kneeL"]),
    ("RightLeg", "thighR", ["thighR", "kneeR"]),
]

# The six faces: normal axis and sign, and the two axes spanning the face
# so that (u x v) points along the normal.
FACES = [(0, 1, 1, 2), (0, -1, 2, 1), (1, 1, 2, 0), (1, -1, 0, 2), (2, 1, 0, 1), (2, -1, 1, 0)]


def r(x):
    return round(x + 0.0, 5)


def bone_positions(model):
    """Model-space positions of the objects with an id, from the transforms."""
    positions = {}

    def walk(entry, origin):
        p = entry.get("transform", {}).get("position", [0, 0, 0])
        here = [origin[i] + p[i] for i in range(3)]
        if "id" in entry:
            positions[entry["id"]] = here
        for child in entry.get("children", []):
            walk(child, here)

    walk(model, [0.0, 0.0, 0.0])
    return positions


def box_faces(lo, hi):
    """24 vertices, normals, UVs and 12 triangles of a box, wound outwards."""
    vertices, normals, uvs, triangles = [], [], [], []
    for axis, sign, ua, va in FACES:
        base = len(vertices)
        for s, t in ((0, 0), (1, 0), (1, 1), (0, 1)):
            v = [0.0, 0.0, 0.0]
            v[axis] = hi[axis] if sign > 0 else lo[axis]
            v[ua] = lo[ua] + (hi[ua] - lo[ua]) * s
            v[va] = lo[va] + (hi[va] - lo[va]) * t
            vertices.append(v)
            n = [0, 0, 0]
            n[axis] = sign
            normals.append(n)
            uvs.append([s, t])
        triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    return vertices, normals, uvs, triangles


def translation(offset):
    """A 4x4 matrix moving by `offset`, column by column."""
    return [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, r(offset[0]), r(offset[1]), r(offset[2]), 1]


def mesh(bones, positions, space):
    """The boxes of `bones` in the space of the point `space` (model space)."""
    out = {"vertices": [], "normals": [], "uv": [], "subMeshes": [{"triangles": []}], "boneWeights": []}
    for bone in bones:
        p = positions[bone]
        lo = [p[i] + BOXES[bone][0][i] - space[i] for i in range(3)]
        hi = [p[i] + BOXES[bone][1][i] - space[i] for i in range(3)]
        vertices, normals, uvs, triangles = box_faces(lo, hi)
        base = len(out["vertices"])
        out["vertices"] += [[r(c) for c in v] for v in vertices]
        out["normals"] += normals
        out["uv"] += uvs
        out["subMeshes"][0]["triangles"] += [base + t for t in triangles]
        out["boneWeights"] += [{"boneIndex0": BONES.index(bone), "weight0": 1}] * len(vertices)
    out["bindposes"] = [translation([space[i] - positions[b][i] for i in range(3)]) for b in BONES]
    lo = [min(v[i] for v in out["vertices"]) for i in range(3)]
    hi = [max(v[i] for v in out["vertices"]) for i in range(3)]
    out["bounds"] = {"center": [r((lo[i] + hi[i]) / 2) for i in range(3)],
                     "extents": [r((hi[i] - lo[i]) / 2) for i in range(3)]}
    return {"type": "Engine.Mesh", "fields": out}


def write_mesh(path, asset):
    """One line per list entry keeps the files readable and diffable."""
    fields = asset["fields"]
    lines = ['{ "type": "Engine.Mesh",', '  "fields": {']
    keys = list(fields)
    for k, key in enumerate(keys):
        value = fields[key]
        end = "," if k + 1 < len(keys) else ""
        if isinstance(value, list) and key != "subMeshes":
            lines.append('    "%s": [' % key)
            for i, item in enumerate(value):
                lines.append("      " + json.dumps(item, separators=(", ", ": ")) + ("," if i + 1 < len(value) else ""))
            lines.append("    ]" + end)
        else:
            lines.append('    "%s": %s%s' % (key, json.dumps(value, separators=(", ", ": ")), end))
    lines += ["  } }", ""]
    with open(os.path.join(CONTENT, "settings", path + ".json"), "w") as f:
        f.write("\n".join(lines))


def find(entry, predicate):
    if predicate(entry):
        return entry
    for child in entry.get("children", []):
        found = find(child, predicate)
        if found is not None:
            return found
    return None


def component(entry, type_name):
    for c in entry.get("components", []):
        if c["type"] == type_name:
            return c
    return None


def sliceable_model(model):
    m = copy.deepcopy(model)
    m["name"] = "SliceableModel"
    fields = component(m, "Units.UnitModel")["fields"]
    fields["breakingSkeletonSkinnedMesh"] = {"$ref": "breakingMesh"}
    renderer = component(m, "Engine.SkinnedMeshRenderer")["fields"]
    renderer["sharedMesh"] = {"$asset": "units/HumanoidMesh"}
    renderer["bones"] = [{"$ref": b} for b in BONES]
    renderer["localBounds"] = {"center": [0, -0.12, 0], "extents": [0.8, 0.9, 0.15]}
    for index, bone in enumerate(BONES):
        node = find(m, lambda e, b=bone: e.get("id") == b)
        component(node, "Units.BoneChildHierarchy")["fields"]["boneIndexInSkinnedMesh"] = index
    connections = []
    for name, bone, _ in PARTS:
        connections.append({"boneType": name, "connectedTransform": {"$ref": bone},
                            "mesh": {"$asset": "units/parts/Humanoid" + name},
                            "materials": [{"$asset": "units/ZombieSkin"}]})
    m["components"].append({
        "type": "Units.BreakingSkeletonSkinnedMesh", "id": "breakingMesh",
        "fields": {"bodyPartConnections": connections,
                   "bodyPartBoneTemplate": {"$template": "units/BodyPart"},
                   "skinnedMeshObjectPart": {"$template": "units/BodyPartRenderer"},
                   "mainSkinnedMeshRenderer": {"$ref": "renderer"}}})
    return m


def main():
    with open(MODEL) as f:
        model = json.load(f)
    positions = bone_positions(model)
    write_mesh("units/HumanoidMesh", mesh(BONES, positions, [0.0, 0.0, 0.0]))
    os.makedirs(os.path.join(CONTENT, "settings/units/parts"), exist_ok=True)
    for name, bone, bones in PARTS:
        write_mesh("units/parts/Humanoid" + name, mesh(bones, positions, positions[bone]))
    with open(os.path.join(CONTENT, "templates/units/SliceableZombieModel.json"), "w") as f:
        json.dump(sliceable_model(model), f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()

"""Writes a figure and its clips as a binary glTF file. The same figure always gives the same bytes."""

import numpy as np
from kit.mesh import unit
from kit.model import glb_bytes
from kit.palette import to_linear

from figure import DETAIL, EYE, SKIN, SMEAR
from mesh import COLOUR, NORMAL, POSITION
from poser import rest_offset
from space import quaternions

MATERIALS = {
    SKIN: {"extras": {"_Outline": 0.016, "_Gloss": 0.12}},
    DETAIL: {"extras": {"_Outline": 0, "_Gloss": 0.12}},
    EYE: {"extras": {"_Outline": 0, "_Gloss": 0, "_Unlit": 1}},
    SMEAR: {"extras": {"_Outline": 0}, "alphaMode": "BLEND", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 0]}},
}
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


class Buffer:
    """The file's arrays; equal ones are stored once."""

    def __init__(self):
        self.data = bytearray()
        self.views, self.accessors = [], []
        self.known = {}

    def store(self, values, dtype="float32", bounds=False):
        array = (np.round(values, 5) + 0.0).astype(dtype).reshape(len(values), -1)
        key = (array.tobytes(), array.shape, dtype)
        if key not in self.known:
            self.known[key] = len(self.accessors)
            limits = {"min": array.min(axis=0).tolist(), "max": array.max(axis=0).tolist()} if bounds else {}
            self.accessors.append({"bufferView": len(self.views), "componentType": COMPONENT_TYPES[dtype],
                                   "count": len(array), "type": ELEMENT_TYPES[array.shape[1]], **limits})
            self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": array.nbytes})
            self.data += key[0] + bytes(-array.nbytes % 4)
        return self.known[key]


def skinned(figure, material, joints):
    """The welded vertices, triangle indices, joints and weights of everything in one material."""
    vertices, indices, weights = [], [], []
    for mesh, weigh, _ in (part for part in figure.parts if part[2] == material):
        corners = mesh.brightened().corners.reshape(-1, 9).round(5)
        welded, order = np.unique(corners + 0.0, axis=0, return_inverse=True)
        shares = weigh(welded[:, POSITION])
        indices.append(order.ravel() + sum(map(len, vertices)))
        vertices.append(welded)
        weights.append(np.column_stack([shares.get(joint, np.zeros(len(welded))) for joint in joints]))
    weights = np.maximum(np.concatenate(weights), 0)
    strongest = np.argsort(-weights, axis=1, kind="stable")[:, :4]
    weights = np.take_along_axis(weights, strongest, axis=1)
    weights /= weights.sum(axis=1, keepdims=True)
    return np.concatenate(vertices), np.concatenate(indices), strongest * (weights > 0), weights


def primitive(buffer, figure, material, joints):
    vertices, indices, bones, weights = skinned(figure, material, joints)
    attributes = {"POSITION": buffer.store(vertices[:, POSITION], bounds=True),
                  "NORMAL": buffer.store(unit(vertices[:, NORMAL])),
                  "COLOR_0": buffer.store(to_linear(vertices[:, COLOUR])),
                  "JOINTS_0": buffer.store(bones, "uint8"), "WEIGHTS_0": buffer.store(weights)}
    return {"attributes": attributes, "indices": buffer.store(indices, "uint16"),
            "material": list(MATERIALS).index(material)}


def animations(buffer, figure, clips):
    """Every clip keys every bone's rotation, and each position and scale that any clip changes."""
    def changes(bone, field, rest):
        return any(not np.allclose(getattr(tracks[bone], field), rest, atol=1e-4) for _, tracks in clips.values())

    keyed = [(bone, "rotation") for bone in figure.bones]
    keyed += [(bone, "translation") for bone in figure.bones if changes(bone, "positions", rest_offset(figure, bone))]
    keyed += [(bone, "scale") for bone in figure.bones if changes(bone, "scales", 1)]
    for name, (times, tracks) in clips.items():
        samplers, channels = [], []
        for bone, path in keyed:
            track = tracks[bone]
            values = quaternions(track.rotations) if path == "rotation" else (
                track.positions if path == "translation" else track.scales)
            keys = [0, -1] if np.allclose(values, values[0], atol=1e-4) else slice(None)
            sampler = {"input": buffer.store(times[keys], bounds=True), "output": buffer.store(values[keys])}
            if sampler not in samplers:
                samplers.append(sampler)
            channels.append({"sampler": samplers.index(sampler),
                             "target": {"node": list(figure.bones).index(bone), "path": path}})
        yield {"name": name, "samplers": samplers, "channels": channels}


def write_glb(path, figure, clips):
    """`clips` maps a name to its times and its bones' tracks."""
    buffer, bones = Buffer(), list(figure.bones)
    joints = [bone for bone in bones if bone not in ("HandL", "HandR", "Mouth")]
    nodes = []
    for bone in bones:
        children = [index for index, child in enumerate(bones) if figure.bones[child].parent == bone]
        nodes.append({"name": bone, "translation": rest_offset(figure, bone).round(5).tolist(),
                      **({"children": children} if children else {})})
    meshes = {"Body": (SKIN, DETAIL, EYE), "FaceSmear": (SMEAR,)}
    nodes += [{"name": name, "mesh": index, "skin": 0} for index, name in enumerate(meshes)]
    unbind = np.array([[*np.eye(4)[:3].ravel(), *-figure.at(joint), 1] for joint in joints])
    document = {
        "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, len(bones), len(bones) + 1]}], "nodes": nodes,
        "materials": [{"name": name, **settings} for name, settings in MATERIALS.items()],
        "meshes": [{"name": name, "primitives": [primitive(buffer, figure, each, joints) for each in materials]}
                   for name, materials in meshes.items()],
        "skins": [{"joints": [bones.index(joint) for joint in joints], "inverseBindMatrices": buffer.store(unbind)}],
        "animations": list(animations(buffer, figure, clips)),
        "accessors": buffer.accessors, "bufferViews": buffer.views, "buffers": [{"byteLength": len(buffer.data)}],
    }
    path.write_bytes(glb_bytes(document, buffer.data))

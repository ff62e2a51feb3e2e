"""Trees of named nodes, and their export as .glb files."""

import io
import json
import struct

import numpy as np

from . import resource_path
from .mesh import Mesh, join, rotation_matrix, unit
from .palette import rgba, to_linear

MIRROR = np.array([-1, 1, 1])  # between engine and glTF coordinates


class Node:
    """Becomes a scene object called `name`. `parts` are meshes, which are joined, and child nodes.

    Either model the parts where they stand and give the `pivot` they turn about, or model them about
    the origin and put the node `at` its place. `rotation` and `scale` act about the pivot.
    """

    def __init__(self, name, *parts, pivot=(0, 0, 0), at=(0, 0, 0), rotation=(0, 0, 0), scale=1):
        meshes = [part for part in parts if isinstance(part, Mesh)]
        self.name = name
        self.mesh = join(meshes) if meshes else None
        self.children = [part for part in parts if isinstance(part, Node)]
        self.pivot = np.array(pivot, float)
        self.position = self.pivot + at
        self.rotation = rotation
        self.scale = np.broadcast_to(scale, 3).astype(float)

    def flattened(self):
        """The node and all below it as one mesh, in its parent's space."""
        meshes = ([self.mesh] if self.mesh else []) + [child.flattened() for child in self.children]
        meshes = [mesh for mesh in meshes if mesh]
        if not meshes:
            return None
        local = join(meshes).move(*-self.pivot)
        return local.transform(rotation_matrix(*self.rotation) * self.scale).move(*self.position)


def save_model(name, *nodes, compressed=False):
    """Writes the resource `name`, such as "model/tub", with `nodes` at its top. Returns the file's path.
    `compressed` has the GPU keep the model's pictures in blocks, as `save_texture` does."""
    writer = _Writer(compressed)
    roots = [writer.node(node, np.zeros(3)) for node in nodes]
    path = resource_path(name, ".glb")
    path.write_bytes(writer.finish(roots))
    return path


def glb_bytes(document, binary):
    """A glTF document and its buffer as the contents of a .glb file."""
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(binary), b"BIN\0") + binary
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def _numbers(values):
    return [round(float(value), 6) + 0.0 for value in values]


def _quaternion(rotation):
    """Engine Euler angles as a glTF quaternion."""
    half = np.radians(rotation) / 2
    (cx, cy, cz), (sx, sy, sz) = np.cos(half), np.sin(half)
    x, y = cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz
    z, w = cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz
    return x, -y, -z, w


class _Writer:
    COMPONENT_TYPES = {"uint16": 5123, "uint32": 5125, "float32": 5126}
    VERTICES, INDICES = 34962, 34963
    REPEAT, CLAMP = 10497, 33071

    def __init__(self, compressed=False):
        self.compressed = compressed
        self.document = {"asset": {"version": "2.0"}, "scene": 0}
        self.binary = bytearray()
        self.materials = {}

    def add(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def view(self, data, **more):
        entry = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data), **more}
        self.binary += data + bytes(-len(data) % 4)
        return self.add("bufferViews", entry)

    def accessor(self, values, target=VERTICES, **more):
        entry = {
            "bufferView": self.view(values.tobytes(), target=target),
            "componentType": self.COMPONENT_TYPES[values.dtype.name],
            "count": len(values),
            "type": "SCALAR" if values.ndim == 1 else f"VEC{values.shape[1]}",
        }
        return self.add("accessors", entry | more)

    def texture(self, image, repeat):
        if self.compressed and image.mode == "RGBA" and image.getchannel("A").getextrema() == (255, 255):
            image = image.convert("RGB")  # opaque blocks take half the room
        png = io.BytesIO()
        image.save(png, "PNG", optimize=True)
        image = {"bufferView": self.view(png.getvalue()), "mimeType": "image/png"}
        source = self.add("images", image | ({"extras": {"compressed": True}} if self.compressed else {}))
        wrap = self.REPEAT if repeat else self.CLAMP
        return self.add("textures", {"source": source, "sampler": self.add("samplers", {"wrapS": wrap, "wrapT": wrap})})

    def material(self, material):
        if material not in self.materials:
            colour = rgba(material.colour)
            surface = {"baseColorFactor": _numbers([*to_linear(colour[:3]), colour[3]]), "metallicFactor": 0}
            if material.texture:
                surface["baseColorTexture"] = {"index": self.texture(material.texture, material.repeat)}
            extras = {"_Outline": material.outline, "_Gloss": material.gloss, "_Unlit": material.unlit}
            entry = {
                "name": material.name,
                "pbrMetallicRoughness": surface,
                "alphaMode": "BLEND" if material.blend else "OPAQUE",
                "doubleSided": material.two_sided,
                "extras": {key: float(value) for key, value in extras.items()},
            }
            self.materials[material] = self.add("materials", entry)
        return self.materials[material]

    def primitive(self, material, mesh):
        def floats(values):
            return (values.round(5) + 0.0).astype("float32")

        points = floats(mesh.points * MIRROR)
        colours = np.column_stack([to_linear(mesh.colours[:, :3].clip(0, 1)), mesh.colours[:, 3]])
        attributes = {
            "POSITION": self.accessor(points, min=points.min(0).tolist(), max=points.max(0).tolist()),
            "NORMAL": self.accessor(floats(unit(mesh.normals) * MIRROR)),
            "TEXCOORD_0": self.accessor(floats(mesh.uvs * (1, -1) + (0, 1))),
            "COLOR_0": self.accessor((colours * 65535).round().astype("uint16"), normalized=True),
        }
        indices = mesh.triangles[:, ::-1].ravel().astype("uint16" if len(points) < 65535 else "uint32")
        return {
            "attributes": attributes,
            "indices": self.accessor(indices, self.INDICES),
            "material": self.material(material),
        }

    def node(self, node, parent_pivot):
        entry = {
            "name": node.name,
            "translation": _numbers((node.position - parent_pivot) * MIRROR),
            "rotation": _numbers(_quaternion(node.rotation)),
            "scale": _numbers(node.scale),
        }
        if node.mesh:
            primitives = [self.primitive(*part) for part in node.mesh.move(*-node.pivot).by_material()]
            entry["mesh"] = self.add("meshes", {"name": node.name, "primitives": primitives})
        if node.children:
            entry["children"] = [self.node(child, node.pivot) for child in node.children]
        return self.add("nodes", entry)

    def finish(self, roots):
        self.add("scenes", {"nodes": roots})
        self.add("buffers", {"byteLength": len(self.binary)})
        return glb_bytes(self.document, self.binary)

"""Toon-shaded pictures of meshes and .glb files (in their rest pose), without the game.

python3 -m kit.preview OUT.png MODEL.glb[@X,Y,Z]... [--eye X Y Z] [--target X Y Z] [--fov DEGREES] [--size W H]
"""

import argparse
import io
import json
import struct
from dataclasses import replace
from pathlib import Path

import numpy as np
from PIL import Image

from .mesh import Material, Mesh, join, smoothstep, unit
from .model import MIRROR
from .palette import OUTLINE_TINT, SHADE_TINT, rgba, to_srgb

TO_LIGHT = unit((-0.4, 0.7, -0.6))
NEAR = 0.05  # triangles that come closer than this are dropped, not clipped


def render(mesh, eye=None, target=None, fov=30, size=(768, 768), background="#d8f3ea", samples=2):
    """An RGBA image of `mesh`. `fov` is vertical. With no `eye`, the mesh is framed from a little above its front."""
    low, high = mesh.points.min(0), mesh.points.max(0)
    target = (low + high) / 2 if target is None else np.array(target, float)
    if eye is None:
        distance = 0.55 * np.linalg.norm(high - low) / np.tan(np.radians(fov / 2))
        eye = target + unit((0.2, 0.4, -1)) * distance
    canvas = _Canvas(np.array(eye, float), target, fov, size[0] * samples, size[1] * samples, background)
    for material, part in sorted(mesh.by_material(), key=lambda pair: pair[0].blend):
        if material.outline:
            hull = replace(part, points=part.points + part.normals * material.outline)
            canvas.draw(hull.inside_out(), replace(material, unlit=1), OUTLINE_TINT)
        if material.two_sided:
            canvas.draw(part.inside_out(), material)
        canvas.draw(part, material)
    return canvas.image().resize(size, Image.BOX)


def _ranges(starts, ends):
    """For the integer ranges starts[i]..ends[i]: each member's i, and the member."""
    counts = np.maximum(ends - starts, 0).astype(int)
    owner = np.repeat(np.arange(len(counts)), counts)
    return owner, np.arange(len(owner)) - (np.cumsum(counts) - counts - starts.astype(int))[owner]


class _Canvas:
    def __init__(self, eye, target, fov, width, height, background):
        forward = unit(target - eye)
        right = unit(np.cross((0, 1, 0), forward))
        self.eye, self.axes = eye, np.array([right, np.cross(forward, right), forward])
        self.width, self.height = width, height
        self.focal = height / 2 / np.tan(np.radians(fov / 2))
        colour = rgba(background)
        self.pixels = np.tile(colour * (*[colour[3]] * 3, 1), (width * height, 1))  # premultiplied
        self.nearness = np.zeros(width * height)  # 1 / depth

    def image(self):
        pixels = (self.pixels.clip(0, 1) * 255).round().astype(np.uint8).reshape(self.height, self.width, 4)
        return Image.frombytes("RGBa", (self.width, self.height), pixels[::-1].tobytes()).convert("RGBA")

    def draw(self, mesh, material, tint=(1, 1, 1)):
        pixel, nearness, corners, weights = self.fragments(mesh)

        def interpolated(values):
            return np.einsum("fc,fcv->fv", weights, values[corners])

        colour = interpolated(mesh.colours) * rgba(material.colour) * rgba(tint)
        if material.texture:
            texels = np.asarray(material.texture.convert("RGBA"))[::-1]
            u, v = (interpolated(mesh.uvs) * material.texture.size).T.astype(int)
            colour *= texels[v % texels.shape[0], u % texels.shape[1]] / 255
        if material.unlit < 1:
            to_eye = unit(self.eye - interpolated(mesh.points))
            lit = _shade(colour[:, :3], unit(interpolated(mesh.normals)), to_eye, material.gloss)
            colour[:, :3] += (lit - colour[:, :3]) * (1 - material.unlit)
        alpha = colour[:, 3:].copy() if material.blend else 1
        colour[:, 3] = 1
        self.pixels[pixel] += (colour - self.pixels[pixel]) * alpha
        if not material.blend:
            self.nearness[pixel] = nearness

    def fragments(self, mesh):
        """For each pixel where the mesh is nearest: its index, nearness, triangle, and the corners' weights."""
        view = (mesh.points - self.eye) @ self.axes.T
        depth = np.maximum(view[:, 2:], NEAR)
        screen = view[:, :2] / depth * self.focal + (self.width / 2 - 0.5, self.height / 2 - 0.5)
        corners = np.column_stack([screen, np.ones(len(screen))])[mesh.triangles]
        seen = (np.linalg.det(corners) < -1e-6) & (depth[mesh.triangles, 0] > NEAR).all(1)
        triangles, corners = mesh.triangles[seen], corners[seen]
        planes = np.linalg.inv(corners)  # (x, y, 1) @ planes = barycentric coordinates

        heights = np.ceil(corners[:, :, 1]).clip(0, self.height)
        triangle, y = _ranges(heights.min(1), heights.max(1))
        slope, offset = planes[triangle, 0], planes[triangle, 1] * y[:, None] + planes[triangle, 2]
        crossing = np.ceil(-offset / np.where(slope == 0, 1, slope) - 1e-6).clip(0, self.width)
        span, x = _ranges(np.where(slope > 0, crossing, 0).max(1), np.where(slope < 0, crossing, self.width).min(1))

        corners = triangles[triangle[span]]
        weights = (slope[span] * x[:, None] + offset[span]) / depth[corners, 0]
        pixel, nearness = y[span] * self.width + x, weights.sum(1)
        nearest = self.nearness.copy()
        np.maximum.at(nearest, pixel, nearness)
        won = nearness >= nearest[pixel]
        return pixel[won], nearness[won], corners[won], weights[won] / nearness[won, None]


def _shade(colour, normals, to_eye, gloss):
    light = smoothstep(-0.05, 0.35, normals @ TO_LIGHT)[:, None]
    highlight = smoothstep(0.955, 0.985, (normals * unit(TO_LIGHT + to_eye)).sum(1))
    rim = (1 - (normals * to_eye).sum(1).clip(0, 1)) ** 3
    lit = colour * (SHADE_TINT + (1 - np.array(SHADE_TINT)) * light)
    return lit + (1 - lit) * (0.7 * gloss * highlight + 0.12 * rim)[:, None]


def load(path, skip=()):
    """A .glb file as one mesh in engine coordinates, without the nodes named in `skip`."""
    return _Reader(Path(path).read_bytes(), skip).scene()


class _Reader:
    TYPES = {5121: np.uint8, 5123: np.uint16, 5125: np.uint32, 5126: np.float32}

    def __init__(self, data, skip):
        (length,) = struct.unpack_from("<I", data, 12)
        self.document, self.binary, self.skip = json.loads(data[20 : 20 + length]), data[28 + length :], skip
        self.materials = [self.material(entry) for entry in self.document.get("materials", [])]

    def scene(self):
        return join(mesh for root in self.document["scenes"][0]["nodes"] for mesh in self.node(root)).scale(*MIRROR)

    def view(self, index):
        view = self.document["bufferViews"][index]
        return self.binary[view.get("byteOffset", 0) :][: view["byteLength"]]

    def accessor(self, index):
        entry = self.document["accessors"][index]
        kind, width = self.TYPES[entry["componentType"]], 1 if entry["type"] == "SCALAR" else int(entry["type"][-1])
        values = np.frombuffer(self.view(entry["bufferView"]), kind, entry["count"] * width, entry.get("byteOffset", 0))
        return values.reshape(-1, width) / (np.iinfo(kind).max if entry.get("normalized") else 1.0)

    def material(self, entry):
        surface, extras, texture = entry.get("pbrMetallicRoughness", {}), entry.get("extras", {}), None
        if "baseColorTexture" in surface:
            source = self.document["textures"][surface["baseColorTexture"]["index"]]["source"]
            texture = Image.open(io.BytesIO(self.view(self.document["images"][source]["bufferView"])))
        *colour, alpha = surface.get("baseColorFactor", (1, 1, 1, 1))
        settings = {
            key: extras[f"_{key.title()}"] for key in ("outline", "gloss", "unlit") if f"_{key.title()}" in extras
        }
        return Material(
            colour=(*to_srgb(np.array(colour)), alpha),
            texture=texture,
            blend=entry.get("alphaMode") == "BLEND",
            two_sided=entry.get("doubleSided", False),
            **settings,
        )

    def primitive(self, entry):
        values = {name: self.accessor(index) for name, index in entry["attributes"].items()}
        mesh = Mesh.of(values["POSITION"], self.accessor(entry["indices"]).reshape(-1, 3))
        colours = rgba(values.get("COLOR_0", mesh.colours))
        mesh = replace(
            mesh,
            normals=values.get("NORMAL", mesh.normals),
            colours=np.column_stack([to_srgb(colours[:, :3]), colours[:, 3]]),
            uvs=values.get("TEXCOORD_0", mesh.uvs) * (1, -1) + (0, 1),
        )
        return mesh.made_of(self.materials[entry["material"]]) if "material" in entry else mesh

    def node(self, index):
        entry = self.document["nodes"][index]
        if entry.get("name") in self.skip:
            return []
        primitives = self.document["meshes"][entry["mesh"]]["primitives"] if "mesh" in entry else []
        meshes = [self.primitive(primitive) for primitive in primitives]
        meshes += [mesh for child in entry.get("children", []) for mesh in self.node(child)]
        x, y, z, w = entry.get("rotation", (0, 0, 0, 1))
        skew = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
        matrix = (np.eye(3) + 2 * w * skew + 2 * skew @ skew) * entry.get("scale", 1)
        return [mesh.transform(matrix).move(*entry.get("translation", (0, 0, 0))) for mesh in meshes]


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("picture")
    parser.add_argument("models", nargs="+")
    parser.add_argument("--eye", nargs=3, type=float)
    parser.add_argument("--target", nargs=3, type=float)
    parser.add_argument("--fov", type=float, default=30)
    parser.add_argument("--size", nargs=2, type=int, default=(768, 768))
    options = parser.parse_args()
    placed = (model.partition("@") for model in options.models)
    mesh = join(load(path).move(*map(float, (at or "0").split(","))) for path, _, at in placed)
    render(mesh, options.eye, options.target, options.fov, tuple(options.size)).save(options.picture)
    print(f"{mesh.cost()} triangles, outlines included")


if __name__ == "__main__":
    main()

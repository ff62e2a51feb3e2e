"""Triangle meshes in engine coordinates. Every operation returns a new mesh, so calls chain."""

from dataclasses import dataclass, replace
from functools import reduce

import numpy as np

from .palette import rgba


@dataclass(frozen=True, eq=False)
class Material:
    """Settings of the toon shader. The game uses the resource material/NAME instead if there is one."""

    name: str = "toon"
    outline: float = 0.012  # hull width in model units; 0 also halves the triangles drawn
    gloss: float = 0.15
    unlit: float = 0.0
    colour: str = "#ffffff"
    texture: object = None  # a PIL image, embedded in the model
    repeat: bool = True  # whether the texture tiles
    blend: bool = False  # see-through, by the alpha of colour, vertices and texture
    two_sided: bool = False


TOON = Material()
PLAIN = Material("plain", outline=0)
GLOSSY = Material("glossy", gloss=0.9)


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def smoothstep(low, high, values):
    t = np.clip((values - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def rotation_matrix(x=0, y=0, z=0):
    """The engine's Euler angles: degrees, applied z, then x, then y."""
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians([x, y, z])), np.sin(np.radians([x, y, z]))
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


@dataclass(frozen=True, eq=False)
class Mesh:
    """For a triangle (a, b, c), cross(b - a, c - a) points outwards. UVs start at the bottom left."""

    points: np.ndarray
    normals: np.ndarray
    colours: np.ndarray
    uvs: np.ndarray
    triangles: np.ndarray
    materials: np.ndarray  # one for each triangle

    @staticmethod
    def of(points, triangles, uvs=None):
        """A white, smooth-shaded mesh. Triangles with no area are left out."""
        points, triangles = np.asarray(points, float), np.asarray(triangles, int)
        a, b, c = points[triangles.T]
        triangles = triangles[np.linalg.norm(np.cross(b - a, c - a), axis=1) > 1e-11]
        uvs = np.zeros((len(points), 2)) if uvs is None else np.asarray(uvs, float)
        white = np.ones((len(points), 4))
        return Mesh(points, points, white, uvs, triangles, np.full(len(triangles), TOON)).smooth()

    def __add__(self, other):
        shifted = replace(other, triangles=other.triangles + len(self.points))
        return Mesh(*(np.concatenate(pair) for pair in zip(vars(self).values(), vars(shifted).values())))

    def move(self, x=0, y=0, z=0):
        return replace(self, points=self.points + (x, y, z))

    def turn(self, x=0, y=0, z=0):
        return self.transform(rotation_matrix(x, y, z))

    def scale(self, x, y=None, z=None):
        """By one factor or by three. A negative factor mirrors."""
        return self.transform(np.diag([x, x, x] if y is None else [x, y, z]))

    def aim(self, direction):
        """Turns the mesh so that its y axis points along `direction`."""
        x, y, z = unit(direction)
        return self.turn(x=np.degrees(np.arccos(y)), y=np.degrees(np.arctan2(x, z)))

    def transform(self, matrix):
        triangles = self.triangles if np.linalg.det(matrix) > 0 else self.triangles[:, ::-1]
        normals = unit(self.normals @ np.linalg.inv(matrix))
        return replace(self, points=self.points @ matrix.T, normals=normals, triangles=triangles)

    def mirrored(self):
        """The mesh together with its mirror image in x."""
        return self + self.scale(-1, 1, 1)

    def inside_out(self):
        return replace(self, normals=-self.normals, triangles=self.triangles[:, ::-1])

    def warp(self, function):
        """Moves the points to `function(x, y, z)`, which takes and returns three arrays."""
        return replace(self, points=np.stack(np.broadcast_arrays(*function(*self.points.T)), -1)).smooth()

    def smooth(self):
        """Works the normals out afresh. Points in one place share one, so outlines do not crack at seams."""
        _, place = np.unique(self.points.round(5) + 0.0, axis=0, return_inverse=True)
        place = place.ravel()
        sums = np.zeros_like(self.points)
        for turn in range(3):
            corners = np.roll(self.triangles, turn, axis=1)
            a, b, c = self.points[corners.T]
            angle = np.arccos(np.clip((unit(b - a) * unit(c - a)).sum(1), -1, 1))
            np.add.at(sums, place[corners[:, 0]], unit(np.cross(b - a, c - a)) * angle[:, None])
        return replace(self, normals=unit(sums[place]))

    def paint(self, colour):
        """Sets the vertex colours to a colour, or to the array of them that `colour(x, y, z)` returns."""
        values = rgba(colour(*self.points.T) if callable(colour) else colour)
        return replace(self, colours=np.broadcast_to(values, self.colours.shape))

    def paint_faces(self, colour, where):
        """Paints, with a crisp edge, the triangles at whose centre `where(x, y, z)` holds."""
        chosen = where(*self.centres().T)
        return self.subset(~chosen) + self.subset(chosen).paint(colour)

    def map_uvs(self, function):
        """Sets the UVs to `function(x, y, z)`, which returns two arrays."""
        return replace(self, uvs=np.stack(np.broadcast_arrays(*function(*self.points.T)), -1))

    def made_of(self, material):
        return replace(self, materials=np.full(len(self.triangles), material))

    def keep(self, where):
        """Only the triangles at whose centre `where(x, y, z)` holds; for dropping what is never seen."""
        return self.subset(where(*self.centres().T))

    def subset(self, chosen):
        """Only the triangles that the mask `chosen` selects, and the points they use."""
        used, triangles = np.unique(self.triangles[chosen], return_inverse=True)
        vertices = (values[used] for values in (self.points, self.normals, self.colours, self.uvs))
        return Mesh(*vertices, triangles.reshape(-1, 3), self.materials[chosen])

    def centres(self):
        return self.points[self.triangles].mean(1)

    def by_material(self):
        """(material, mesh) for each material, in order of first use."""
        return [(each, self.subset(self.materials == each)) for each in dict.fromkeys(self.materials)]

    def cost(self):
        """Triangles drawn, outlines included."""
        return sum(2 if material.outline else 1 for material in self.materials)


def join(meshes):
    return reduce(Mesh.__add__, meshes)

"""Lighter meshes for figures that are only seen from afar."""

import heapq
from collections import defaultdict

import numpy as np
from kit.mesh import unit

from mesh import COLOUR, NORMAL, POSITION, Mesh


def quadric(point, normal):
    """The form that gives a point's squared distance from a plane."""
    plane = np.append(normal, -normal @ point)
    return np.outer(plane, plane)


def plane_quadrics(points, triangles, colours):
    """For each point, the planes it should stay near: its triangles', and fences along open edges and colour edges."""
    quadrics = np.zeros((len(points), 4, 4))
    edges = {(triangle[i - 1], triangle[i], *colour) for triangle, colour in zip(triangles, colours) for i in range(3)}
    for triangle, colour in zip(triangles, colours):
        normal = face_normal(points, triangle)
        quadrics[triangle] += quadric(points[triangle[0]], normal)
        for a, b in zip(triangle, np.roll(triangle, -1)):
            if (b, a, *colour) not in edges:
                quadrics[[a, b]] += 2 * quadric(points[a], unit(np.cross(normal, points[b] - points[a])))
    return quadrics


def face_normal(points, triangle):
    a, b, c = points[triangle]
    return unit(np.cross(b - a, c - a))


def simplified(mesh, tolerance):
    """Slides points onto their neighbours, cheapest first, while the summed error stays within `tolerance`."""
    flat = mesh.corners.reshape(-1, 9)
    places = flat[:, POSITION].round(4) + 0.0
    points, first, triangles = np.unique(places, axis=0, return_index=True, return_inverse=True)
    triangles = triangles.reshape(-1, 3)
    quadrics = plane_quadrics(points, triangles, mesh.corners[:, 0, COLOUR].round(2))
    alive = {index for index, triangle in enumerate(triangles) if len(set(triangle)) == 3}
    around = defaultdict(set)
    for index in alive:
        for point in triangles[index]:
            around[point].add(index)

    def cost(source, target):
        place = np.append(points[target], 1)
        return place @ (quadrics[source] + quadrics[target]) @ place

    def slides(source):
        return [(cost(source, target), source, target)
                for target in set(triangles[list(around[source] & alive)].ravel()) - {source}]

    def folds(index, source, target):
        moved = np.where(triangles[index] == source, target, triangles[index])
        return face_normal(points, moved) @ face_normal(points, triangles[index]) < 0.5

    queue = sorted(slide for point in range(len(points)) for slide in slides(point))
    while queue and queue[0][0] < tolerance ** 2:
        _, source, target = heapq.heappop(queue)
        lost = around[source] & around[target] & alive
        kept = (around[source] & alive) - lost
        if not lost or cost(source, target) >= tolerance ** 2 or any(folds(index, source, target) for index in kept):
            continue
        alive -= lost
        for index in kept:
            triangles[index][triangles[index] == source] = target
        around[target] |= around.pop(source)
        quadrics[target] += quadrics[source]
        for error, _, neighbour in slides(target):
            heapq.heappush(queue, (error, target, neighbour))
            heapq.heappush(queue, (error, neighbour, target))

    corners = mesh.corners.copy()
    corners[..., POSITION], corners[..., NORMAL] = points[triangles], flat[first, NORMAL][triangles]
    return Mesh(corners[sorted(alive)])

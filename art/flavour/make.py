"""The look of ice cream: the flavours' textures, the scoop, the fill of a tub and the cones."""

import cones
import ice_cream
import textures
from kit.drawing import save_texture
from kit.mesh import Material
from kit.model import Node, save_model

# On a scoop's curves and on the small labels of tubs, blocks do not show.
for name, picture in textures.all_textures():
    save_texture(f"texture/{name}", picture, compressed=True)

for name, segments in {"scoop": 40, "scoop_small": 20}.items():
    save_model(f"model/{name}", Node("Scoop", ice_cream.scoop(segments).made_of(Material("scoop", outline=0.007))))

in_tub = Material("flavour_tub", outline=0.008)
fills = (Node(f"Fill{balls}", ice_cream.tub_fill(balls).made_of(in_tub)) for balls in range(1, ice_cream.FULL_TUB + 1))
save_model("model/tub_fill", *fills)

for name, cone in cones.all_cones().items():
    save_model(f"model/cone_{name}", Node("Cone", cone))

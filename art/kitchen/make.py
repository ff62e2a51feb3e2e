"""The kitchen: the room, the blender, the ingredients and the effects. README.md gives the layout."""

import blender
import effects
import foods
import gadgets
import ingredients
import room
from flavour import ice_cream
from kit.drawing import SCREEN_HEIGHT, Atlas, save_sprites, save_texture
from kit.mesh import Material
from kit.model import Node, save_model

save_model("model/kitchen/room", *room.room())
save_texture("texture/kitchen/wall", room.wall_picture())
save_model("model/kitchen/trolley", *ingredients.trolley())
save_model("model/kitchen/blender", *blender.blender())
save_texture("texture/kitchen/splash", blender.splash_picture())
save_model("model/kitchen/new_flavour", Node("Ball", ice_cream.scoop(80, 2).made_of(Material("flavour_ball"))))

# Two dozen holders and their pieces stand in the kitchen at once, each a hand's breadth on the screen.
for name in foods.TASTES:
    save_model(f"model/kitchen/taste_tub/{name}", *ingredients.taste_holder(name), compressed=True)
    save_model(f"model/kitchen/taste_piece/{name}", *ingredients.taste_piece(name), compressed=True)
for name in foods.ADD_ONS:
    save_model(f"model/kitchen/add_on_bowl/{name}", *ingredients.add_on_holder(name), compressed=True)
    save_model(f"model/kitchen/add_on_piece/{name}", *ingredients.add_on_piece(name), compressed=True)
for index in range(len(foods.CANDY_COLOURS)):
    save_texture(f"texture/kitchen/candy{index + 1}", foods.candy_colours(index))

save_sprites("kitchen", effects.particles() | effects.backdrop(), home=Atlas.WITH_LEVEL, screen_height=SCREEN_HEIGHT)
for name, picture in effects.particles().items():
    save_texture(f"texture/kitchen/{name}", picture)

save_model("model/kitchen/tub_drawer", *gadgets.tub_drawer())
save_model("model/kitchen/money_digit", gadgets.money_digit())

"""Makes the shop's scenery, props and sprites."""

import containers
import effects
import seaside
import sky
import stand
import sweets
import till
import travellers

for part in (sweets, effects, stand, containers, till, sky, seaside, travellers):
    part.make()

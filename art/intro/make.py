"""Makes the title screen and the app's icon."""

import beachfront
import bus
import titles

for part in (bus, beachfront, titles):
    part.make()

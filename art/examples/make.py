"""The menu of examples, and the pictures, fonts and model of the media toolkit's example levels."""

import atlases
import fonts
import lolly
import menu

for topic in (atlases, fonts, lolly, menu):
    topic.make()

"""The pictures of the demo backend in examples/."""

import corner_pictures
import web_pages

web_pages.make()
corner_pictures.make()

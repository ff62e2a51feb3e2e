"""The pictures of the demo backend in examples/."""

import web_pages

web_pages.make()

"""Makes the in-game buttons, the page dots and the loading curtain."""

import buttons
import curtain

buttons.make()
curtain.make()

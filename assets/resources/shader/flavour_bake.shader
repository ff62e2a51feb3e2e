// A ball's surface, unlit. On a quad that fills the picture, it draws the main texture of the flavour's scoops.

#include "shader/include/mesh"
#include "shader/include/flavour_ball"

#ifdef FRAGMENT
void main() { fragColor = vec4(BallColor(vUv), 1.0); }
#endif

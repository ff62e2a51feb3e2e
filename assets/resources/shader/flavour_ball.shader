// A ball of a flavour that has not been baked yet.

#include "shader/include/toon"
#include "shader/include/flavour_ball"

#ifdef FRAGMENT
void main() { fragColor = Toon(vec4(BallColor(vUv) * vColor.rgb, 1.0)); }
#endif

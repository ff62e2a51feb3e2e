// A soft, pale glow in the shape of the mesh, fading towards its edge. Only its far side is drawn, behind what it holds.

#include "shader/include/mesh"

#pragma defaults {"blend": "Alpha", "cull": "Front"}

#ifdef FRAGMENT

void main() {
  float strength = 0.55 * smoothstep(0.45, 0.95, normalize(vNormal).z);
  fragColor = vec4(mix(vColor.rgb, vec3(1.0), 0.75), 1.0) * strength;
}

#endif

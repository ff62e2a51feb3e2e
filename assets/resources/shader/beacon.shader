// Light that swells out from behind a round button as _Blend goes from 0 to 1: a glow, edged by a white ring. The
// button fills the middle half of the UV square.

#include "shader/include/mesh"

#pragma defaults {"blend": "Alpha", "depthTest": false, "_Blend": 0}

#ifdef FRAGMENT

uniform float _Blend;

void main() {
  const float kButtonEdge = 0.52;
  float radius = 2.0 * length(vUv - 0.5);
  float reach = mix(kButtonEdge, 0.84, _Blend);
  float ring = 1.0 - smoothstep(0.015, 0.035, abs(radius - reach));
  float glow = 0.8 * (1.0 - smoothstep(reach - 0.05, reach + 0.14, radius));
  float strength = max(ring, glow) * smoothstep(kButtonEdge - 0.02, kButtonEdge, radius) * smoothstep(0.0, 0.4, _Blend);
  fragColor = vec4(mix(vColor.rgb, vec3(1.0), ring), 1.0) * strength;
}

#endif

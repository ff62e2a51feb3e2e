// Soft two-tone shading with an outline. Texels with less alpha than _Cutoff are left out.

#include "shader/include/toon"

#pragma variant _Cutoff

#ifdef FRAGMENT

uniform float _Cutoff;

void main() {
  vec4 color = BaseColor();
#ifdef USE_Cutoff
  if (color.a < _Cutoff) discard;
  color /= color.a;
#endif
  fragColor = Toon(color);
}

#endif

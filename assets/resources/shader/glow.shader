// Toon shading that lights up from within as _Blend goes from 0 to 1.

#include "shader/include/toon"

#pragma defaults {"_Blend": 0, "_GlowColor": [1, 1, 1, 1]}

#ifdef FRAGMENT

uniform vec4 _GlowColor;
uniform float _Blend;

void main() {
  vec4 color = Toon(BaseColor());
  fragColor = vec4(mix(color.rgb, max(color.rgb, _GlowColor.rgb), _Blend), color.a);
}

#endif

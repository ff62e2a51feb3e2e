// Toon shading that fades from _MainTex x _Color to _BlendTex x _BlendColor as _Blend goes from 0 to 1.

#include "shader/include/toon"

#pragma defaults {"_Blend": 0, "_BlendColor": [1, 1, 1, 1]}

#ifdef FRAGMENT

uniform sampler2D _BlendTex;
uniform vec4 _BlendColor;
uniform float _Blend;

void main() {
  fragColor = Toon(mix(BaseColor(), texture(_BlendTex, vUv) * Premultiplied(_BlendColor), _Blend));
}

#endif

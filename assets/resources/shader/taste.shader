// Ice cream of one taste, whose colour is _Color x _AddColor. Only the relief of _Channel is used.

#include "shader/include/toon"
#include "shader/include/flavour"

#pragma defaults {"_AddColor": [1, 1, 1, 1]}

#ifdef FRAGMENT

uniform vec4 _AddColor;

void main() {
  fragColor = Toon(vec4(Embossed(Creamy(vColor.rgb * _AddColor.rgb), texture(_Channel, vUv).r), 1.0));
}

#endif

// The ice cream in a tub, whose tastes are colours.

#include "shader/include/toon"
#include "shader/include/flavour"

#ifdef FRAGMENT

uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Color3;

void main() {
  vec3 color = Swirled(texture(_Channel, vUv).rgb, Creamy(_Color1.rgb), Creamy(_Color2.rgb), Creamy(_Color3.rgb));
  if (!uOutline) color = WithAddOns(color, vUv);
  fragColor = Toon(vec4(color * vColor.rgb, 1.0));
}

#endif

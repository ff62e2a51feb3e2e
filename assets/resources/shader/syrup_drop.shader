// One drop of syrup, as the syrup camera piles it up. The sprite's soft fade is firmed into a disc of even colour, so
// that a later pour covers an earlier one in its own colour and its edge stands as a step that "shader/syrup" lights;
// a darker rim lets the top drops show where the pile is too thick for steps.

#include "shader/include/mesh"

#pragma defaults {"blend": "Alpha", "cull": "None"}

#ifdef FRAGMENT

const float kFull = 0.5;  // the sprite's fade from which the drop is whole
const vec3 kRimShade = vec3(0.88, 0.76, 0.84);

void main() {
  float body = smoothstep(0.0, kFull, texture(_MainTex, vUv).a);
  fragColor = Premultiplied(vec4(vColor.rgb * mix(kRimShade, vec3(1.0), body), vColor.a)) * body;
}

#endif

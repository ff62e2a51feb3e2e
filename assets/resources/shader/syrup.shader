// Cuts glossy syrup out of _MainTex, in which soft drops have been piled up: alpha is how thick it lies.

#include "shader/include/mesh"
#include "shader/include/light"

#pragma defaults {"blend": "Alpha", "cull": "None"}

#ifdef FRAGMENT

const float kEdge = 0.27;   // the thickness at which the syrup ends
const float kReach = 1.75;  // texels between the samples that give the slope

// A dome over the thickness, steepest at the edge.
float Height(float thickness) { return sqrt(max(thickness - 0.8 * kEdge, 0.0)); }

void main() {
  vec4 pile = textureLod(_MainTex, vUv, 0.0);
  vec2 reach = kReach / vec2(textureSize(_MainTex, 0));
  vec2 beside = vec2(Height(textureLod(_MainTex, vUv + vec2(reach.x, 0.0), 0.0).a),
                     Height(textureLod(_MainTex, vUv + vec2(0.0, reach.y), 0.0).a));
  vec3 normal = normalize(vec3(Height(pile.a) - beside, -0.11));

  float glint = dot(normal, kHalfway);

  vec3 color = pile.rgb / max(pile.a, 0.01);
  color *= mix(vec3(0.78, 0.62, 0.68), vec3(1.04), smoothstep(-0.1, 0.6, dot(normal, kToLight)));
  color *= mix(vec3(0.66, 0.52, 0.58), vec3(1.0), smoothstep(kEdge + 0.03, kEdge + 0.09, pile.a));
  color = mix(color, vec3(1.0), 0.18 * smoothstep(0.86, 0.97, glint) + 0.7 * smoothstep(0.972, 0.99, glint));
  fragColor = vec4(color, 1.0) * smoothstep(kEdge - 0.02, kEdge + 0.02, pile.a);
}

#endif

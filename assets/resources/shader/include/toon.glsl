// The game's lighting. A shader that includes this and ends in `fragColor = Toon(colour)` is lit like
// everything else, and gets an outline when its material sets _Outline.

#include "shader/include/mesh"
#include "shader/include/light"

#pragma defaults {"_Outline": 0, "_Gloss": 0.25, "_Unlit": 0}

#ifdef FRAGMENT

uniform float _Gloss;
uniform float _Unlit;

const vec3 kShadowTint = vec3(0.88, 0.76, 0.84);
const vec3 kOutlineTint = vec3(0.55, 0.38, 0.45);

vec4 Toon(vec4 color) {
  if (uOutline) return vec4(color.rgb * kOutlineTint, color.a);

  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float light = smoothstep(-0.05, 0.35, dot(normal, kToLight));
  vec3 shaded = color.rgb * mix(kShadowTint, vec3(1.0), light);

  // More gloss makes the highlight smaller, crisper and brighter.
  float spot = smoothstep(mix(0.86, 0.965, _Gloss), mix(1.0, 0.985, _Gloss), dot(normal, kHalfway));
  float highlight = spot * _Gloss * (0.45 + 0.35 * _Gloss);
  float rim = smoothstep(0.6, 1.0, 1.0 + normal.z) * (0.06 + 0.12 * light);
  shaded = mix(shaded, vec3(color.a), highlight + rim);
  return vec4(mix(shaded, color.rgb, _Unlit), color.a);
}

#endif

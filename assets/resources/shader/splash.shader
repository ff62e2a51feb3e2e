// The mixture whirling in the blender. _MainTex is a flavour's pattern with a crest at its top. The crest stands at the
// top of the mesh when the texture's offset y is 0, and has sunk out of sight at 0.9.

#include "shader/include/mesh"
#include "shader/include/flavour"

#pragma defaults {"blend": "Alpha"}

#ifdef FRAGMENT

uniform vec4 _MainTex_ST;
uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Color3;

void main() {
  float height = (vUv.y - _MainTex_ST.w) / _MainTex_ST.y;
  vec4 wave = texture(_MainTex, vec2(vUv.x, clamp(height + _MainTex_ST.w / 0.9, 0.01, 0.99)));
  vec3 color = Swirled(wave.rgb / max(wave.a, 0.01), Creamy(_Color1.rgb), Creamy(_Color2.rgb), Creamy(_Color3.rgb));
  float roundness = mix(0.86, 1.0, abs(normalize(vNormal).z));
  fragColor = vec4(color * roundness, 1.0) * wave.a;
}

#endif

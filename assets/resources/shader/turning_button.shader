// A round button on a quad that turns over like a coin, from _MainTex to _BlendTex, as _Blend goes from 0 to 1.
// It swells on the way, and rocks while its face is up.

#include "shader/include/mesh"

#pragma defaults {"blend": "Alpha", "_Blend": 0}

#ifdef FRAGMENT

uniform sampler2D _BlendTex;
uniform float _Blend;
uniform float uTime;

const float kPi = 3.14159265;

void main() {
  float turn = smoothstep(0.0, 1.0, _Blend);
  float size = mix(0.7, 0.9, turn) + 0.2 * sin(turn * kPi);
  float rock = 0.14 * sin(uTime * 9.0) * turn;
  vec2 point = mat2(cos(rock), -sin(rock), sin(rock), cos(rock)) * (vUv - 0.5);
  vec2 uv = point / (size * vec2(max(abs(cos(turn * kPi)), 0.08), 1.0)) + 0.5;
  fragColor = turn < 0.5 ? texture(_MainTex, uv, kSharpen) : texture(_BlendTex, uv, kSharpen);
}

#endif

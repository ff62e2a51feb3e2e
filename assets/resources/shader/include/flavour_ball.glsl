// The surface of a ball, whose tastes are textures.

#include "shader/include/flavour"

#ifdef FRAGMENT

uniform sampler2D _Texture1;
uniform sampler2D _Texture2;
uniform sampler2D _Texture3;

vec3 BallColor(vec2 uv) {
  vec3 pattern = texture(_Channel, uv).rgb;
  vec3 cream = Swirled(pattern, texture(_Texture1, uv).rgb, texture(_Texture2, uv).rgb, texture(_Texture3, uv).rgb);
  return WithAddOns(cream, uv);
}

#endif

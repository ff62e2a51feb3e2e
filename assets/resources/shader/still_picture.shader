// Puts back a picture and its depths, pixel for pixel, over the whole target. Drawn as one triangle that
// covers the screen, from no vertices.

#ifdef VERTEX

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(corner * 4.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D _Colors;
uniform highp sampler2D _Depths;
// 0 leaves alone the pixels where nothing was drawn, at the far end of the depth range.
uniform float _Whole;

out vec4 fragColor;

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  float depth = texelFetch(_Depths, pixel, 0).r;
  if (_Whole == 0.0 && depth == 1.0) discard;
  fragColor = texelFetch(_Colors, pixel, 0);
  gl_FragDepth = depth;
}

#endif

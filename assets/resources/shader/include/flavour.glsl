// Mixes a flavour from its pattern, its tastes and its add-ons. art/flavour/README.md describes the pictures.

#ifdef FRAGMENT

uniform sampler2D _Channel;
uniform sampler2D _AddOn1;
uniform sampler2D _AddOn2;
uniform sampler2D _AddOn3;

// A taste's colour as ice cream; the tastes' textures are softened in the same way.
vec3 Creamy(vec3 taste) { return mix(taste, vec3(1.0, 0.957, 0.91), 0.2); }

// Lightens the ridges and tints the furrows. A relief of 0.5 is flat.
vec3 Embossed(vec3 color, float relief) {
  float slope = 2.0 * relief - 1.0;
  return mix(color, vec3(1.0), 0.55 * max(slope, 0.0)) * (1.0 + min(slope, 0.0) * vec3(0.2, 0.38, 0.36));
}

vec3 Swirled(vec3 pattern, vec3 first, vec3 second, vec3 third) {
  return Embossed(first + (second - first) * pattern.g + (third - first) * pattern.b, pattern.r);
}

vec3 Under(vec3 color, vec4 piece) { return color * (1.0 - piece.a) + piece.rgb; }

// Each slot's pieces are shifted into the gaps between the others'.
vec3 WithAddOns(vec3 color, vec2 uv) {
  color = Under(color, texture(_AddOn1, uv, kSharpen));
  color = Under(color, texture(_AddOn2, uv + 1.0 / 6.0, kSharpen));
  return Under(color, texture(_AddOn3, uv + 1.0 / 3.0, kSharpen));
}

#endif

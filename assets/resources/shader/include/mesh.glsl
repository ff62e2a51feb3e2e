// The usual vertex stage, and what it hands to the fragment stage.

VARYING vec2 vUv;      // with the main texture's scale and offset
VARYING vec4 vColor;   // vertex colour x _Color x the renderer's colour, not premultiplied
VARYING vec3 vNormal;  // as the camera sees it: x right, y up, z away

#pragma defaults {"_Color": [1, 1, 1, 1], "_MainTex_ST": [1, 1, 0, 0]}
#pragma variant _MainTex

// Set in the second pass of a material with _Outline, which draws the inside of a swollen copy. The two passes
// share one program, since a software GPU keeps the better part of a megabyte for each.
uniform bool uOutline;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModelViewProjection;
uniform mat3 uNormalMatrix;
uniform float uPixelSize;  // in model units, where gl_Position.w is 1
uniform vec4 uTint;
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform float _Outline;

void main() {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = aColor * _Color * uTint;
  vNormal = normalize(uNormalMatrix * aNormal);
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
  if (uOutline) {
    // A line thinner than a pixel breaks up into dots, so it is widened, within reason.
    float width = clamp(1.3 * uPixelSize * gl_Position.w, _Outline, 4.0 * _Outline);
    gl_Position += uModelViewProjection * vec4(aNormal * width, 0.0);
  }
}

#else

out vec4 fragColor;  // premultiplied, as all textures are

uniform sampler2D _MainTex;

// Only the nearest mipmap is read; this bias picks the larger of the two, which keeps pictures crisp.
const float kSharpen = -0.5;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

// The main texture, if the material has one, tinted by vColor.
vec4 BaseColor() {
#ifdef USE_MainTex
  return texture(_MainTex, vUv, kSharpen) * Premultiplied(vColor);
#else
  return Premultiplied(vColor);
#endif
}

#endif

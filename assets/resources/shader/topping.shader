// A sprite that shows on the face of the scoop it is sunk in, yet stays behind whatever the finger holds.

#pragma defaults {"blend": "Alpha", "cull": "None"}

VARYING vec2 vUv;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;

uniform mat4 uModelViewProjection;

const float kDepthBias = 0.012;  // about one unit, at the ice cream's distance

void main() {
  vUv = aUv;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
  gl_Position.z -= kDepthBias * gl_Position.w;
}

#else

out vec4 fragColor;

uniform sampler2D _MainTex;

void main() { fragColor = texture(_MainTex, vUv, -0.5); }

#endif

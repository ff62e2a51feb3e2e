// The game's one light. It keeps its place beside the camera, upper left and in front, with x right, y up
// and z away.

#ifdef FRAGMENT

const vec3 kToLight = normalize(vec3(-0.4, 0.7, -0.6));
// Halfway between the light and the viewer, where highlights peak.
const vec3 kHalfway = normalize(kToLight + vec3(0.0, 0.0, -1.0));

#endif

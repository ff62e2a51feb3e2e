// A picture that fades away as _Alpha goes from 1 to 0.

#include "shader/include/mesh"

#pragma defaults {"blend": "Alpha", "_Alpha": 1}

#ifdef FRAGMENT

uniform float _Alpha;

void main() { fragColor = BaseColor() * _Alpha; }

#endif

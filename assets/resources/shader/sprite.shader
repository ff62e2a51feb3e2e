// Unlit, see-through and two-sided: for sprites, text and particles.

#include "shader/include/mesh"

#pragma defaults {"blend": "Alpha", "cull": "None"}

#ifdef FRAGMENT
void main() { fragColor = BaseColor(); }
#endif

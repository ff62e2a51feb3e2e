// Colour and texture as they are. The cheapest way to fill a large area.

#include "shader/include/mesh"

#ifdef FRAGMENT
void main() { fragColor = BaseColor(); }
#endif

// Taking the labels out of a figure, at every depth.
#pragma once

class MShape;

// Every MLabel among the shape's children, and among theirs, is unlinked: moved, in the order
// met (depth first), to the end of into when it is given, else deleted. A figure without its
// labels keeps the positions of its lines and marks, so its position signature tells two figures
// apart whatever letters they carry.
void removeLabels(MShape& shape, MShape* into = nullptr);

// Styling shared by the graphs drawn on a coordinate plane.
#pragma once

class MShape;

// The two boundary curves of one inequality's graph: each group takes its first part's style,
// width 25 (first) and 30 (second), spread to its parts; with dashSecond the second is dashed
// (line style 7). A null or empty group is left alone.
void styleBoundaryCurves(MShape* first, MShape* second, bool dashSecond);

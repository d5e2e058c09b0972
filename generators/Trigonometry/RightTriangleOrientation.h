// The trigonometry topics turn their right triangles by one rule: a standard position when the set
// asks for simple orientations, otherwise any side laid on the x axis and the figure mirrored
// either way by chance. The topics differ only in which side lies on the axis in the standard
// position and whether that position is mirrored.
#pragma once

class MPolygon;

enum class StandardMirror
{
    None,       // the chosen side runs in the negative x direction
    AcrossYAxis // ... mirrored, so it runs in the positive x direction
};

// With simpleOrientations the chosen side is laid on the x axis and mirrored as asked; otherwise
// a side drawn from 1 to 3 is laid on the axis, then with even chances the figure is mirrored in
// the y axis and, separately, in the x axis. Lengths and angles never change.
void orientRightTriangle(MPolygon& triangle, bool simpleOrientations, int standardSide,
                         StandardMirror standardMirror);

// The rows of the notation sheet: a caption and the typeset samples shown beside it.
#pragma once

#include "MExtent.h"

#include <QPoint>

#include <functional>
#include <vector>

class QPainter;

// A sample sets itself at the pen (baseline, y up) or only measures; drawing advances the pen by
// the width, as every printable does.
using SampleDrawer = std::function<MExtent(QPainter* painter, QPoint& pen, bool measureOnly)>;

struct NotationRow
{
    const char* caption;
    std::vector<SampleDrawer> samples;
};

// One row per family of notations; a new family is a new row here, and the sheet grows with the
// list up to its row limit.
std::vector<NotationRow> sampleNotationRows();

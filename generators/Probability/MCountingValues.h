// The options the two counting topics ("Combinations", "Permutations") hold alike.
#pragma once

#include <QtGlobal>

// The first four options of both topics, in saved order, with the sets' defaults: counts to
// calculate at the middle size, free response. A topic's values derive from it and add their
// own options after these, with their own table (ranges and presets differ).
struct MCountingValues
{
    enum Complexity
    {
        ListAll = 0,
        Calculate = 1
    };

    qint32 multipleChoice = 0;
    // 0..3 for the list kind, 0..9 for the other kinds.
    qint32 numberSize = 4;
    qint32 complexity = Calculate;
    // Wrap the count in a small expression (calculate kind).
    qint32 withExpressions = 0;

    static int sliderMaximum(int complexity) { return complexity == ListAll ? 3 : 9; }

    // The list kind's slider ends at 3: a loaded position beyond it is brought onto it.
    void keepListingSizeOnSlider()
    {
        if (complexity == ListAll)
            numberSize = qMin(numberSize, qint32(sliderMaximum(ListAll)));
    }
};

// The shared figure colours are the colours they are named for once a style holds them: the
// record's values are 0x00BBGGRR like every colour a figure stores, and a saved file keeps them.
#include "MElementStyle.h"
#include "MFigureColours.h"

#include <QColor>

#include <gtest/gtest.h>

TEST(FigureColoursTest, EachNamedColourPaintsAsItsName)
{
    struct Case
    {
        const char* name;
        int value;
        QColor painted;
    };
    const Case cases[] = {
        {"Black", MFigureColours::Black, QColor(0, 0, 0)},
        {"White", MFigureColours::White, QColor(255, 255, 255)},
        {"Red", MFigureColours::Red, QColor(255, 0, 0)},
        {"Blue", MFigureColours::Blue, QColor(0, 0, 255)},
        {"DarkBlue", MFigureColours::DarkBlue, QColor(0, 0, 170)},
        {"Green", MFigureColours::Green, QColor(0, 255, 0)},
    };
    for (const Case& c : cases) {
        MElementStyle style;
        style.setColor(c.value);
        EXPECT_EQ(style.color(), c.painted) << c.name;
        EXPECT_EQ(style.colorRef(), c.value) << c.name;
    }
}

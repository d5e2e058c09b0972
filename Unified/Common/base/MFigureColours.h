// The colours figures share across the program, by name, as the 0x00BBGGRR values that styles,
// text runs and labels store.
#pragma once

// One name for each colour that figures of many topics and the engine draw in; a colour that one
// figure alone uses stays beside that figure. Values are 0x00BBGGRR: red is the low byte. Saved
// files hold the values, so a value here never changes.
struct MFigureColours
{
    // Lines, letters, measures and the text of figures.
    static constexpr int Black = 0x000000;
    // Paper: a stroke in it hides what lies below, a fill in it leaves the page blank.
    static constexpr int White = 0xFFFFFF;
    // Marks and answers: right-angle brackets, congruence ticks and arcs, the key's ink.
    static constexpr int Red = 0x0000FF;
    // Lines drawn to stand out from the figure: dimension lines, given lines and graphs.
    static constexpr int Blue = 0xFF0000;
    // The lines and points drawn on a coordinate plane.
    static constexpr int DarkBlue = 0xAA0000;
    // Construction aids drawn to be seen on screen only.
    static constexpr int Green = 0x00FF00;
};

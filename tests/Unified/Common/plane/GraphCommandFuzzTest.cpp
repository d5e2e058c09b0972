// Random and mutated command texts: the command reader answers every one with a drawn element,
// a message or nothing, and never crashes or hangs; a message always means nothing was drawn.
#include "MGeometryGraph.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Well-formed commands that the mutated texts start from, so that a few edits give near misses
// rather than noise refused at the first word.
const char* const kCommands[] = {
    "line(0, 0, 3, 4)",          "rect(1, 1, 3, 4)",
    "triangle(0, 0, 1, 0, 0, 1)", "circle(0, 0, 3)",
    "ellipse(0, 0, 3, 2)",       "arc(0, 0, 3, 0, 90)",
    "system(y > x, y < 3)",      "ShadeBetween(x^2, 4, -1, 1)",
    "function(x^2, x > 0)",      "piecewise [x] if [x < 0], [2] if [x >= 0]",
    "y = 2x + 1",                "2x + 3y = 6",
    "y < x^2",                   "(2, 3)",
    "arcsin(x)",                 "sqrt(x + 4)",
};

// The comma stands twice, so it is drawn twice as often as any other piece. The quote, the dollar
// sign and the tab are characters that no entry of kCommands contains.
const char* const kPieces[] = {
    "line",  "rect", "triangle", "circle", "ellipse", "arc", "system", "ShadeBetween", "function",
    "piecewise", "if", "x", "y", "z", "X", "Y", "pi", "e", "sin", "sqrt", "0", "1", "-3", "2.5",
    "1e9", "(", ")", "[", "]", ",", ",", "=", "<", ">", "<=", "+", "-", "*", "/", "^", " ", "\"",
    "$", "\t",
};

std::string randomText()
{
    std::string text;
    const int pieces = randomInt(0, 14);
    for (int i = 0; i < pieces; ++i)
        text += kPieces[randomInt(0, int(sizeof kPieces / sizeof *kPieces) - 1)];
    return text;
}

// A real command with a few characters dropped, doubled or replaced.
std::string mutatedCommand()
{
    std::string text = kCommands[randomInt(0, int(sizeof kCommands / sizeof *kCommands) - 1)];
    const int edits = randomInt(1, 4);
    // The shortest command has six characters and at most four are erased, so the text cannot run
    // empty today. With shorter commands or more edits it could, and the position would then be
    // drawn from 0 to -1.
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const size_t at = size_t(randomInt(0, int(text.size()) - 1));
        switch (randomInt(0, 2)) {
        case 0:
            text.erase(at, 1);
            break;
        case 1:
            text.insert(at, 1, text[at]);
            break;
        default:
            // The literal holds twelve characters, hence the indices 0 to 11; a change to it must
            // change the bound as well.
            text[at] = "(),[]=<>x9 -"[randomInt(0, 11)];
            break;
        }
    }
    return text;
}

// A new plane for each text keeps the elements of one command from affecting the next. A null
// result with an empty error passes both checks, since drawing nothing without a message is a
// permitted outcome.
void runOne(const std::string& text)
{
    MGeometryGraph plane(CString("Fuzz"));
    plane.setExtents(-6, 6, -6, 6, 600, 600);
    CString error;
    MGeometryElement* drawn =
        plane.runUserCommand(CString(text.c_str()), 0xAA0000, 1.0, CString("n"), error);
    if (!error.isEmpty()) {
        EXPECT_EQ(drawn, nullptr) << error.text();
    }
    if (drawn) {
        EXPECT_TRUE(plane.containsElement(drawn));
    }
}

// A few fixed seeds inside the test run; ONDREL_COMMAND_FUZZ_SEEDS=n adds seeds 1..n for longer
// runs by hand.
std::vector<quint32> seeds(std::initializer_list<quint32> fixed)
{
    std::vector<quint32> out(fixed);
    // A value that atoi reads as 0 adds no seeds, so the fixed ones run alone.
    if (const char* extra = std::getenv("ONDREL_COMMAND_FUZZ_SEEDS"))
        for (quint32 seed = 1, n = quint32(std::atoi(extra)); seed <= n; ++seed)
            out.push_back(seed);
    return out;
}

} // namespace

TEST(GraphCommandFuzzTest, RandomTextsNeverCrashOrHang)
{
    for (quint32 seed : seeds({17u, 2026u, 91234u})) {
        SCOPED_TRACE(seed);
        // Seeded once per batch, so a failing text is reached again by running its batch from the
        // start; the two traces give the seed and the text.
        threadSrand(seed);
        for (int i = 0; i < 120; ++i) {
            const std::string text = randomText();
            SCOPED_TRACE(text);
            runOne(text);
        }
    }
}

TEST(GraphCommandFuzzTest, MutatedCommandsNeverCrashOrHang)
{
    for (quint32 seed : seeds({5u, 777u})) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        for (int i = 0; i < 120; ++i) {
            const std::string text = mutatedCommand();
            SCOPED_TRACE(text);
            runOne(text);
        }
    }
}

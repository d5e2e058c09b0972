// Title case of set descriptions: capitals, small words, fixed phrases, separators, threads.
#include "TitleCase.h"

#include <gtest/gtest.h>

#include <QString>

#include <thread>
#include <vector>

namespace {

struct TitleCase
{
    const char* input;
    const char* expected;
};

} // namespace

TEST(TitleCase, Table)
{
    const TitleCase cases[] = {
        {"segments in a triangle", "Segments in a Triangle"},
        {"in the coordinate plane", "In the Coordinate Plane"}, // first word always capitalised
        {"using the pythagorean theorem", "Using The Pythagorean Theorem"},
        {"finding the x-intercepts", "Finding the X-Intercepts"},
        {"plotting x-coordinates", "Plotting x-coordinates"},
        {"x and y", "X and y"},
        {"sss and sas congruence", "SSS and SAS Congruence"},
        {"area (cm)", "Area (cm)"},
        {"l'h\xc3\xb4pital's rule", "L'H\xc3\xb4pital's Rule"},
        {"using l'h\xc3\xb4pital", "Using l'H\xc3\xb4pital"},
        {"points inside a circle", "Points Inside a Circle"}, // "in" needs a separator after it
        {"two-step equations", "Two-Step Equations"},
        {"", ""},
        {"SEGMENTS OF A CIRCLE", "Segments of a Circle"}, // lowered first
        {"sa + v of prisms", "SA + V of Prisms"},         // the longer phrase wins
        {"sa of cones", "SA of Cones"},
        {"x-int and y-intercept", "X-Int and Y-Intercept"},
        {"into the plane, onto the line", "Into the Plane, onto the Line"},
        {"graphing f(x) and g(x)", "Graphing f(x) and g(x)"},
        {"growth of e\xcb\xa3", "Growth of e\xcb\xa3"},
        {"using a\xc2\xb2 + b\xc2\xb2", "Using a\xc2\xb2 + b\xc2\xb2"},
        {"finding npr and ncr", "Finding nPr and nCr"},
        {"3d figures vs 2d figures", "3D Figures vs 2D Figures"},
        {"co-vertices of ellipses", "Co-vertices of Ellipses"},
        {"descartes' rule of signs", "Descartes' Rule of Signs"},
        {"limits - in form of definition of derivative",
         "Limits - In Form of Definition of Derivative"},
        {"the distance formula w/ radicals", "The Distance Formula w/ Radicals"},
        {"hl and aas", "HL and AAS"},
        {"lengths in km/mm", "Lengths in km/mm"},
        {"base e logarithms", "Base e Logarithms"},
        {"[area]{volume}", "[Area]{Volume}"},
        {"\xc3\xa9quations", "\xc3\x89quations"}, // non-ASCII letters change case too
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(titleCase(c.input), CString(c.expected)) << c.input;
}

TEST(TitleCase, LeavesTheArgumentAlone)
{
    const CString text("the binomial theorem");
    EXPECT_EQ(titleCase(text), CString("The Binomial Theorem"));
    EXPECT_EQ(text, CString("the binomial theorem"));
}

// A set titles its description again after every question: the same text, its title and another
// text in turn each get their own title.
TEST(TitleCase, RepeatedAndAlternatingCalls)
{
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(titleCase("sss and sas congruence"), CString("SSS and SAS Congruence"));
        EXPECT_EQ(titleCase("sss and sas congruence"), CString("SSS and SAS Congruence"));
        EXPECT_EQ(titleCase("SSS and SAS Congruence"), CString("SSS and SAS Congruence"));
        EXPECT_EQ(titleCase("x and y"), CString("X and y"));
        EXPECT_EQ(titleCase(""), CString(""));
    }
}

// Workers title-case their sets' descriptions at the same time, possibly as the first calls.
TEST(TitleCase, ConcurrentCallsAgree)
{
    std::vector<std::thread> workers;
    std::vector<CString> results(8);
    for (int i = 0; i < 8; ++i)
        workers.emplace_back([&results, i] {
            for (int k = 0; k < 50; ++k)
                results[i] = titleCase("proving the triangle inequality theorem with sss");
        });
    for (std::thread& worker : workers)
        worker.join();
    for (const CString& result : results)
        EXPECT_EQ(result, CString("Proving The Triangle Inequality Theorem with SSS"));
}

// The notation preferences that the math text forms and the typesetting read on every call, held
// where any thread can read them without a lock.
#pragma once

#include <atomic>

// A read-only view for the expression engine: the application's preferences record fills it at
// start-up and whenever the preferences dialog is accepted (on the GUI thread); the writers of
// LaTeX, AsciiMath and drawn notation read it on whichever thread builds or prints math content.
// Each value is an atomic int, so a reader sees either the old or the new value and nothing here
// ever touches the settings store. Values are kept as given (the record normalises what it
// loads). Tests set the values directly and put the old ones back.
class MTextPreferences
{
public:
    // "GreatIntStyle": 1 square brackets, 2 double (hollow) brackets, any other value floor
    // brackets. Default 3.
    static int greatIntStyle() { return s_greatIntStyle.load(std::memory_order_relaxed); }
    static void setGreatIntStyle(int style);

    // "CombinatoricsStyle": 0 subscripts before and after the letter, any other value the
    // function form. Default 0.
    static int combinatoricsStyle() { return s_combinatoricsStyle.load(std::memory_order_relaxed); }
    static void setCombinatoricsStyle(int style);

    // "VectorStyle": 0 bold vector variables, 1 an arrow above them. Default 0.
    static int vectorStyle() { return s_vectorStyle.load(std::memory_order_relaxed); }
    static void setVectorStyle(int style);

    // The running edition's number; 3 for this program.
    static int editionNumber() { return s_editionNumber.load(std::memory_order_relaxed); }
    static void setEditionNumber(int edition);

private:
    static std::atomic<int> s_greatIntStyle;
    static std::atomic<int> s_combinatoricsStyle;
    static std::atomic<int> s_vectorStyle;
    static std::atomic<int> s_editionNumber;
};

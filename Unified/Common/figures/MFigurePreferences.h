// The figure preferences that every pen of a drawn figure reads, held where any thread can read
// them without a lock.
#pragma once

#include <atomic>

// A read-only view for the figure model: the application's preferences record fills it at start-up
// and whenever the preferences dialog is accepted (on the GUI thread); the element styles read it
// each time they make a pen, on whichever thread draws the figure (page views, printing and the
// generation workers alike). The value is atomic, so a reader sees either the old or the new
// factor. Tests set it directly and put the old value back.
class MFigurePreferences
{
public:
    // "LineThickness": the factor every pen width is multiplied by (stored by the preferences
    // record as a whole percentage). Default 1.0.
    static double lineThicknessFactor()
    {
        return s_lineThicknessFactor.load(std::memory_order_relaxed);
    }
    static void setLineThicknessFactor(double factor);
    // The thickest factor the preferences dialog offers. What is laid out once and drawn at any
    // factor later (a saved question's notation signs) keeps clear of its lines at this one.
    static constexpr double kThickestLineFactor = 2.0;

private:
    static std::atomic<double> s_lineThicknessFactor;
};

#include "MFigurePreferences.h"

// Constant-initialised, so the value is in place before any static initialiser could read it.
std::atomic<double> MFigurePreferences::s_lineThicknessFactor{1.0};

void MFigurePreferences::setLineThicknessFactor(double factor)
{
    s_lineThicknessFactor.store(factor, std::memory_order_relaxed);
}

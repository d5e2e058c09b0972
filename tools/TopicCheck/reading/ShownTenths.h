// Reading a length the page prints in whole tenths, as the checks of the circle and polygon
// topics read their side labels.
#pragma once

#include <QString>

// "9.8", "12", and the typed forms a label holds for them: a label's text writes its decimal to
// twelve or sixteen digits ("9.800000000000001", "9.699999999999999") where the page prints the
// tenth. The value is the tenth; false for a sign, a stray character or a finer decimal ("9.75").
bool readTenths(const QString& text, double& value);

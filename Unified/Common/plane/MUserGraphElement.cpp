#include "MUserGraphElement.h"

#include "CArchive.h"
#include "MException.h"

#include <cmath>

namespace {

constexpr qint32 kVersion = 1;

// A stored thickness is drawn as a pen width: anything outside what a teacher could have picked
// by a wide margin, or not a number, reads as the normal thickness.
constexpr double kLeastThickness = 0.1;
constexpr double kGreatestThickness = 10.0;

double loadedThickness(double stored)
{
    if (!std::isfinite(stored) || stored < kLeastThickness || stored > kGreatestThickness)
        return MUserGraphElement::kNormal;
    return stored;
}

} // namespace

MUserGraphElement::MUserGraphElement() = default;

MUserGraphElement::MUserGraphElement(const MUserGraphElement& other) = default;

MUserGraphElement& MUserGraphElement::operator=(const MUserGraphElement& other)
{
    if (this == &other)
        return *this;
    command = other.command;
    colour = other.colour;
    thickness = other.thickness;
    name = other.name;
    error = other.error;
    result = other.result;
    return *this;
}

MUserGraphElement::~MUserGraphElement() = default;

void MUserGraphElement::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion << command << qint32(colour) << thickness << name;
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    CString newCommand, newName;
    qint32 newColour = 0;
    double newThickness = 0;
    ar >> newCommand >> newColour >> newThickness >> newName;
    command = newCommand;
    // Colours are 0x00BBGGRR; a stray top byte is dropped.
    colour = newColour & 0x00FFFFFF;
    thickness = loadedThickness(newThickness);
    name = newName;
    error = CString();
    result = nullptr;
}

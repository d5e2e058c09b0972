#include "MUserGraphElement.h"

#include "CArchive.h"
#include "MException.h"

namespace {

constexpr qint32 kVersion = 1;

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
    colour = newColour;
    thickness = newThickness;
    name = newName;
    error = CString();
    result = nullptr;
}

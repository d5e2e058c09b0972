// One command a teacher typed to draw on a coordinate plane, with the colour and line thickness
// it draws in.
#pragma once

#include "CString.h"
#include "MFigureColours.h"

class CArchive;
class MGeometryElement;

// Kept inline by MUserGraphElementList, never through the class table. The command, colour,
// thickness and name are saved; the error and result describe only the last time the command
// was applied to a plane (MGeometryGraph::addUserElement) and are never saved. The result
// points into that plane, which owns it.
class MUserGraphElement
{
public:
    MUserGraphElement();
    MUserGraphElement(const MUserGraphElement& other);
    MUserGraphElement& operator=(const MUserGraphElement& other);
    virtual ~MUserGraphElement();

    // int32 version 1, command (CString), colour (int32), thickness (double), name (CString).
    // Loading a newer version throws before anything changes; a load clears error and result.
    virtual void serialize(CArchive& ar);

    // The editor offers three thicknesses: thin, normal and thick.
    static constexpr double kThin = 0.65;
    static constexpr double kNormal = 1.0;
    static constexpr double kThick = 1.5;
    // Dark blue, 0x00BBGGRR.
    static constexpr int kDefaultColour = MFigureColours::DarkBlue;

    CString command;
    int colour = kDefaultColour;
    double thickness = kNormal;
    CString name;
    CString error;
    MGeometryElement* result = nullptr;
};

// A test set whose storing raises the archive fault, for the commands that must refuse cleanly.
#pragma once

#include "CArchive.h"
#include "MException.h"
#include "TestTopicGenerator.h"

// A set whose storing raises the archive fault, as one with damaged content does; it reads and
// lays out like any other.
class UnstorableSet : public TestTopicGenerator
{
public:
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring())
            MArchiveWrongMode().raise();
        TestTopicGenerator::serialize(ar);
    }
};

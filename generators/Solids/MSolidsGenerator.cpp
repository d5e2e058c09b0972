#include "MSolidsGenerator.h"

#include "MShape.h"

// Not in the class registry until its questions are made.
CRuntimeClass* MSolidsGenerator::runtimeClass() const
{
    return nullptr;
}

MSolidsGenerator::MSolidsGenerator() = default;

MSolidsGenerator::~MSolidsGenerator()
{
    delete figure;
}

MQuestion* MSolidsGenerator::makeQuestion()
{
    return nullptr;
}

void MSolidsGenerator::migrateLoadedValues(qint32 version)
{
    Q_UNUSED(version);
}

void MSolidsGenerator::applyConsistencyRules() {}

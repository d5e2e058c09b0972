// The topic "Medians of Triangles": the median from vertex A, the centroid found with two
// medians, and all three medians meeting.
#pragma once

#include "MConstructMediansOptions.h"
#include "MConstructionGenerator.h"

// The framework of MConstructionGenerator with this topic's build step; no options of its own.
// The preset MConstructCentroidGenerator starts at "Locate the centroid".
class MConstructMediansGenerator : public MConstructionGenerator
{
    M_DECLARE_SERIAL(MConstructMediansGenerator)

public:
    static constexpr int kTopicCode = 403;

    enum Construction
    {
        kMedianA,
        kCentroid,
        kConcurrency
    };

    MConstructMediansGenerator();
    ~MConstructMediansGenerator() override;

protected:
    void buildFigures(MShape*& work, MShape*& answer, MShape*& extra, CString& directions,
                      CString& title) override;
    // The letter A placed again beside its vertex, clear of the figure's lines, arcs and dots as
    // drawn at the scaled size.
    bool keepRoomAfterScaling(MShape& work, MShape& answer, MShape* extra) const override;
};

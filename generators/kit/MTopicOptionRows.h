// What every topic set tells about its options' table, whatever its Values type.
#pragma once

#include "TopicOptionValues.h"

// Implemented once, by MTopicGenerator, from the topic's table; a check that goes over every
// registered topic class reaches it from the created set by a cast, so a new topic is covered by
// its class name alone.
class MTopicOptionRows
{
public:
    virtual ~MTopicOptionRows() = default;
    virtual TopicOptionTableView topicOptionTable() const = 0;
};

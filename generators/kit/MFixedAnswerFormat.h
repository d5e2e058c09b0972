// Topics whose questions keep one answer format whatever the set is asked to switch to.
#pragma once

class MGenerator;

// A worksheet topic whose answer is a drawing (a construction drawn on its figure) has no
// multiple-choice form: its set refuses both formats, keeps no answer-format option and makes
// every question in its one format. The topic class derives from this as well as from its
// generator base; checks that go over every topic ask answerFormatMade what a set's questions
// carry instead of assuming that every set takes both formats.
class MFixedAnswerFormat
{
public:
    virtual ~MFixedAnswerFormat() = default;
    // MQuestion::FreeResponse or MQuestion::MultipleChoice.
    virtual int fixedAnswerFormat() const = 0;
};

// The set's fixed format when it has one, else the format asked for.
int answerFormatMade(const MGenerator& set, int asked);
// Whether the set takes the answer-format switch (and keeps the option as its first).
bool takesAnswerFormats(const MGenerator& set);

/*
 * Questions here paint nothing: they report a fixed size and log the positions they were given.
 * The topic makes them with ids from one shared atomic counter, so questions made on several
 * threads stay distinct, and it saves its options behind the base generator's data.
 */
#include "FixedSizeTopic.h"

#include "CArchive.h"

M_IMPLEMENT_SERIAL(FixedSizeTopic, "CObject", 1)

std::atomic<int> FixedSizeTopic::nextId{1};

FixedQuestion::FixedQuestion(int id, int width, int height, int keyWidth, int keyHeight)
    : m_width(width), m_height(height), m_keyWidth(keyWidth), m_keyHeight(keyHeight)
{
    setIdConsts(kTopicCode, id, 0, 0, 0, 0, 0);
    setSpaceTrailing(0);
}

void FixedQuestion::drawQuestion(MSize& out, QPainter*, const QPoint& pos, int measureOnly, int,
                                 int)
{
    // Measuring passes leave the log alone, so it holds one position for each real drawing.
    if (!measureOnly)
        drawnAt.push_back(pos);
    // With a height of 1440 and 300 of trailing space the question reports 1740.
    out = MSize(m_width, m_height + spaceTrailing());
    m_box.width = out.width;
    m_box.height = out.height;
    m_layoutValid = 1;
}

void FixedQuestion::drawAnswerKeyEntry(MSize& out, QPainter*, const QPoint& pos, int measureOnly)
{
    if (!measureOnly)
        keyAt.push_back(pos);
    out = MSize(m_keyWidth, m_keyHeight);
}

FixedSizeTopic::FixedSizeTopic()
{
    setDescription("fixed-size test questions");
    setTopicDirections("Answer each question.");
}

void FixedSizeTopic::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        // Both branches must keep the same order, as the fields are stored without names.
        ar << width << height << invalidOnly << posingAs;
    } else {
        ar >> width >> height >> invalidOnly >> posingAs;
    }
}

MQuestion* FixedSizeTopic::makeQuestion()
{
    auto* question = new FixedQuestion(nextId++, width, height);
    question->setInvalid(invalidOnly != 0);
    return question;
}

CString FixedSizeTopic::className() const
{
    return posingAs.isEmpty() ? MGenerator::className() : posingAs;
}

void FixedSizeTopic::addFixedQuestions(int count)
{
    for (int i = 0; i < count; ++i) {
        auto* question = new FixedQuestion(nextId++, width, height);
        question->setSpaceTrailing(0);
        addQuestion(question);
    }
}

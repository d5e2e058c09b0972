// The read-only form of a question set, in which every set of an assignment is saved.
#include "MGenerator.h"

#include "CArchive.h"
#include "MQuestion.h"
#include "MReadOnlyGenerator.h"

#include <QBuffer>

#include <memory>

// Returns a new object that the caller must take charge of. Until release it is held by a
// unique_ptr, so an exception on the way frees it.
MReadOnlyGenerator* MGenerator::makeReadOnlyCopy()
{
    auto copy = std::make_unique<MReadOnlyGenerator>();
    copy->copyBaseFrom(*this);
    // A set that is already read-only hands on its recorded source and image, so a copy of a copy
    // still names the class that first made the questions.
    if (auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(this)) {
        copy->problemType = readOnly->problemType;
        copy->sourceEditionName = readOnly->sourceEditionName;
        copy->sourceDescription = readOnly->sourceDescription;
        copy->sourceClassName = readOnly->sourceClassName;
        copy->optionBytes = readOnly->optionBytes;
        if (QBuffer* image = readOnly->storedImage()) {
            // The copy gets a buffer of its own. QBuffer ignores setData while it is open, so the
            // bytes go in before open.
            auto* imageCopy = new QBuffer;
            imageCopy->setData(image->data());
            imageCopy->open(QIODevice::ReadWrite);
            copy->setStoredImage(imageCopy);
        }
        return copy.release();
    }

    // The first question decides for the whole set: 0 for free response, 1 for any other format.
    // An empty set leaves problemType as the new object had it.
    if (!m_questions.isEmpty())
        copy->problemType = m_questions.first()->answerFormat() == MQuestion::FreeResponse ? 0 : 1;
    copy->sourceEditionName = MReadOnlyGenerator::runningEditionName();
    copy->sourceDescription = description();
    copy->optionBytes = optionsData();
    copy->sourceClassName = runtimeClass()->className();

    // image := int32 1, the set as an object (class tag, serialize) without its questions
    auto image = std::make_unique<QBuffer>();
    image->open(QIODevice::ReadWrite);
    {
        CArchive ar(image.get(), CArchive::Store);
        ar << MReadOnlyGenerator::kImageVersion;
        try {
            writeObjectWithoutQuestions(ar);
        } catch (...) {
            // The archive lets go of the buffer on both ways out, while the buffer still exists.
            ar.detachDevice();
            throw;
        }
        ar.detachDevice();
    }
    copy->setStoredImage(image.release());
    return copy.release();
}

void MGenerator::appendQuestionsFrom(MGenerator& source)
{
    // Without this test, a set appended to itself would be cleared by the last line and lose its
    // questions.
    if (&source == this)
        return;
    m_questions.append(source.m_questions);
    source.m_questions.clear();
}

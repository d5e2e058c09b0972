// The saved form of a question set: its questions, kept apart from the topic that made them, so
// an assignment can hold sets of topics the running edition does not have.
#pragma once

#include "MGenerator.h"

#include <QByteArray>

#include <memory>

class QBuffer;

// Every set is saved as one of these (MGenerator::makeReadOnlyCopy): the base part with the
// questions, and beside it the name of the edition that made the set, its description, its
// class name, its option bytes and a stored image of the whole source set without questions.
// On opening, a set of the running edition (or a custom question set) is restored to its own
// class; any other stays read-only: its questions show, print, move, delete and switch between
// free response and multiple choice, but it never makes new ones.
//
// Owns its options dialog (a notice, created without parent) and the stored image.
class MReadOnlyGenerator : public MGenerator
{
    M_DECLARE_SERIAL(MReadOnlyGenerator)

public:
    static constexpr qint32 kReadOnlyVersion = 1;
    // The stored image starts with this int32.
    static constexpr qint32 kImageVersion = 1;

    MReadOnlyGenerator();
    ~MReadOnlyGenerator() override;

    // The base part, then int32 version 1 and a keyed block: "ProblemType", "ImportedFrom",
    // "OriginalDescription", "OriginalClass", "OriginalSettingsForPlenart" (buffer) and, with an
    // image, "OriginalOptions" (buffer). Loading rebuilds the description as
    // "[" + edition abbreviation + "] " + source description.
    void serialize(CArchive& ar) override;

    // 8 or 9: every question follows, and the problem type becomes (format != 9).
    int setAnswerFormat(int format) override;
    // An empty question in the set's problem type; the set makes no real questions.
    MQuestion* makeQuestion() override;
    void optionsToDialog() override {}
    void optionsFromDialog() override {}
    // The stored option bytes; without them the SHA-256 of the stored image; empty without
    // either.
    QByteArray optionsData() override;
    // The source description, without the bracketed abbreviation.
    CString description() const override;
    // The source edition's two-letter code; "?" without a name; otherwise the name's first 16
    // characters.
    CString sourceEditionCode() const override;
    // The source class name with option bytes stored; otherwise "RO-" + the source class name.
    CString className() const override;

    // The source set re-created from the stored image, with this set's questions moved into it
    // and its answers-revealed flag; the caller owns it. Null, with this set unchanged, without
    // an image, for another edition's set (custom question sets excepted), for an image of
    // another version, and when the image cannot be read (logged).
    MGenerator* restoreOriginal();
    // Reads the object of an image where the set of class expectedClass must stand: anything
    // else (not a set, a read-only set, a set of another class) is deleted and the archive fault
    // thrown. The caller owns the result.
    static MGenerator* readOriginalSet(CArchive& ar, const CString& expectedClass);

    // The running edition's product name, which the read-only copies record.
    static CString runningEditionName();
    // The abbreviation shown in front of a read-only set's description: from the family's
    // edition table, case-insensitively; "Unknown" for a name not in it.
    static QString editionAbbreviation(const CString& editionName);

    QBuffer* storedImage() const { return m_image.get(); }
    // Takes the buffer.
    void setStoredImage(QBuffer* image);

    // 1 multiple choice, 0 free response.
    qint32 problemType = 0;
    CString sourceEditionName;
    CString sourceDescription;
    CString sourceClassName;
    QByteArray optionBytes;

private:
    std::unique_ptr<QBuffer> m_image;
};

/*
 * Keeps one question's contents in ten owning slots and turns them, with the answer index and the
 * identity bytes, into JSON. Every change to a slot goes through assign, which deletes the
 * displaced content only when no other slot still points to it, so sharing works without a
 * reference count. The single body takes precedence over the four forms in both toJson and
 * collectImages: while it is set, the forms are neither written nor searched, so the image ids in
 * the JSON and the entries in the image table stay in step.
 */
#include "MPlenartQuestion.h"

#include "MPlenartQuestionPart.h"

#include <QJsonArray>

MPlenartQuestion::MPlenartQuestion() = default;

MPlenartQuestion::~MPlenartQuestion()
{
    // Emptying the slots one by one lets assign find the last holder. A content held by both
    // m_body and m_freeResponse survives the first call, because the second slot still has it, and
    // is deleted by the second call. A plain delete per slot would free it twice.
    assign(m_body, nullptr);
    assign(m_freeResponse, nullptr);
    assign(m_freeResponseWithAnswer, nullptr);
    assign(m_multipleChoice, nullptr);
    assign(m_multipleChoiceWithAnswer, nullptr);
    for (MPlenartQuestionPart*& slot : m_choices)
        assign(slot, nullptr);
}

void MPlenartQuestion::setIdConsts(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e, qint32 f)
{
    const qint32 values[6] = {a, b, c, d, e, f};
    setIdConsts(values);
}

// 6 x int32 little-endian, whatever the machine's byte order.
void MPlenartQuestion::setIdConsts(const qint32 values[6])
{
    QByteArray bytes;
    bytes.reserve(24);
    for (int i = 0; i < 6; ++i) {
        // Unsigned, so a negative value keeps its two's-complement bits and the shifts bring in
        // zeros. Low byte first, 258 becomes the bytes 2, 1, 0, 0, and -1 becomes four bytes of
        // 0xFF.
        const quint32 value = quint32(values[i]);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((value >> shift) & 0xFF));
    }
    m_idConsts = bytes;
}

void MPlenartQuestion::setChoice(int index, MPlenartQuestionPart* content)
{
    if (index < 0 || index >= kChoiceSlots) {
        // Refused, but owned all the same: nobody else would free it.
        if (content && !heldElsewhere(content, nullptr))
            delete content;
        return;
    }
    assign(m_choices[index], content);
}

MPlenartQuestionPart* MPlenartQuestion::choice(int index) const
{
    return index >= 0 && index < kChoiceSlots ? m_choices[index] : nullptr;
}

void MPlenartQuestion::setBody(MPlenartQuestionPart* content)
{
    assign(m_body, content);
}

void MPlenartQuestion::setBodyVariant(MPlenartQuestionPart* content, bool freeResponse,
                                         bool withAnswer)
{
    assign(*formSlot(freeResponse, withAnswer), content);
}

MPlenartQuestionPart* MPlenartQuestion::bodyForm(bool freeResponse, bool withAnswer) const
{
    if (freeResponse)
        return withAnswer ? m_freeResponseWithAnswer : m_freeResponse;
    return withAnswer ? m_multipleChoiceWithAnswer : m_multipleChoice;
}

// The writable counterpart of bodyForm. Both must map the two flags to the same slot, or a form
// would be read back from a slot other than the one it was stored in.
MPlenartQuestionPart** MPlenartQuestion::formSlot(bool freeResponse, bool withAnswer)
{
    if (freeResponse)
        return withAnswer ? &m_freeResponseWithAnswer : &m_freeResponse;
    return withAnswer ? &m_multipleChoiceWithAnswer : &m_multipleChoice;
}

// Searches all ten slots. The except argument is the address of a slot to skip, not a content, and
// null skips none, as setChoice needs for a content it refuses. An owning slot missing from this
// list would let assign delete a content that the slot still holds.
bool MPlenartQuestion::heldElsewhere(const MPlenartQuestionPart* content,
                                           const MPlenartQuestionPart* const* except) const
{
    const MPlenartQuestionPart* const* allSlots[] = {&m_body,
                                                &m_freeResponse,
                                                &m_freeResponseWithAnswer,
                                                &m_multipleChoice,
                                                &m_multipleChoiceWithAnswer,
                                                &m_choices[0],
                                                &m_choices[1],
                                                &m_choices[2],
                                                &m_choices[3],
                                                &m_choices[4]};
    for (const MPlenartQuestionPart* const* slot : allSlots)
        if (slot != except && *slot == content)
            return true;
    return false;
}

void MPlenartQuestion::assign(MPlenartQuestionPart*& slot, MPlenartQuestionPart* content)
{
    // Storing what the slot already holds must not free it first.
    if (slot == content)
        return;
    // The slot gets its new value before the old content is deleted, so it does not point at freed
    // memory at any moment.
    MPlenartQuestionPart* old = slot;
    slot = content;
    if (old && !heldElsewhere(old, &slot))
        delete old;
}

QJsonObject MPlenartQuestion::toJson() const
{
    QJsonObject json;
    if (m_body) {
        json.insert(QStringLiteral("Body"), m_body->toJson());
    } else {
        // Forms never set are left out rather than sent as empty content.
        QJsonObject forms;
        const struct
        {
            const char* name;
            const MPlenartQuestionPart* content;
        } entries[] = {{"FreeResponse", m_freeResponse},
                       {"FreeResponseWithAnswer", m_freeResponseWithAnswer},
                       {"MultipleChoice", m_multipleChoice},
                       {"MultipleChoiceWithAnswer", m_multipleChoiceWithAnswer}};
        for (const auto& entry : entries)
            if (entry.content)
                forms.insert(QLatin1String(entry.name), entry.content->toJson());
        // With neither a single body nor any form, "Body" is still written, as an empty object.
        json.insert(QStringLiteral("Body"), forms);
    }

    QJsonArray choices;
    // Empty slots are skipped, so positions in the array match slot numbers only when the slots
    // are filled from 0 without gaps.
    for (const MPlenartQuestionPart* content : m_choices)
        if (content)
            choices.append(content->toJson());
    json.insert(QStringLiteral("Choice"), choices);
    // Written as stored: a question whose answer was never set sends -1.
    json.insert(QStringLiteral("AnswerIndex"), m_answerIndex);
    json.insert(QStringLiteral("IdConsts"),
                QString::fromLatin1(m_idConsts.toBase64(QByteArray::Base64UrlEncoding |
                                                        QByteArray::OmitTrailingEquals)));
    if (m_modifiedByUser)
        json.insert(QStringLiteral("ModifiedByUser"), true);
    return json;
}

void MPlenartQuestion::collectImages(QHash<QByteArray, MPlenartImage*>& table) const
{
    if (m_body) {
        m_body->collectImage(table);
    } else {
        for (const MPlenartQuestionPart* form : {m_freeResponse, m_freeResponseWithAnswer,
                                            m_multipleChoice, m_multipleChoiceWithAnswer})
            if (form)
                form->collectImage(table);
    }
    // A content standing in two slots is visited twice, but the table is keyed by image id, so it
    // ends as one entry.
    for (const MPlenartQuestionPart* content : m_choices)
        if (content)
            content->collectImage(table);
}

// The export record of one question for the online service: its body or four body forms, its
// choices, answer and identity, and their JSON.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>

class MPlenartQuestionPart;
class MPlenartImage;

// Filled by the question on the exporting thread and read on the GUI thread once every worker
// has finished. Owns its contents; one content may stand in several of its ten slots (a body
// form shared with the single body, say) and is destroyed once, when the last slot holding it is
// cleared. Every setter clears the slot's previous content first.
class MPlenartQuestion
{
public:
    static const int kChoiceSlots = 5;

    // No bodies or choices, answer index -1, choices distinct, not modified by the user.
    MPlenartQuestion();
    ~MPlenartQuestion();

    MPlenartQuestion(const MPlenartQuestion&) = delete;
    MPlenartQuestion& operator=(const MPlenartQuestion&) = delete;

    // The six identity values as little-endian int32, 24 bytes.
    void setIdConsts(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e, qint32 f);
    void setIdConsts(const qint32 values[6]);
    QByteArray idConsts() const { return m_idConsts; }

    void setAnswerIndex(int index) { m_answerIndex = index; }
    int answerIndex() const { return m_answerIndex; }
    void setModifiedByUser(bool modified) { m_modifiedByUser = modified; }
    bool modifiedByUser() const { return m_modifiedByUser; }

    // Choice slots 0..4; a content for a slot outside that range is refused and destroyed
    // (unless another slot holds it). Null empties the slot.
    void setChoice(int index, MPlenartQuestionPart* content);
    MPlenartQuestionPart* choice(int index) const;

    // The single body of a question that looks the same in every form.
    void setBody(MPlenartQuestionPart* content);
    MPlenartQuestionPart* body() const { return m_body; }
    // One of the four body forms: free response or multiple choice, with or without the answer.
    void setBodyVariant(MPlenartQuestionPart* content, bool freeResponse, bool withAnswer);
    MPlenartQuestionPart* bodyForm(bool freeResponse, bool withAnswer) const;

    // "Body" (the single body, or an object of the four forms), "Choice" (non-empty slots in
    // slot order), "AnswerIndex", "IdConsts" (base64url) and "ModifiedByUser" (only when set).
    QJsonObject toJson() const;

    // The image of every body and every choice, by id; the table does not own them.
    void collectImages(QHash<QByteArray, MPlenartImage*>& table) const;

    // False when two shown choices export to equal contents: such a question can only be
    // posted as free response.
    bool choicesDistinct = true;

private:
    MPlenartQuestionPart** formSlot(bool freeResponse, bool withAnswer);
    // Stores content in the slot, destroying the slot's old content when no other slot holds it.
    void assign(MPlenartQuestionPart*& slot, MPlenartQuestionPart* content);
    bool heldElsewhere(const MPlenartQuestionPart* content, const MPlenartQuestionPart* const* except) const;

    MPlenartQuestionPart* m_body = nullptr;
    MPlenartQuestionPart* m_freeResponse = nullptr;
    MPlenartQuestionPart* m_freeResponseWithAnswer = nullptr;
    MPlenartQuestionPart* m_multipleChoice = nullptr;
    MPlenartQuestionPart* m_multipleChoiceWithAnswer = nullptr;
    MPlenartQuestionPart* m_choices[kChoiceSlots] = {};
    qint32 m_answerIndex = -1;
    QByteArray m_idConsts;
    bool m_modifiedByUser = false;
};

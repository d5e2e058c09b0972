/*
 * Keeps two function pointers, null until install sets them, and asks the can-edit test before
 * each edit, so the editor is not opened on a question that test refuses.
 */
#include "QuestionTextEditing.h"

namespace {

QuestionTextEditing::CanEdit installedCanEdit = nullptr;
QuestionTextEditing::Edit installedEdit = nullptr;

} // namespace

void QuestionTextEditing::install(CanEdit canEdit, Edit edit)
{
    installedCanEdit = canEdit;
    installedEdit = edit;
}

bool isQuestionEditableAsText(const MQuestion* question)
{
    return question && installedCanEdit && installedCanEdit(question);
}

bool editQuestionAsText(MQuestion* question)
{
    return isQuestionEditableAsText(question) && installedEdit && installedEdit(question);
}

// How the assignment view edits one generated question as text: whether it can, and the editor
// that does it.
#pragma once

class MQuestion;

// The editor lives above the document (the custom question set and its dialog); the program
// installs it once at start-up. Until then no question is editable as text. GUI thread only.
namespace QuestionTextEditing {

// Whether the question's statement and choices can be written back as mark-up.
using CanEdit = bool (*)(const MQuestion* question);
// Opens the editor on the question; true when the teacher's edit was written into it.
using Edit = bool (*)(MQuestion* question);

void install(CanEdit canEdit, Edit edit);

} // namespace QuestionTextEditing

// False without an installed editor.
bool isQuestionEditableAsText(const MQuestion* question);
// False without an installed editor, for a question it cannot edit, and when the edit is
// cancelled.
bool editQuestionAsText(MQuestion* question);

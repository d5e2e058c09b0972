// Which kind of question set a document operation is handling: a topic's own set, the teacher's
// custom questions, or a read-only set kept from another edition.
#pragma once

class CObject;
class MGenerator;

// The item of a set list as a question set; null for anything else.
MGenerator* asQuestionSet(void* item);
// Custom questions are typed by the teacher: they are never duplicated, merged or rescaled.
bool isCustomQuestionSet(const MGenerator* set);
// A set from a topic this edition lacks: it can only lose questions, never make new ones.
bool isReadOnlySet(const MGenerator* set);

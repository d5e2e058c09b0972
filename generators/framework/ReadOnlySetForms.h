// Puts the read-only set class behind the document's saving and opening of question sets.
#pragma once

// Called once at start-up: from then on every set is saved in its read-only form, sets of this
// edition come back as their own class on opening, and the read-only notice is shown over the
// active window when read-only sets remain.
void installReadOnlySetForms();

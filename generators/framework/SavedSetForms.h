// How question sets travel through assignment files: the read-only form every edition can open,
// the way back to the set's own class, and the notice shown when read-only sets remain.
#pragma once

class MGenerator;

// Read by the document when it saves and opens assignments; filled by installReadOnlySetForms,
// which the program calls once at start-up. Until then a set is saved as itself, nothing is
// converted back and no notice is shown, so files written by a program without read-only sets
// still open in every edition that has the topic.
namespace SavedSetForms {

// The read-only copy of a set (the caller owns it), or null.
using ToSavedForm = MGenerator* (*)(MGenerator& set);
// The set a read-only copy was made from (the caller owns it), or null when it stays read-only.
using ToOriginal = MGenerator* (*)(MGenerator& readOnly);
// Shows the read-only notice modally.
using ShowNotice = void (*)();

void install(ToSavedForm toSaved, ToOriginal toOriginal, ShowNotice showNotice);
ToSavedForm toSavedForm();
ToOriginal toOriginal();
ShowNotice showNotice();

} // namespace SavedSetForms

// Taking ownership of the question sets of a list read from a file.
#pragma once

#include <QList>

class CObject;
class MGenerator;

// The sets the loaded list names, each once, in order; the list object itself is deleted. A
// list may name one object twice (the writer's back-reference) or itself: those entries are
// dropped before anything is owned, so nothing is freed twice. An item that is not a question
// set, or an object that is not a list, is damage: every distinct item is deleted and the
// archive fault raised. Null gives an empty result.
QList<MGenerator*> takeLoadedSets(CObject* loaded);

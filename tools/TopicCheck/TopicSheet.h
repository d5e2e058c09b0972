// The review sheet of a topic: a few questions of each preset and answer format, laid out as the
// printed page shows them, then their answer key.
#pragma once

#include <QString>

#include <memory>
#include <vector>

class MGenerator;

// The sets the sheet lays out, numbered on: for each preset (Easy, Medium, Hard) and answer
// format (multiple choice, free response) one set of perSet questions from fixed seeds; a preset
// class keeps its own starting options and makes 3 * perSet questions in each format. Empty when
// the class is no topic; why goes to fault.
std::vector<std::unique_ptr<MGenerator>> makeTopicSheetSets(const QString& className, int perSet,
                                                            QString& fault);

// Writes the PDF at path: the sets above on the document's page settings, then the answer key
// on pages of its own. False when the class is no topic or the file cannot be written; why goes
// to fault.
bool writeTopicSheet(const QString& className, const QString& path, int perSet, QString& fault);

// The review sheet of a topic: a few questions of each preset and answer format, laid out as the
// printed page shows them, then their answer key.
#pragma once

#include <QString>

#include <memory>
#include <vector>

class MGenerator;
class QPagedPaintDevice;

// The sets the sheet lays out, numbered on: for each preset (Easy, Medium, Hard) and answer
// format (multiple choice, free response) one set of perSet questions from fixed seeds; a preset
// class keeps its own starting options and makes 3 * perSet questions in each format. Empty when
// the class is no topic; why goes to fault.
std::vector<std::unique_ptr<MGenerator>> makeTopicSheetSets(const QString& className, int perSet,
                                                            QString& fault);

// Paints the sets' pages on the device, sized as Letter paper without margins of its own: the
// question pages, then the key's. False when the device cannot be painted on.
bool printTopicSheet(const std::vector<std::unique_ptr<MGenerator>>& sets,
                     QPagedPaintDevice& device);

// Writes the PDF at path: the sets above on the document's page settings, then the answer key
// on pages of its own. False when the class is no topic or the file cannot be written; why goes
// to fault.
bool writeTopicSheet(const QString& className, const QString& path, int perSet, QString& fault);

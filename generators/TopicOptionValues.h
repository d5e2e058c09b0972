// How a topic saves its option values and brings loaded ones back into range.
#pragma once

#include <QtGlobal>

#include <initializer_list>

class CArchive;

// A topic writes its version and then every option as an int32, in its field order, after the
// set's base part. Loading reads the version (a newer one raises the future-version fault before
// anything else is read), then the values, then normalises them, and only then copies them to
// the dialog:
//   storing: writeTopicOptions(ar, 1, {&a, &b, ...})
//   loading: v = readTopicOptionsVersion(ar, 1); readTopicOptions(ar, {&a, &b, ...});
//            normalise (clampOptions and the dialog's consistency rules); optionsToDialog()
// A damaged or old file can then never select an enumeration value no builder handles.

void writeTopicOptions(CArchive& ar, qint32 version, std::initializer_list<const qint32*> fields);
// The stored version; above newest the future-version fault is raised.
qint32 readTopicOptionsVersion(CArchive& ar, qint32 newest);
// A short stream raises the archive fault.
void readTopicOptions(CArchive& ar, std::initializer_list<qint32*> fields);

// One option and the range its controls and builders handle.
struct OptionRange
{
    qint32* field;
    qint32 low;
    qint32 high;
};
// Each value outside its range moves to the nearer end (a check box: 0 .. 1).
void clampOptions(std::initializer_list<OptionRange> ranges);

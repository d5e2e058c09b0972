// The seeded damage the fuzz tests of text readers (JSON and XML replies, downloaded files) apply
// to a valid sample.
#pragma once

#include "RandomNumbers.h"

#include <QByteArray>

// One to six edits of a copy of the sample, drawn from the calling thread's generator: a byte
// changed to any value, a run of up to maxRemoved bytes removed, one of the ten pieces inserted,
// or a run of up to maxCopied bytes of the text itself copied elsewhere.
inline QByteArray damagedText(const QByteArray& sample, const char* const (&pieces)[10],
                              int maxRemoved, int maxCopied)
{
    QByteArray data = sample;
    for (int n = randomInt(1, 6); n > 0; --n) {
        const int at = randomInt(0, data.size() - 1);
        switch (randomInt(0, 3)) {
        case 0:
            data[at] = char(randomInt(0, 255));
            break;
        case 1:
            data.remove(at, randomInt(1, maxRemoved));
            break;
        case 2:
            data.insert(at, pieces[randomInt(0, 9)]);
            break;
        default:
            data.insert(at, data.mid(randomInt(0, data.size() - 1), randomInt(1, maxCopied)));
            break;
        }
    }
    return data;
}

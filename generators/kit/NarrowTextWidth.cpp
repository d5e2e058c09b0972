#include "NarrowTextWidth.h"

#include "MPreferenceValues.h"

#include <algorithm>

namespace {

constexpr qint64 kLetterWidth = 12240;
constexpr qint64 kMinimumTextArea = 4320;
constexpr qint64 kTextInset = 1152;

} // namespace

int narrowTextWidth()
{
    const MRect& margins = MPreferenceValues::current().margins;
    // Margins come from the settings file: 64-bit sums, and no page narrower than nothing.
    const qint64 printable =
        std::max<qint64>(0, kLetterWidth - qint64(margins.left) - qint64(margins.right));
    return int(std::max(printable / 2, kMinimumTextArea) - kTextInset);
}

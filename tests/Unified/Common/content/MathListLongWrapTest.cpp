// Wrapping long mark-up: a teacher's text of many thousand words once took seconds a question,
// each line measuring and copying all that was left. Lines are the ones the one-break-after-
// another split made, and the work of measuring grows about linearly with the text.
#include "MExpression.h"
#include "MFancyText.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTerm.h"
#include "MTextWidthCache.h"
#include "MVerticalList.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Holder = std::unique_ptr<MMathObject>;

// ---- the split and the wrap as they were, one break after another: the reference ----

int referenceBreakAfter(const CString& text, int index)
{
    for (int i = std::max(index, 0); i < text.length(); ++i) {
        if (text.charAt(i) == ' ' || text.charAt(i) == '\n')
            return i;
    }
    return text.length();
}

bool referenceSplit(const MMathObject& holder, int maximumWidth, Holder& first, Holder& rest,
                    bool forceFirstWord)
{
    QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    setUpPainter(&painter, 0, 1.0);
    if (holder.measure(&painter).width() < maximumWidth) {
        first.reset(new MMathObject(holder));
        return true;
    }
    const CString* source = holder.plainText()   ? holder.plainText()
                            : holder.fancyText() ? &holder.fancyText()->text()
                                                 : nullptr;
    if (!source)
        return false;
    const CString text = *source;
    const auto piece = [&holder](const CString& part) {
        Holder copy(new MMathObject(holder));
        if (copy->plainText())
            *copy->plainText() = part;
        else
            copy->fancyText()->setText(part);
        return copy;
    };
    int c = forceFirstWord ? std::max(referenceBreakAfter(text, 0), 0) : 0;
    for (;;) {
        const int p = referenceBreakAfter(text, c + 1);
        if (piece(text.left(p))->measure(&painter).width() > maximumWidth || p >= text.length())
            break;
        c = p;
    }
    if (c == 0)
        return false;
    first = piece(text.left(c));
    if (!text.mid(c + 1).isEmpty())
        rest = piece(text.mid(c + 1));
    return true;
}

// The lines as they were filled, from items as the wrap's flat list holds them (the texts here
// hold no line feed but the items of their own, and an empty text is no item).
std::vector<std::vector<Holder>> referenceWrap(const std::vector<MMathObject>& items, int width)
{
    std::vector<Holder> flat;
    for (const MMathObject& item : items) {
        const CString* text = item.plainText()   ? item.plainText()
                              : item.fancyText() ? &item.fancyText()->text()
                                                 : nullptr;
        if (!text || !text->isEmpty())
            flat.emplace_back(new MMathObject(item));
    }
    std::vector<std::vector<Holder>> lines;
    size_t j = 0;
    Holder c;
    do {
        qint64 available = width;
        bool atLineStart = true;
        std::vector<Holder> built;
        for (;;) {
            if (!c && j < flat.size())
                c = std::move(flat[j++]);
            if (!c)
                break;
            if (c->textEquals("\n", 1)) {
                c.reset();
                break;
            }
            Holder head;
            Holder rest;
            const int clamped =
                int(std::max<qint64>(INT_MIN, std::min<qint64>(INT_MAX, available)));
            const bool split = referenceSplit(*c, clamped, head, rest, atLineStart);
            if (split && head && rest) {
                built.push_back(std::move(head));
                c = std::move(rest);
                break;
            }
            if (split && head) {
                available -= head->measure().width();
                built.push_back(std::move(head));
                c.reset();
                atLineStart = false;
            } else {
                if (atLineStart)
                    built.push_back(std::move(c));
                break;
            }
            if (available <= 0 || (!c && j >= flat.size()))
                break;
        }
        lines.push_back(std::move(built));
    } while (j < flat.size() || c);
    return lines;
}

// ---- comparing what the two make ----

std::string dumpOf(const MMathObject& item)
{
    std::string out = std::to_string(item.kind()) + "/" + std::to_string(item.fontSize()) + "/" +
                      std::to_string(item.color()) + "/" + std::to_string(item.fontWeight()) + "/" +
                      std::to_string(item.italic()) + std::to_string(item.underline());
    if (item.plainText())
        out += " '" + std::string(item.plainText()->text()) + "'";
    if (const MFancyText* run = item.fancyText())
        out += " run " + std::to_string(run->styleBits()) + "/" + std::to_string(run->pointSize()) +
               " '" + run->text().text() + "'";
    if (item.expression())
        out += " " + std::string(item.debugText().text());
    return out;
}

// One line of text per line: its items, each as its kind, attributes and text. A closed empty
// line holds " ", as the wrap makes it.
std::string dumpOfWrapped(const MMathList& list)
{
    std::string out;
    const auto line = [&out](const MMathList& items) {
        for (int i = 0; i < items.count(); ++i)
            out += dumpOf(*items.itemAt(i)) + " | ";
        out += "\n";
    };
    if (list.count() == 1 && list.itemAt(0)->kind() == MMathObject::KindVerticalList) {
        const MVerticalList* lines = list.itemAt(0)->verticalList();
        for (int i = 0; i < lines->count(); ++i)
            line(*lines->lineAt(i));
    } else {
        line(list);
    }
    return out;
}

std::string dumpOfReference(const std::vector<std::vector<Holder>>& lines)
{
    std::string out;
    for (const std::vector<Holder>& items : lines) {
        if (items.empty() && lines.size() > 1)
            out += dumpOf(MMathObject(" ")) + " | ";
        for (const Holder& item : items)
            out += dumpOf(*item) + " | ";
        out += "\n";
    }
    return out;
}

MExpression sumOf(int terms)
{
    MExpression sum(MTerm('a', 1));
    for (int i = 1; i < terms; ++i)
        sum += MExpression(MTerm(char('a' + i % 26), 1));
    return sum;
}

// A seeded text of the given number of words of one to twelve letters, with now and then two
// blanks and a long word.
CString wordsOf(int count, quint32 seed)
{
    threadSrand(seed);
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += percentChance(5) ? "  " : " ";
        const int letters = percentChance(2) ? randomInt(20, 60) : randomInt(1, 12);
        for (int k = 0; k < letters; ++k)
            text += char('a' + randomInt(0, 25));
    }
    return CString(text.c_str());
}

} // namespace

// Random lists of plain and styled text, line feeds and expressions at random widths, from a
// negative one to one that wraps nothing: the lines are the reference's, item for item.
TEST(MathListLongWrap, LinesAreTheOnesTheBreakByBreakSplitMade)
{
    const quint32 seed = 20260518;
    for (int round = 0; round < 150; ++round) {
        threadSrand(seed + quint32(round));
        std::vector<MMathObject> items;
        const int count = randomInt(1, 5);
        for (int i = 0; i < count; ++i) {
            const int kind = randomInt(0, 9);
            if (kind == 0) {
                items.emplace_back("\n");
                continue;
            }
            if (kind == 1) {
                items.emplace_back(sumOf(randomInt(1, 10)));
                continue;
            }
            const CString text = wordsOf(randomInt(0, 60), seed * 7 + quint32(round * 11 + i));
            threadSrand(seed + quint32(round * 13 + i));
            if (kind <= 3) {
                const int styles[] = {0, MFancyText::Bold, MFancyText::Italic,
                                      MFancyText::Bold | MFancyText::Underline};
                items.emplace_back(MFancyText(text, styles[randomInt(0, 3)], randomInt(8, 20),
                                              "Times New Roman", 0));
            } else {
                items.emplace_back(text);
            }
            if (percentChance(30))
                items.back().setFontWeight(700);
            if (percentChance(20))
                items.back().setFontSize(randomInt(120, 480));
        }
        const int widths[] = {-5, 0, 300, randomInt(1000, 4000), randomInt(4000, 12000), 1440000};
        for (const int width : widths) {
            MMathList list;
            for (const MMathObject& item : items)
                list.append(item);
            list.wrapToWidth(width, nullptr);
            EXPECT_EQ(dumpOfWrapped(list), dumpOfReference(referenceWrap(items, width)))
                << "seed " << seed << " round " << round << " width " << width;
        }
    }
}

// Eight times the words cost about eight times the measuring, at a page's width and at the width
// that wraps nothing; every word comes out, in order. (One break after another, each line
// measured all that was left: sixty times as much at the page's width.)
TEST(MathListLongWrap, MeasuringGrowsAboutLinearlyWithTheText)
{
    MTextWidthCache& cache = MTextWidthCache::forCurrentThread();
    // At the wide width a line holds some two thousand words: enough of them to fill lines.
    const struct
    {
        int width;
        int words;
    } sizes[] = {{10080, 3000}, {1440000, 12000}};
    for (const auto& size : sizes) {
        const int width = size.width;
        qint64 work[2] = {};
        qint64 characters = 0;
        const int words[2] = {size.words, 8 * size.words};
        for (int i = 0; i < 2; ++i) {
            const CString text = wordsOf(words[i], 77);
            const qint64 before = cache.measuredCharacters();
            MMathList list;
            list.setText(text, width, nullptr);
            work[i] = cache.measuredCharacters() - before;
            characters = text.length();

            std::string joined;
            const MVerticalList* lines =
                list.count() == 1 ? list.itemAt(0)->verticalList() : nullptr;
            ASSERT_NE(lines, nullptr) << width;
            EXPECT_GT(lines->count(), i == 0 ? 1 : 8) << width;
            for (int l = 0; l < lines->count(); ++l)
                joined += std::string(lines->lineAt(l)->plainText().text()) + " ";
            std::string expected(text.text());
            const auto squeezed = [](std::string s) {
                s.erase(std::unique(s.begin(), s.end(),
                                    [](char a, char b) { return a == ' ' && b == ' '; }),
                        s.end());
                while (!s.empty() && s.back() == ' ')
                    s.pop_back();
                return s;
            };
            EXPECT_EQ(squeezed(joined), squeezed(expected)) << width;
        }
        EXPECT_GT(work[0], 0) << width;
        EXPECT_LT(work[1], 12 * work[0])
            << "width " << width << ": " << work[0] << " then " << work[1];
        // And a few dozen measured for each character of the text, whatever the width: one
        // break after another measured a thousand at either width.
        EXPECT_LT(work[1], 40 * characters) << "width " << width << ": " << work[1];
    }
}

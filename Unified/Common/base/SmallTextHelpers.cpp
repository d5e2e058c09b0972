/*
 * Turns small values into display text and checks typed text by single passes over its characters.
 * The help functions form a chain: openHelpPage asks configuredHelpPage, which reads the host from
 * the settings and passes it to helpPageUrl, and an invalid URL coming back is what signals that
 * there is nothing to open. The bracket checks rest on two scanners, one asking for a single
 * enclosing pair and one just for balance. Apart from the help chain and pickOneOfFour, which
 * advances the calling thread's generator, results depend on the arguments alone.
 */
#include "SmallTextHelpers.h"

#include "DocumentLog.h"
#include "MLogFile.h"
#include "RandomNumbers.h"
#include "TextHelpers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSettings>

#include <cstring>

CString polygonName(int sides, bool allNames, bool heptagon, bool nonagon, bool decagon,
                    bool dodecagon)
{
    // A count whose Greek name is not wanted leaves the switch by break and meets the numeric form
    // below: 7 with no flag set gives "7-gon".
    switch (sides) {
    case 3:
        return "triangle";
    case 4:
        return "quadrilateral";
    case 5:
        return "pentagon";
    case 6:
        return "hexagon";
    case 8:
        return "octagon";
    case 7:
        if (allNames || heptagon)
            return "heptagon";
        break;
    case 9:
        if (allNames || nonagon)
            return "nonagon";
        break;
    case 10:
        if (allNames || decagon)
            return "decagon";
        break;
    case 12:
        if (allNames || dodecagon)
            return "dodecagon";
        break;
    default:
        // Stops counts that make no polygon before the numeric form, which would otherwise produce
        // "2-gon".
        if (sides < 3)
            return CString();
        break;
    }
    CString name;
    name.format("%i-gon", sides);
    return name;
}

CString colourToHtml(int colour)
{
    // Red sits in the lowest byte, so 255 is full red with no green or blue.
    if (colour == 255)
        return "red";
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;
    CString html;
    // A byte is a multiple of 17 exactly when its two hexadecimal digits are equal, and dividing
    // by 17 gives that digit. 0x0033CC has red 204 = 17 * 12 and green 51 = 17 * 3, so it becomes
    // "#C30". One channel that does not divide forces the long form for all three.
    if (red % 17 == 0 && green % 17 == 0 && blue % 17 == 0)
        html.format("#%X%X%X", red / 17, green / 17, blue / 17);
    else
        html.format("#%02X%02X%02X", red, green, blue);
    return html;
}

QUrl helpPageUrl(int topic, const QString& host)
{
    // The topic number is the index into this table, so the order of the entries must match the
    // topic numbers.
    static const char* const fragments[] = {
        "#/home",
        "#/features/custom-question",
        "#/features/configure-question-graph",
        "#/features/configure-choice-graph",
        "#/features/graph",
    };
    if (topic < 0 || topic >= int(sizeof fragments / sizeof fragments[0]) || host.isEmpty())
        return QUrl();
    const QString address = QStringLiteral("https://") + host +
                            QStringLiteral("/help/v1/index.html") +
                            QString::fromLatin1(fragments[topic]);
    return QUrl(address, QUrl::TolerantMode);
}

QUrl configuredHelpPage(int topic)
{
    // QSettings without arguments takes its organisation and application names from
    // QCoreApplication, so these must be set beforehand. A missing key reads as an empty host,
    // which helpPageUrl answers with an invalid URL.
    return helpPageUrl(topic, QSettings().value(QStringLiteral("HelpHost")).toString());
}

bool openHelpPage(int topic)
{
    const QUrl url = configuredHelpPage(topic);
    if (!url.isValid()) {
        documentLog(MLogFile::Information,
                    "Help - no help page for topic %i: no help site is set up", topic);
        return false;
    }
    // The encoded bytes are a temporary, so the pointer passed here is valid just until this
    // statement ends.
    documentLog(MLogFile::Information, "Help - opening %s", url.toEncoded().constData());
    // Whether a browser took the address is not known on every desktop: nothing more is said.
    QDesktopServices::openUrl(url);
    return true;
}

QString helpSiteMissingText()
{
    return QCoreApplication::translate(
        "Help", "The help pages cannot be opened: no help site is set up for this copy of the "
                "program.  Ask whoever installed it to set one up.");
}

void titleCaseWords(CString& text)
{
    for (int i = 0; i < text.length(); ++i) {
        const char c = text.charAt(i);
        // Looking back at an already processed character is harmless, since only letters are
        // changed and never a blank or hyphen: "right-angled triangle" becomes "Right-Angled
        // Triangle".
        const bool wordStart = i == 0 || text.charAt(i - 1) == ' ' || text.charAt(i - 1) == '-';
        if (wordStart && c >= 'a' && c <= 'z')
            text.setCharAt(i, char(c - 'a' + 'A'));
    }
}

CString pickOneOfFour(const CString& a, const CString& b, const CString& c, const CString& d)
{
    // The 32768 possible draws divide evenly by 4, so each text has exactly the same chance.
    switch (threadRand() % 4) {
    case 0:
        return a;
    case 1:
        return b;
    case 2:
        return c;
    default:
        return d;
    }
}

namespace {

bool isEnclosedIn(const char* text, char open, char close)
{
    if (!text || text[0] != open)
        return false;
    // The opening character has already been counted, so the scan starts at depth 1 from the
    // second character.
    int depth = 1;
    for (const char* p = text + 1; *p; ++p) {
        // Tested before the next character is counted, so depth 0 is accepted only at the end of
        // the text. In "(a)+(b)" the depth is 0 when the scan reaches '+', which gives false.
        if (depth == 0)
            return false; // the first pair closed before the end
        if (*p == open)
            ++depth;
        else if (*p == close)
            --depth;
    }
    return depth == 0;
}

bool isBalanced(const char* text, char open, char close)
{
    int depth = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == open)
            ++depth;
        else if (*p == close && --depth < 0)
            return false;
    }
    return depth == 0;
}

} // namespace

bool isEnclosedInParentheses(const char* text)
{
    return isEnclosedIn(text, '(', ')');
}

bool isEnclosedInBraces(const char* text)
{
    return isEnclosedIn(text, '{', '}');
}

bool isEnclosedInBrackets(const char* text)
{
    return isEnclosedIn(text, '[', ']');
}

bool isAllLetters(const CString& text)
{
    for (int i = 0; i < text.length(); ++i)
        if (!isAsciiLetter(text.charAt(i)))
            return false;
    return true;
}

bool hasOnlyExpressionCharacters(const char* text)
{
    if (!text)
        return true;
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        if (isAsciiLetter(c) || isAsciiDigit(c))
            continue;
        // strchr would also match the terminating zero of the set, but the loop condition keeps a
        // zero from getting here.
        if (!std::strchr(" ()^*/-+.,[]_\"=<>", c))
            return false;
    }
    return true;
}

bool isBalancedExpressionText(const char* text)
{
    if (!text)
        return true;
    // As the two kinds are counted apart, "([)]" passes; braces are refused by the character
    // check.
    return isBalanced(text, '(', ')') && isBalanced(text, '[', ']') &&
           hasOnlyExpressionCharacters(text);
}

/*
 * Turns the items of a list into plain text, on which the number and label readings build.
 */
#include "StatementReader.h"

#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"

namespace StatementReader {

QString choiceText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    // Numbers and expressions read "[ 62 ]" in their typed form.
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    // Folding comes last, since joined items and removed brackets can leave runs of blanks.
    return text.simplified();
}

bool choiceNumber(const MMathList& choice, int& value)
{
    QString text = choiceText(choice);
    if (text.endsWith(QChar(0x00B0)))
        text.chop(1);
    bool ok = false;
    // "45 °" leaves "45 " once the sign is cut, hence the trim. On failure value becomes 0.
    value = text.trimmed().toInt(&ok);
    return ok;
}

QString labelText(const MLabel& label)
{
    return choiceText(label.content());
}

bool labelIsBold(const MLabel& label)
{
    const MMathList& content = label.content();
    for (int i = 0; i < content.count(); ++i) {
        // 400 is the normal weight, so one heavier item is enough.
        if (content.itemAt(i)->fontWeight() > 400)
            return true;
    }
    return false;
}

} // namespace StatementReader

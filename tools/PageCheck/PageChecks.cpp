#include "PageChecks.h"
#include "PageInkChecks.h"
#include "PageInkRecorder.h"

#include "ApplicationDocument.h"
#include "CRuntimeClass.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MHeading.h"
#include "MPrintOptionsDlg.h"
#include "MQueryOptions.h"
#include "MQuestion.h"
#include "MainWindow.h"
#include "RandomNumbers.h"
#include "TopicCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

namespace {

// Points: boxes touching, or meeting by less than this, do not overprint.
constexpr double kSliver = 0.6;
// Two words overprint when their boxes share more than this part of the lower one's height:
// stacked math (a fraction's parts, a raised exponent) shares a little of it by design.
constexpr double kSharedHeight = 0.35;
// Ink outside the printable area by more than this (points) is outside.
constexpr double kEdgeTolerance = 0.75;
// Pages are rendered at this resolution to find ink: a pixel is half a point, so the edge
// tolerance is one and a half pixels, more than the one pixel an edge's smoothing reaches.
constexpr int kInkDpi = 144;
// A pixel darker than this grey level (of 255) is ink: black and coloured text are, the faint
// smoothing at the edge of a glyph is not.
constexpr int kInkLevel = 200;

// A bracket stretched over tall content is one glyph drawn enlarged and lifted so that its ink
// spans the content; the font box pdftotext reports for it reaches about a fifth of its height
// past that ink, above and below. The ink itself is checked against the measured extent where
// brackets are typeset.
double bracketReach(const PdfWord& word)
{
    static const QString brackets = QStringLiteral("()[]{}");
    if (word.text.size() == 1 && brackets.contains(word.text.at(0)))
        return 0.2 * word.box.height();
    return 0;
}

// The part of a word's box its ink can cover: a stretched bracket's box less the reach above and
// below its ink.
QRectF inkBox(const PdfWord& word)
{
    const double reach = bracketReach(word);
    return word.box.adjusted(0, reach, 0, -reach);
}

// The parts of a box lying outside the area by more than the edge tolerance: strips along the
// sides it crosses.
QVector<QRectF> partsOutside(const QRectF& box, const QRectF& area)
{
    const QRectF inner =
        area.adjusted(-kEdgeTolerance, -kEdgeTolerance, kEdgeTolerance, kEdgeTolerance);
    QVector<QRectF> parts;
    if (box.left() < inner.left())
        parts << QRectF(QPointF(box.left(), box.top()), QPointF(inner.left(), box.bottom()));
    if (box.right() > inner.right())
        parts << QRectF(QPointF(inner.right(), box.top()), QPointF(box.right(), box.bottom()));
    if (box.top() < inner.top())
        parts << QRectF(QPointF(box.left(), box.top()), QPointF(box.right(), inner.top()));
    if (box.bottom() > inner.bottom())
        parts << QRectF(QPointF(box.left(), inner.bottom()), QPointF(box.right(), box.bottom()));
    return parts;
}

QString pageWhere(const QString& where, int page)
{
    return QStringLiteral("%1 page %2").arg(where).arg(page);
}

bool overprints(const QRectF& a, const QRectF& b)
{
    const QRectF shared = a.intersected(b);
    if (shared.isEmpty() || shared.width() <= kSliver || shared.height() <= kSliver)
        return false;
    return shared.height() > kSharedHeight * qMin(a.height(), b.height());
}

// "12)" or "12)" followed by more text: the number a question or a key entry starts with.
int leadingNumber(const QString& word)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+)\\)"));
    const QRegularExpressionMatch match = number.match(word);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

QString pdfToTextProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

bool readPdfWords(const QString& pdfPath, PdfText& out, QString& error)
{
    out = PdfText();
    const QString program = pdfToTextProgram();
    if (program.isEmpty()) {
        error = QStringLiteral("pdftotext is not installed");
        return false;
    }
    QProcess process;
    process.start(program, {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        error = QStringLiteral("pdftotext failed on %1: %2")
                    .arg(pdfPath, QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    QXmlStreamReader xml(process.readAllStandardOutput());
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            ++page;
            out.pageSizes.append(QSizeF(a.value("width").toDouble(), a.value("height").toDouble()));
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord word;
            word.page = page;
            const double left = a.value("xMin").toDouble();
            const double top = a.value("yMin").toDouble();
            word.box = QRectF(QPointF(left, top),
                              QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
            word.text = xml.readElementText();
            out.words.append(word);
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("unreadable pdftotext output: %1").arg(xml.errorString());
        return false;
    }
    return true;
}

PdfPageInk::PdfPageInk(const QString& pdfPath) : m_pdfPath(pdfPath) {}

bool PdfPageInk::inked(int page, const QRectF& region)
{
    auto found = m_pages.find(page);
    if (found == m_pages.end()) {
        QImage image;
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        QTemporaryDir dir;
        if (!program.isEmpty() && dir.isValid()) {
            const QString prefix = dir.filePath(QStringLiteral("page"));
            QProcess process;
            process.start(program,
                          {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                           QString::number(page), QStringLiteral("-r"), QString::number(kInkDpi),
                           QStringLiteral("-gray"), QStringLiteral("-singlefile"), m_pdfPath,
                           prefix});
            if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
                process.exitCode() == 0)
                image = QImage(prefix + QStringLiteral(".pgm"))
                            .convertToFormat(QImage::Format_Grayscale8);
        }
        found = m_pages.insert(page, image);
    }
    const QImage& image = *found;
    if (image.isNull())
        return true;
    const double scale = kInkDpi / 72.0;
    const QRect pixels =
        QRectF(region.topLeft() * scale, region.bottomRight() * scale).toAlignedRect() &
        image.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (row[x] < kInkLevel)
                return true;
        }
    }
    return false;
}

QStringList checkPdfText(const PdfText& text, const PageExpectations& expected,
                         const QString& where, const InkProbe& ink)
{
    QStringList faults;
    std::map<int, int> seen;
    for (int i = 0; i < text.words.size(); ++i) {
        const PdfWord& word = text.words[i];
        if (const int number = leadingNumber(word.text))
            ++seen[number];
        const QSizeF paper = text.pageSizes.value(word.page - 1);
        const QRectF area(QPointF(expected.printable.left(), expected.printable.top()),
                          QPointF(paper.width() - expected.printable.right(),
                                  paper.height() - expected.printable.bottom()));
        const QRectF& b = word.box;
        bool inkOutside = false;
        for (const QRectF& part : partsOutside(b, area))
            inkOutside = inkOutside || ink(word.page, part);
        if (inkOutside) {
            faults << QStringLiteral("%1: \"%2\" at (%3, %4)-(%5, %6) leaves the printable area")
                          .arg(pageWhere(where, word.page), word.text)
                          .arg(b.left(), 0, 'f', 1)
                          .arg(b.top(), 0, 'f', 1)
                          .arg(b.right(), 0, 'f', 1)
                          .arg(b.bottom(), 0, 'f', 1);
        }
        for (int j = i + 1; j < text.words.size() && text.words[j].page == word.page; ++j) {
            const PdfWord& other = text.words[j];
            if (overprints(inkBox(word), inkBox(other)))
                faults << QStringLiteral("%1: \"%2\" and \"%3\" overprint at (%4, %5)")
                              .arg(pageWhere(where, word.page), word.text, other.text)
                              .arg(b.left(), 0, 'f', 1)
                              .arg(b.top(), 0, 'f', 1);
        }
    }
    for (const auto& [number, count] : expected.numberCounts) {
        if (seen[number] < count)
            faults << QStringLiteral("%1: question number %2) shows %3 times, not %4")
                          .arg(where)
                          .arg(number)
                          .arg(seen[number])
                          .arg(count);
    }
    return faults;
}

QString pdfFontsProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
}

// pdffonts lists one font a line under a header and a line of dashes that marks the columns:
//   name  type  encoding  emb  sub  uni  object ID
bool readPdfFonts(const QString& pdfPath, QVector<PdfFont>& out, QString& error)
{
    out.clear();
    const QString program = pdfFontsProgram();
    if (program.isEmpty()) {
        error = QStringLiteral("pdffonts is not installed");
        return false;
    }
    QProcess process;
    process.start(program, {pdfPath});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        error = QStringLiteral("pdffonts failed on %1: %2")
                    .arg(pdfPath, QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    int dashes = 0;
    while (dashes < lines.size() && !lines[dashes].startsWith(QLatin1Char('-')))
        ++dashes;
    if (dashes == lines.size()) {
        error = QStringLiteral("unreadable pdffonts output for %1").arg(pdfPath);
        return false;
    }
    // Each column's start and width, from the runs of dashes.
    QVector<QPair<int, int>> columns;
    static const QRegularExpression run(QStringLiteral("-+"));
    for (auto match = run.globalMatch(lines[dashes]); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        columns.append({m.capturedStart(), m.capturedLength()});
    }
    if (columns.size() < 4) {
        error = QStringLiteral("unreadable pdffonts output for %1").arg(pdfPath);
        return false;
    }
    for (int i = dashes + 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const auto field = [&](int column) {
            return lines[i].mid(columns[column].first, columns[column].second).trimmed();
        };
        PdfFont font;
        font.name = field(0);
        // A subset's name starts with six capitals and a plus sign.
        static const QRegularExpression subset(QStringLiteral("^[A-Z]{6}\\+"));
        font.name.remove(subset);
        font.embedded = field(3) == QLatin1String("yes");
        out.append(font);
    }
    return true;
}

const QStringList& pageFontNames()
{
    static const QStringList names = {QStringLiteral("LiberationSerif"),
                                      QStringLiteral("LiberationSerif-Bold"),
                                      QStringLiteral("LiberationSerif-Italic"),
                                      QStringLiteral("LiberationSerif-BoldItalic"),
                                      QStringLiteral("LiberationSans"),
                                      QStringLiteral("LiberationSans-Bold"),
                                      QStringLiteral("LiberationSans-Italic"),
                                      QStringLiteral("LiberationSans-BoldItalic"),
                                      QStringLiteral("DejaVuSerif"),
                                      QStringLiteral("DejaVuSerif-Bold"),
                                      QStringLiteral("DejaVuSans"),
                                      QStringLiteral("DejaVuSans-Bold")};
    return names;
}

QStringList checkPdfFonts(const QVector<PdfFont>& fonts, const QString& where)
{
    QStringList faults;
    for (const PdfFont& font : fonts) {
        if (!pageFontNames().contains(font.name))
            faults << QStringLiteral("%1: the PDF embeds \"%2\", not one of the page fonts")
                          .arg(where, font.name);
        else if (!font.embedded)
            faults << QStringLiteral("%1: the PDF names \"%2\" without embedding it")
                          .arg(where, font.name);
    }
    return faults;
}

QVector<ExportVariant> standardVariants()
{
    ExportVariant withKey;
    withKey.name = QStringLiteral("with-key");
    ExportVariant compactSheet;
    compactSheet.name = QStringLiteral("compact-answer-sheet");
    compactSheet.whatToPrint = 2;
    compactSheet.answerFormat = 1;
    compactSheet.tightLayout = true;
    ExportVariant twoVersions;
    twoVersions.name = QStringLiteral("two-versions");
    twoVersions.versions = 2;
    ExportVariant longTitle;
    longTitle.name = QStringLiteral("long-title");
    longTitle.longTitle = true;
    longTitle.tightLayout = true;
    return {withKey, compactSheet, twoVersions, longTitle};
}

QStringList builtTopicClasses()
{
    QList<QListWidgetItem*> rows;
    QList<CString> names;
    buildChapterTree(rows, &names);
    qDeleteAll(rows);
    QStringList out;
    for (const CString& name : qAsConst(names)) {
        if (!name.isEmpty() && findRuntimeClass(name))
            out << name.toQString();
    }
    return out;
}

bool buildSampleAssignment(const QStringList& topicClasses, int questionsEach, quint32 seed,
                           const ExportVariant& variant, QString& error)
{
    MDocument& document = applicationDocument();
    document.resetFromPreferences();
    document.setTightLayout(variant.tightLayout ? 1 : 0);
    MHeading heading = document.heading();
    heading.subtitle = CString("Geometry");
    heading.title = variant.longTitle
                        ? CString("Chapter Review: Equations, Square Roots and Measuring Segments "
                                  "with a Ruler, Second Semester Practice")
                        : CString("Chapter Review");
    heading.nameLabel = CString("Name");
    heading.dateLabel = CString("Date");
    heading.periodLabel = CString("Period");
    heading.includeName = heading.includeDate = heading.includePeriod = true;
    heading.includeVersion = variant.versions > 1;
    document.setHeading(heading);

    threadSrand(seed);
    // Odd seeds start with free response, even ones with multiple choice: over two seeds every
    // topic shows both in its key.
    int format = seed % 2 ? 9 : 8;
    for (const QString& name : topicClasses) {
        CRuntimeClass* record = findRuntimeClass(CString(name.toUtf8().constData()));
        std::unique_ptr<CObject> object(record ? record->createObject() : nullptr);
        auto* set = dynamic_cast<MGenerator*>(object.get());
        if (!set) {
            error = name + QStringLiteral(": not a topic");
            return false;
        }
        // Seeds go through the easy, medium and hard presets in turn.
        if (MQueryOptions* dialog = set->optionsDialog()) {
            switch (seed % 3) {
            case 0:
                dialog->setEasyOptions();
                break;
            case 1:
                dialog->setMediumOptions();
                break;
            default:
                dialog->setHardOptions();
                break;
            }
            set->optionsFromDialog();
        }
        set->setAnswerFormat(format);
        format = format == 9 ? 8 : 9;
        // Bounded: a refused or duplicate question is only tried again a few times.
        for (int attempt = 0; attempt < 5 * questionsEach && set->questionCount() < questionsEach;
             ++attempt) {
            MQuestion* question = set->generateQuestion();
            if (!question || !set->addQuestion(question))
                delete question;
        }
        if (set->questionCount() == 0) {
            error = name + QStringLiteral(": made no question");
            return false;
        }
        object.release();
        document.sets().append(set);
    }
    document.renumberQuestions();
    document.notifyChanged(false);
    return true;
}

namespace {

// The print options of the variant, as the Print to PDF command's dialog would hold them.
void setVariantOptions(MPrintOptionsDlg& options, const ExportVariant& variant)
{
    options.form().toPrint->setCurrentIndex(variant.whatToPrint);
    options.form().ansFormat->setCurrentIndex(variant.answerFormat);
    options.form().numVersions->setText(QString::number(variant.versions));
    // Further versions are made anew, so their pages differ from the first's.
    options.form().regenQuestions->setChecked(variant.versions > 1);
}

} // namespace

PageCheckResult exportAndCheck(MainWindow& window, const QString& pdfPath,
                               const ExportVariant& variant, const QString& where, PdfText* words)
{
    MDocument& document = applicationDocument();
    MPrintOptionsDlg options(&window);
    setVariantOptions(options, variant);

    // Numbers and how often each version shows them: once on the question pages, once in the
    // key (odd numbers only on an odd-only sheet).
    PageExpectations expected;
    const MRect margins = document.margins();
    expected.printable = QMarginsF(margins.left / 20.0, margins.top / 20.0, margins.right / 20.0,
                                   margins.bottom / 20.0);
    const bool questions = options.printsQuestions();
    const int mode = options.answerMode();
    const CObList& sets = document.sets();
    for (CPtrList::Position at = sets.headPosition(); at;) {
        const auto* set = dynamic_cast<const MGenerator*>(static_cast<CObject*>(sets.next(at)));
        for (int i = 0; set && i < set->questionCount(); ++i) {
            const int n = set->questionAt(i)->number();
            int times = questions ? 1 : 0;
            if (mode == 0 || mode == 2 || (mode == 1 && n % 2 == 1))
                ++times;
            if (times > 0)
                expected.numberCounts[n] = times * variant.versions;
        }
    }

    PageCheckResult result;
    if (!window.printToPdf(pdfPath, options)) {
        result.error = where + QStringLiteral(": the PDF export did not run");
        return result;
    }
    PdfText text;
    QVector<PdfFont> fonts;
    if (!readPdfWords(pdfPath, text, result.error) || !readPdfFonts(pdfPath, fonts, result.error)) {
        result.error = where + QStringLiteral(": ") + result.error;
        return result;
    }
    // Every page has text, so a file listing no font was not read.
    if (fonts.isEmpty()) {
        result.error = where + QStringLiteral(": pdffonts lists no font");
        return result;
    }
    PdfPageInk ink(pdfPath);
    result.faults = checkPdfText(text, expected, where, ink.probe());
    result.faults << checkPdfFonts(fonts, where);
    if (words)
        *words = text;
    return result;
}

PageCheckResult checkSample(MainWindow& window, const QStringList& topicClasses, int questionsEach,
                            quint32 seed, const ExportVariant& variant, const QString& pdfPath,
                            const QString& where)
{
    PageCheckResult result;
    PdfText text;
    QString error;
    if (!buildSampleAssignment(topicClasses, questionsEach, seed, variant, error)) {
        result.error = where + QStringLiteral(": ") + error;
        return result;
    }
    result = exportAndCheck(window, pdfPath, variant, where, &text);
    if (!result.error.isEmpty())
        return result;

    // The same assignment made again from the seed prints the same pages: a set's memory of the
    // questions it made (which decides what a further version takes) is the one it had for the
    // file, not the one a reloaded copy has.
    if (!buildSampleAssignment(topicClasses, questionsEach, seed, variant, error)) {
        result.error = where + QStringLiteral(": ") + error;
        return result;
    }
    MDocument& document = applicationDocument();
    std::map<int, QString> topicOfNumber;
    const CObList& sets = document.sets();
    for (CPtrList::Position at = sets.headPosition(); at;) {
        const auto* set = dynamic_cast<const MGenerator*>(static_cast<CObject*>(sets.next(at)));
        for (int i = 0; set && i < set->questionCount(); ++i)
            topicOfNumber[set->questionAt(i)->number()] =
                set->runtimeClass()->className().toQString();
    }
    const MRect margins = document.margins();
    const QMarginsF printable(margins.left / 20.0, margins.top / 20.0, margins.right / 20.0,
                              margins.bottom / 20.0);
    MPrintOptionsDlg options(&window);
    setVariantOptions(options, variant);
    const MSize paper = document.paperSize();
    const QPageSize size(
        QSizeF(qMin(paper.width, paper.height) / 1440.0, qMax(paper.width, paper.height) / 1440.0),
        QPageSize::Inch, QString(), QPageSize::ExactMatch);
    PageInkRecorder recorder(QPageLayout(
        size, document.orientation() != 0 ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
    if (!window.printVersions(&recorder, options, 0, 0)) {
        result.error = where + QStringLiteral(": the pages could not be recorded");
        return result;
    }
    if (recorder.pages().size() != text.pageSizes.size()) {
        result.error = where + QStringLiteral(": %1 pages recorded, %2 in the PDF")
                                   .arg(recorder.pages().size())
                                   .arg(text.pageSizes.size());
        return result;
    }
    QVector<PageFault> ink = checkRecordedPages(recorder.pages(), printable);
    ink += checkAnswerKeyGrids(text, printable, MQuestion::kKeyEntryMinimumWidth / 20.0);
    for (const PageFault& fault : qAsConst(ink)) {
        const int number = questionNumberAt(text, fault.page, fault.box.center());
        const QString topic = topicOfNumber.count(number) ? topicOfNumber[number] : QString();
        result.inkFaults.append({topic, fault.kind,
                                 QStringLiteral("%1 page %2: %3 (question %4): %5: %6")
                                     .arg(where)
                                     .arg(fault.page)
                                     .arg(topic.isEmpty() ? QStringLiteral("no topic") : topic)
                                     .arg(number)
                                     .arg(fault.kind, fault.detail)});
    }
    return result;
}

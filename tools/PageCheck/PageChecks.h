// Checks printed pages as a reader sees them: the words poppler finds in an exported PDF, each
// with its box, must not overprint one another, their ink must stay inside the printable area,
// every question number must be there, and the file must embed the program's page fonts and no
// other. Shared by the PageCheck tool (many seeds) and its test.
#pragma once

#include <QImage>
#include <QMap>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <map>

class MainWindow;

// One word of a PDF page as pdftotext -bbox reports it: a box in points, y down from the top.
struct PdfWord
{
    int page = 0;
    QRectF box;
    QString text;
};

struct PdfText
{
    QVector<QSizeF> pageSizes;
    QVector<PdfWord> words;
};

// The pdftotext program, or empty when poppler's tools are not installed.
QString pdfToTextProgram();

// Runs pdftotext -bbox on the file; false with the reason in error when it cannot.
bool readPdfWords(const QString& pdfPath, PdfText& out, QString& error);

// What the pages must show: the printable area as margins in points from the paper's edges, and
// how many times at least each question number "n)" must appear as a word of its own.
struct PageExpectations
{
    QMarginsF printable;
    std::map<int, int> numberCounts;
};

// Whether anything is drawn inside a region of a page (points, y down from the top).
using InkProbe = std::function<bool(int page, const QRectF& region)>;

// The ink of a PDF's pages as pdftoppm renders them, each page rendered the first time it is
// asked about; a page that cannot be rendered counts as inked everywhere, so that a fault is not
// missed.
class PdfPageInk
{
public:
    explicit PdfPageInk(const QString& pdfPath);
    bool inked(int page, const QRectF& region);
    InkProbe probe()
    {
        return [this](int page, const QRectF& region) { return inked(page, region); };
    }

private:
    QString m_pdfPath;
    QMap<int, QImage> m_pages;
};

// One line per fault, each starting with where and the page: two words whose boxes overlap (by
// more than a sliver, so that neighbours touching and stacked math do not count), ink of a word
// outside the printable area (a font box reaching past it is no fault while its ink stays
// inside: tall signs and stretched brackets have tall boxes), a question number missing.
QStringList checkPdfText(const PdfText& text, const PageExpectations& expected,
                         const QString& where, const InkProbe& ink);

// ---- The fonts a PDF embeds ----

// One font of a PDF as pdffonts lists it: its name without the subset tag, and whether it is
// embedded.
struct PdfFont
{
    QString name;
    bool embedded = false;
};

// The pdffonts program, or empty when poppler's tools are not installed.
QString pdfFontsProgram();

// Runs pdffonts on the file; false with the reason in error when it cannot.
bool readPdfFonts(const QString& pdfPath, QVector<PdfFont>& out, QString& error);

// The PostScript names of the program's page fonts (res/Fonts): the only fonts a page embeds.
const QStringList& pageFontNames();

// One line per font that is not one of the page fonts or is not embedded.
QStringList checkPdfFonts(const QVector<PdfFont>& fonts, const QString& where);

// ---- Sample assignments, exported the way the Print to PDF command does ----

// How an export differs from the plain one.
struct ExportVariant
{
    QString name;
    int whatToPrint = 0;  // the print options' first choice: 0 both, 1 assignment, 2 answers
    int answerFormat = 0; // 0 answer sheet, 1 odd answers only, 2 answers in context
    int versions = 1;
    bool tightLayout = false;
    bool longTitle = false;
};

// The variants every seed is checked in: the assignment with its answer key, the compact answer
// sheet (answers only, odd only, tight layout), two regenerated versions, and a long title.
QVector<ExportVariant> standardVariants();

// Makes the open assignment from the topic classes: the calling thread's generator seeded with
// seed, questionsEach questions a topic, free response and multiple choice in turn, a heading with
// every line (a long title when asked). False with the reason when a topic cannot be made.
bool buildSampleAssignment(const QStringList& topicClasses, int questionsEach, quint32 seed,
                           const ExportVariant& variant, QString& error);

// Every topic class the catalogue can make here.
QStringList builtTopicClasses();

// One fault of the page ink checks: the topic whose question it stands in (empty when it stands
// in none, as in the heading), its kind as PageFault::kind spells it, and the line that reports
// it (where, page, topic, question number, kind, what).
struct TopicPageFault
{
    QString topic;
    QString kind;
    QString line;
};

// What one export found: an error when the PDF could not be made or read, else the faults of its
// words, one line each, and those of its ink.
struct PageCheckResult
{
    QString error;
    QStringList faults;
    QVector<TopicPageFault> inkFaults;
};

// Exports the open assignment through the window's PDF command with the variant's print options
// and checks the file's pages and fonts; with words set, the words read are kept there. The
// window is the real main window.
PageCheckResult exportAndCheck(MainWindow& window, const QString& pdfPath,
                               const ExportVariant& variant, const QString& where,
                               PdfText* words = nullptr);

// Makes the sample assignment (buildSampleAssignment), exports and checks it as exportAndCheck
// does, then makes it again from the seed and prints the same pages to a recorder, whose ink is
// checked (PageInkChecks.h) into inkFaults, each naming the topic of the question it stands in.
PageCheckResult checkSample(MainWindow& window, const QStringList& topicClasses, int questionsEach,
                            quint32 seed, const ExportVariant& variant, const QString& pdfPath,
                            const QString& where);

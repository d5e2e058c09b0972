// Checks printed pages as a reader sees them: the words poppler finds in an exported PDF, each
// with its box, must not overprint one another, must stay inside the printable area, and every
// question number must be there. Shared by the PageCheck tool (many seeds) and its test.
#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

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

// One line per fault, each starting with where and the page: two words whose boxes overlap (by
// more than a sliver, so that neighbours touching and stacked math do not count), a word
// outside the printable area, a question number missing.
QStringList checkPdfText(const PdfText& text, const PageExpectations& expected,
                         const QString& where);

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

// What one export found: an error when the PDF could not be made or read, else its faults.
struct PageCheckResult
{
    QString error;
    QStringList faults;
};

// Exports the open assignment through the window's PDF command with the variant's print options
// and checks the file. The window is the real main window.
PageCheckResult exportAndCheck(MainWindow& window, const QString& pdfPath,
                               const ExportVariant& variant, const QString& where);

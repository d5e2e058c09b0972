// The faces page text is drawn in: the program's own copies of free fonts, so that a page lays out
// and prints the same on every machine, whatever fonts the machine has installed.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Page text names its fonts as saved files do ("Times New Roman", "Arial", "Symbol"); which font
// files Qt draws it with is decided here, never by the machine's font configuration. The program
// ships Liberation Serif and Liberation Sans, the metric twins of Times New Roman and Arial, and
// DejaVu Serif and DejaVu Sans for the signs Liberation lacks ("≅", "⊥"), as
// res/Fonts holds them. On first use it registers them with Qt's font database under names of its
// own ("Ondrel " before each family), so that no installed face of the same name is ever taken
// for them, and it hands Qt every run's font with the whole list of families to take glyphs from:
// Qt's glyph fallback then reaches the machine's fonts only for a character none of them has,
// which no text of the program holds (typed or loaded text may).
//
// The order of each list is the order in which a machine with only Liberation and DejaVu's core
// faces falls back, so pages keep the layout they had there. Tests may install other lists; the
// per-thread font caches drop what they derived when the generation changes.
class MPageFonts
{
public:
    // Families in the order Qt takes glyphs from them; the first is the run's own face.
    struct Families
    {
        QStringList serif; // every family but the sans ones, "Symbol" included
        QStringList sans;  // "Arial" and the names that stand for it
    };

    // The shipped faces, registered with Qt's font database on the first call (on any thread);
    // empty lists when they could not be (no GUI application, a resource that is not a font).
    static const Families& shipped();
    // The lists runs are drawn with now: the shipped ones unless a test installed others.
    static Families current();
    // Installs lists for every thread; an empty list leaves a run's font as requested, so the
    // machine's fonts decide. Meant for tests, between runs.
    static void install(const Families& families);
    static void installShipped();
    // Counts installs; a cache that keeps drawing fonts keeps them only for one generation.
    static unsigned generation();

    // Whether a requested family is drawn with the sans list.
    static bool isSansFamily(const QString& family);
    // The font Qt is handed for a run requested in font: its family and family list replaced by
    // the list for its family, every other attribute kept. The same font again for a font made by
    // this, so mapping twice changes nothing.
    static QFont drawingFont(const QFont& font);
};

// The fonts the typesetters derive from a font (symbol, italic, script, drawing versions) and
// whether it is a "Symbol" font, kept per thread so that a text run does not rebuild them.
#pragma once

#include <QFont>

#include <array>
#include <optional>

// Laying out one question sets hundreds of runs, and each derived the same few fonts from the
// same few fonts again: the upright "Symbol" version of the caller's font for every number and
// sign, its italic and script versions, the "Times New Roman" font a symbol run is drawn in. Each
// derivation copied the font and changed it, so Qt made a new private font object every time, and
// every run read the family name to tell a symbol font. This cache keeps the fonts met last, each
// with whether it is a symbol font and with the versions derived from it so far.
//
// A font is recognised only as an unchanged copy of a kept one (QFont::isCopyOf, with the same
// resolve mask), never by equal attributes, so what the cache hands out is a copy of exactly the
// font the derivation would build. The kept copies hold their fonts' data, so a data address a
// kept font uses is never reused by another font while it is kept.
//
// The drawing derivation also depends on the page fonts installed (MPageFonts): when their
// generation changes, the cache starts empty.
//
// Each thread owns its cache and only that thread reads or changes it; the fonts in it were made
// on that thread. They end with the thread, in either order against Qt's per-thread font cache: a
// font ending after it only gives up its share of the engine data, whose engines the font cache
// released itself.
class MDerivedFontCache
{
public:
    // What can be derived from a font; the two online forms are the symbol fonts built while an
    // online export switches the symbol family to the text family.
    enum Derivation
    {
        SymbolUpright,
        SymbolItalic,
        OnlineSymbolUpright,
        OnlineSymbolItalic,
        Italic,
        Upright,
        Script,
        Drawing,
        Named,
        DerivationCount
    };
    // Builds a derived font; it must depend on nothing but the font it is given (and, for the
    // online forms, the export flag the derivation names).
    using Make = QFont (*)(const QFont&);

    // The calling thread's cache.
    static MDerivedFontCache& forCurrentThread();

    // Whether the family starts with "Symbol", read once per kept font.
    bool isSymbol(const QFont& font);
    // The font made from font by make, made the first time and kept.
    QFont derived(const QFont& font, Derivation which, Make make);
    // derived(font, which, make), with isSymbol(font) in symbol; one look-up where isSymbol and
    // derived would make two.
    QFont derived(const QFont& font, Derivation which, Make make, bool& symbol);

private:
    struct Entry
    {
        std::optional<QFont> font;
        uint resolveMask = 0;
        bool symbol = false;
        std::array<std::optional<QFont>, DerivationCount> derived;
    };
    static constexpr int kEntries = 32;

    Entry& entryFor(const QFont& font);
    static const QFont& derivedFrom(Entry& entry, Derivation which, Make make);
    void moveToFront(int position);

    std::array<Entry, kEntries> m_entries;
    // Entry indices, most recently used first; the last one is replaced when all are in use.
    std::array<unsigned char, kEntries> m_order{};
    int m_used = 0;
    unsigned m_pageFontGeneration = 0;
};

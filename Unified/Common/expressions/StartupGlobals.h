// The process-wide objects every part of the program reads without set-up of its own: the locks
// of the shared engines, the number, term and expression constants, the small containers filled
// once at start-up, the SVG style-attribute defaults and the compiled-in resource bundles.
#pragma once

#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"
#include "StartupGlobalChain.h"

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <vector>

class MBiggerIconProxyStyle;

// Builds every global (the resource bundles last). The program calls it first thing in main, so
// all of them exist before any other code runs.
void buildStartupGlobals();

// ---- Locks ----
// Each guards exactly one object and is taken only by the routines named. The first two, of the
// shared random engines, are declared with the chain.

// Qt message formatting.
std::mutex& qtMessageMutex();
// The lazily measured length of the generators' common saved fields (MGenerator::optionsData).
std::mutex& generatorOptionsDataMutex();
// The word lists titleCase builds on its first call.
std::mutex& titleCaseMutex();

// ---- Constants ----
// Read-only and shared by every thread. Typesetting fills an extent cache, so a caller that
// draws or measures one works on its own copy.

struct NumberConstants
{
    // Real integers 0, 1, -1 and the imaginary unit (integer 1 with the imaginary flag).
    MNumber zero{0};
    MNumber one{1};
    MNumber minusOne{-1};
    MNumber i{1, true};
};
const NumberConstants& numberConstants();

struct TermConstants
{
    // The numbers as simplified constant terms, and Euler's e as the letter e to the power 1.
    MTerm zero;
    MTerm one;
    MTerm minusOne;
    MTerm i;
    MTerm e;
};
const TermConstants& termConstants();

struct ExpressionConstants
{
    // Term leaves built from the matching terms.
    MExpression zero;
    MExpression one;
    MExpression two;
    MExpression three;
    MExpression four;
    MExpression ten;
    MExpression minusOne;
    MExpression i;
    MExpression e;
};
const ExpressionConstants& expressionConstants();

// ---- Containers filled once ----

// Icon sizes and the icon cache of the custom-question options dialog's menus; used on the GUI
// thread only, the cache filled on the dialog's first use.
struct MenuIcons
{
    const QSize smallSize{32, 32};
    const QSize largeSize{32, 32};
    QHash<QString, QIcon> cache;
};
MenuIcons& customQuestionMenuIcons();

// The style the custom-question options dialog gives its menus: small icons at 32 pixels.
MBiggerIconProxyStyle& biggerIconStyle();

// The Greek-letter keywords of the expression text helpers: empty until the helpers set them
// during start-up; the first non-empty list set stays, later calls change nothing.
const QStringList& greekKeywords();
void setGreekKeywords(const QStringList& keywords);

// ---- Online sign-in scrambler table ----
// A 5 x 5 byte matrix handed to the credential scrambler. It is key material and so is never
// part of the program: it comes from a source installed at start-up, by default the setting
// "Online/ScramblerTable" (25 bytes).

constexpr int kScramblerTableSize = 25;
using ScramblerTableSource = std::function<QByteArray()>;

// Replaces the source; an empty function restores the settings source.
void setScramblerTableSource(ScramblerTableSource source);
// The 25 bytes from the source, or an empty array when the source has no table or one of
// another size (the sign-in then has nothing to scramble with and must not send).
QByteArray scramblerTable();

// ---- SVG style attributes ----

// One presentation attribute of the SVG clean-up: its default, and whether a child that does not
// set it takes its parent's value.
struct SvgStyleAttribute
{
    QString name;
    QString defaultValue;
    bool inherited;
};

// The 19 attributes, alphabetically: "fill" ... "xml:space".
const std::vector<SvgStyleAttribute>& svgStyleAttributes();
// Attribute name -> its entry in svgStyleAttributes(); empty until filled.
const QHash<QString, const SvgStyleAttribute*>& svgStyleAttributeIndex();
// Fills the index from the table (once; later calls change nothing).
void fillSvgStyleAttributeIndex();

// ---- Compiled-in resources ----

// Registers the main bundle (":/Lang/", ":/res/Images/", ":/res/Toolbar/") and then the
// edition's bundle (":/AppSpecific/res/"). True when both are registered.
bool registerCompiledResources();

// What the clean-up tests share: a pass run on a small SVG text, and the result written back
// compactly without the XML declaration, so that a table row reads input -> output.
#pragma once

#include "MSvgOptimizer.h"

#include "MSvgDocument.h"
#include <QByteArray>
#include <QString>

#include <functional>
#include <string>

inline QString compactSvg(const MSvgOptimizer& optimizer)
{
    static const QByteArray declaration("<?xml version='1.0' encoding='UTF-8'?>");
    QByteArray xml = optimizer.toXml(-1);
    if (xml.startsWith(declaration))
        xml.remove(0, declaration.size());
    return QString::fromUtf8(xml);
}

// As std::string, which failures print as text.
inline std::string svgAfter(const char* input, const std::function<void(MSvgDocument&)>& pass)
{
    MSvgOptimizer optimizer{QByteArray(input)};
    pass(optimizer.document());
    return compactSvg(optimizer).toStdString();
}

// One row of a pass's table.
struct SvgCase
{
    const char* input;
    const char* expected;
};

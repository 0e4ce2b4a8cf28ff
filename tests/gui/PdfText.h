// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A report's PDF read back with poppler-utils, and the window's 38 fields looked
// for in it, each in its own row or formula.

#include "estimate/estimate.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

namespace pdftext {

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << "failed (poppler-utils comes with scripts/deps.sh):" << process.errorString()
                             << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext -layout, each line with its runs of spaces made one; pages `first` to
// `last` (from 1) when given, else all.
inline QStringList lines(const QString &pdf, int first = 0, int last = 0)
{
    QStringList arguments {QStringLiteral("-layout")};
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
                  << QString::number(last > 0 ? last : first);
    arguments << pdf << QStringLiteral("-");
    QStringList lines = run(QStringLiteral("pdftotext"), arguments).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.simplified();
    return lines;
}

// Each word of the PDF and its box, in points from its page's top left, and its
// page from 1 (pdftotext -bbox).
struct Word {
    QString text;
    QRectF box;
    int page = 1;
};
inline QList<Word> words(const QString &pdf)
{
    static const QRegularExpression word(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> found;
    int page = 0;
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        found.append({m.captured(5), QRectF(topLeft, bottomRight), page});
    }
    return found;
}

// The words after `label` on the first line holding it.
inline QStringList wordsAfter(const QStringList &lines, const QString &label)
{
    for (const QString &line : lines) {
        const qsizetype at = line.indexOf(label);
        if (at >= 0)
            return line.mid(at + label.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return {};
}

inline bool hasLineWith(const QStringList &lines, const QString &part)
{
    for (const QString &line : lines)
        if (line.contains(part))
            return true;
    return false;
}

// A field as the page must show it: its text, "*" after it when out of date, or
// "—" when never computed.
inline QString shown(const estimate::Sheet &sheet, estimate::Field field, const QSet<estimate::Field> &stale = {})
{
    const QString text = QString::fromStdString(sheet.text(field));
    if (text.isEmpty())
        return QStringLiteral("—");
    return stale.contains(field) ? text + QLatin1Char('*') : text;
}

// Checks that each of the 38 fields stands on the page exactly as `sheet` holds
// it, marked when in `stale`: in its table row after the row's label, or in its
// formula. A formula with an operand never computed shows no numbers for it, only
// its result and what was not computed. Callers stop on QTest::currentTestFailed().
inline void verifyEveryField(const QStringList &lines, const estimate::Sheet &sheet, char32_t separator,
                             const QSet<estimate::Field> &stale = {})
{
    using estimate::Field;
    QVERIFY(lines.size() > 40);
    const auto shown = [&](Field field) { return pdftext::shown(sheet, field, stale); };
    const auto computed = [&](Field field) { return !sheet.text(field).empty(); };
    QSet<Field> seen;
    const auto inRow = [&](const QString &label, int column, Field field) {
        const QStringList words = wordsAfter(lines, label);
        QVERIFY2(words.size() > column, qPrintable(label));
        QCOMPARE(words[column], shown(field));
        seen << field;
    };
    const char *const actors[] = {"Atores simples", "Atores médios", "Atores complexos"};
    const char *const useCases[] = {"Casos de uso simples", "Casos de uso médios", "Casos de uso complexos"};
    for (int i = 0; i < 3; ++i) {
        inRow(QString::fromUtf8(actors[i]), 2, estimate::fieldAt(1 + i));
        inRow(QString::fromUtf8(useCases[i]), 2, estimate::fieldAt(5 + i));
    }
    inRow(QStringLiteral("TPNAA"), 0, Field::Tpnaa);
    inRow(QStringLiteral("TPNAUC"), 0, Field::Tpnauc);
    for (const auto &factor : estimate::environmentalFactors)
        inRow(QString::fromUtf8(factor.label), 2, factor.result);
    for (const auto &factor : estimate::technicalFactors)
        inRow(QString::fromUtf8(factor.label), 2, factor.result);
    inRow(QStringLiteral("Total EFator"), 0, Field::TotalEnvironmental);
    inRow(QStringLiteral("Total TFator"), 0, Field::TotalTechnical);
    if (QTest::currentTestFailed())
        return;

    // The formulas, with the numbers put in and the true minus of a negative constant.
    const QString sep {QChar(char16_t(separator))};
    const auto expect = [&](const QString &formula) { QVERIFY2(hasLineWith(lines, formula), qPrintable(formula)); };
    if (computed(Field::Tpnaa) && computed(Field::Tpnauc))
        expect(QStringLiteral("PTNA = TPNAA + TPNAUC = %1 + %2 = %3")
                   .arg(shown(Field::PtnaTpnaa), shown(Field::PtnaTpnauc), shown(Field::Ptna)));
    else // the PTNA panel's copies are not added up beside a total shown as "—"
        expect(QStringLiteral("PTNA = TPNAA + TPNAUC = %1 (").arg(shown(Field::Ptna)));
    seen << Field::PtnaTpnaa << Field::PtnaTpnauc << Field::Ptna;
    const auto factorLine = [&](const QString &start, Field total, const QString &totalName, Field factor) {
        expect(computed(total)
                   ? QStringLiteral("%1 × %2) = %3").arg(start, shown(total), shown(factor))
                   : QStringLiteral("%1 × %2) = %3 (%2 não calculado)").arg(start, totalName, shown(factor)));
    };
    factorLine(QStringLiteral("FCA = 1%1%2 + (−0%1%3").arg(sep, QStringLiteral("4"), QStringLiteral("03")),
               Field::TotalEnvironmental, QStringLiteral("Total EFator"), Field::Fca);
    factorLine(QStringLiteral("FCT = 0%1%2 + (0%1%3").arg(sep, QStringLiteral("6"), QStringLiteral("01")),
               Field::TotalTechnical, QStringLiteral("Total TFator"), Field::Fct);
    if (computed(Field::Ptna) && computed(Field::Fca) && computed(Field::Fct))
        expect(QStringLiteral("= PTNA × FCA × FCT = %1 × %2 × %3")
                   .arg(shown(Field::Ptna), shown(Field::Fca), shown(Field::Fct)));
    else
        expect(QStringLiteral("= PTNA × FCA × FCT ("));
    seen << Field::Fca << Field::Fct;

    // PTUC and the effort, side by side in large type.
    const QString band = shown(Field::Ptuc) + QLatin1Char(' ') + shown(Field::Effort) + QStringLiteral(" horas");
    QVERIFY2(lines.contains(band), qPrintable(band));
    seen << Field::Ptuc << Field::Effort;
    QCOMPARE(seen.size(), estimate::fieldCount);
}

} // namespace pdftext

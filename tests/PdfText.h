#pragma once

// A report's PDF read back with poppler-utils, and the window's 38 fields looked
// for in it, each in its own row or formula.

#include "estimate/estimate.h"

#include <QProcess>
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

// pdftotext -layout, each line with its runs of spaces made one.
inline QStringList lines(const QString &pdf)
{
    QStringList lines = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.simplified();
    return lines;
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

// A field as the page must show it: its text, or "—" when never computed.
inline QString shown(const estimate::Sheet &sheet, estimate::Field field)
{
    const QString text = QString::fromStdString(sheet.text(field));
    return text.isEmpty() ? QStringLiteral("—") : text;
}

// Checks that each of the 38 fields stands on the page exactly as `sheet` holds
// it: in its table row after the row's label, or in its formula. Callers stop on
// QTest::currentTestFailed().
inline void verifyEveryField(const QStringList &lines, const estimate::Sheet &sheet, char32_t separator)
{
    using estimate::Field;
    QVERIFY(lines.size() > 40);
    QSet<Field> seen;
    const auto inRow = [&](const QString &label, int column, Field field) {
        const QStringList words = wordsAfter(lines, label);
        QVERIFY2(words.size() > column, qPrintable(label));
        QCOMPARE(words[column], shown(sheet, field));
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
    const QString formulas[] = {
        QStringLiteral("PTNA = TPNAA + TPNAUC = %1 + %2 = %3")
            .arg(shown(sheet, Field::PtnaTpnaa), shown(sheet, Field::PtnaTpnauc), shown(sheet, Field::Ptna)),
        QStringLiteral("FCA = 1%1%2 + (−0%1%3 × %4) = %5")
            .arg(sep, QStringLiteral("4"), QStringLiteral("03"), shown(sheet, Field::TotalEnvironmental),
                 shown(sheet, Field::Fca)),
        QStringLiteral("FCT = 0%1%2 + (0%1%3 × %4) = %5")
            .arg(sep, QStringLiteral("6"), QStringLiteral("01"), shown(sheet, Field::TotalTechnical),
                 shown(sheet, Field::Fct)),
        QStringLiteral("= PTNA × FCA × FCT = %1 × %2 × %3")
            .arg(shown(sheet, Field::Ptna), shown(sheet, Field::Fca), shown(sheet, Field::Fct)),
    };
    for (const QString &formula : formulas)
        QVERIFY2(hasLineWith(lines, formula), qPrintable(formula));
    seen << Field::PtnaTpnaa << Field::PtnaTpnauc << Field::Ptna << Field::Fca << Field::Fct;

    // PTUC and the effort, side by side in large type.
    const QString band
        = shown(sheet, Field::Ptuc) + QLatin1Char(' ') + shown(sheet, Field::Effort) + QStringLiteral(" horas");
    QVERIFY2(lines.contains(band), qPrintable(band));
    seen << Field::Ptuc << Field::Effort;
    QCOMPARE(seen.size(), estimate::fieldCount);
}

} // namespace pdftext

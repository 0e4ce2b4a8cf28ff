// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The method's quantities by their Portuguese names, which English never shows:
// English says UAW, UUCW, UUCP, EFactor, ECF, TFactor, TCF and UCP.
inline QStringList portugueseAcronymsIn(const QString &text)
{
    static const QRegularExpression names(QStringLiteral("TPNAA|TPNAUC|PTNA|PTUC|FCA|FCT|EFator|TFator"));
    QStringList found;
    for (auto match = names.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.removeDuplicates();
    return found;
}

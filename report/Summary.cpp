// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Summary.h"

#include "report/ScenarioRanges.h"

#include "estimate/scenarios.h"

#include "csv/spreadsheet.h"
#include "range/words.h"
#include "translations/Catalogues.h"

#include <QCoreApplication>
#include <QMimeData>

#include <optional>
#include <utility>
#include <vector>

namespace report {

using estimate::Field;

namespace {

// Builds the clipboard's summary as tab-separated rows, an HTML table and plain text. summaryRows
// makes one list of labels and values, which summaryTsv and summaryHtml both print, so those two
// hold the same rows; summaryText composes its own lines from the same data. A row's `field` ties
// it to a result, and state looks that field up among the stale ones to fill a third column.
// Scenarios follow the same pattern, with scenarioCells feeding three writers, and the
// summaryMimeData overload that takes details joins them to the rest.
struct Row {
    QString label;
    QString value;
    std::optional<Field> field; // the result it shows, if any
    bool typed = false; // the user's own text (the file's name), not ours or a number
};
using Rows = std::vector<Row>;

// Passes the sheet's text on unchanged, so a field with no text gives an empty cell; the state
// column, not the value, tells why.
QString emptyIfNotCalculated(const Data &data, Field field)
{
    return fromUtf8(data.sheet.text(field));
}

// The order of the calls is the order of the summary. Some rows come and go with the data
// (estimator, date, plan, reasons), so nothing may rely on a row's position.
Rows summaryRows(const Data &data, const estimate::EffortPlan &plan)
{
    Rows rows;
    const auto add
        = [&rows](const QString &label, const QString &value, std::optional<Field> field = {}, bool typed = false) {
              rows.push_back({label, value, field, typed});
          };
    add(QCoreApplication::translate("ReportSummary", "Estimativa"), title(data), {}, true);
    if (!data.properties.estimator.empty())
        add(QCoreApplication::translate("ReportSummary", "Responsável"), fromUtf8(data.properties.estimator), {}, true);
    if (!data.properties.date.empty())
        add(QCoreApplication::translate("ReportSummary", "Data da estimativa"), fromUtf8(data.properties.date), {},
            true);
    // The plan first, as the report's first page leads with it.
    const std::optional<estimate::HeadlineTexts> planned = headline(data, plan);
    if (planned) {
        // The labels arrive as untranslated keys: QT_TRANSLATE_NOOP only marks them for the
        // translation tools, and the translation happens in here. Texts left empty add no row.
        const auto core = [&](const char *label, const std::string &value) {
            // Without the page's mark: the state column says it.
            QString text = fromUtf8(value);
            if (text.endsWith(staleMark))
                text.chop(staleMark.size());
            // Each of these rows carries the PTUC's field, so state marks them together when the
            // PTUC is stale.
            if (!text.isEmpty())
                add(QCoreApplication::translate("ReportSummary", label), text, Field::Ptuc);
        };
        core(QT_TRANSLATE_NOOP("ReportSummary", "Esforço planejado"), planned->effort);
        core(QT_TRANSLATE_NOOP("ReportSummary", "Horas por ponto do plano"), planned->source);
        core(QT_TRANSLATE_NOOP("ReportSummary", "Pessoas-dia"), planned->days);
        core(QT_TRANSLATE_NOOP("ReportSummary", "Pessoas-mês"), planned->months);
        core(QT_TRANSLATE_NOOP("ReportSummary", "Custo"), planned->cost);
        core(QT_TRANSLATE_NOOP("ReportSummary", "Faixa pela calibração"), planned->range);
        core(QT_TRANSLATE_NOOP("ReportSummary", "Atenção"), planned->warning);
    }
    // In English, the ISO date: a spreadsheet reads it as a date whichever side of
    // the Atlantic it was set up on.
    add(QCoreApplication::translate("ReportSummary", "Data e hora"),
        data.when.toString(language::current() == language::Language::English ? QStringLiteral("yyyy-MM-dd HH:mm")
                                                                              : QStringLiteral("dd/MM/yyyy HH:mm")));
    add(QCoreApplication::translate("ReportSummary", "Método"),
        planned ? fromUtf8(planned->method) : QString::fromStdString(estimate::translated(method(data).name)));
    const auto result = [&](Field field) { add(summaryLabel(field), emptyIfNotCalculated(data, field), field); };
    for (int i = 0; i < 3; ++i) {
        add(QCoreApplication::translate("ReportSummary", "Quantidade de atores de peso %1")
                .arg(fromUtf8(numbers::integerText(estimate::actorWeights[std::size_t(i)]))),
            fromUtf8(numbers::integerText(data.inputs.actors[std::size_t(i)])));
        // Results are reached by number: the three actor lines are 1 to 3, and the use case lines
        // below 5 to 7.
        result(estimate::fieldAt(1 + i));
    }
    result(Field::Tpnaa);
    for (int i = 0; i < 3; ++i) {
        add(QCoreApplication::translate("ReportSummary", "Quantidade de casos de uso da linha %1 (peso %2)")
                .arg(QString::number(i + 1), fromUtf8(numbers::integerText(method(data).weights[std::size_t(i)]))),
            fromUtf8(numbers::integerText(data.inputs.useCases[std::size_t(i)])));
        result(estimate::fieldAt(5 + i));
    }
    for (Field field : {Field::Tpnauc, Field::PtnaTpnaa, Field::PtnaTpnauc, Field::Ptna})
        result(field);
    // Shared by both groups of factors. The ratings come in one list per group, but data.reasons
    // is a single list, so `firstReason` says where the group's part starts: 0 for the
    // environmental ones, and their count for the technical ones. With eight environmental
    // factors, technical index 2 finds its reason at 10.
    const auto factorRows
        = [&](const auto &list, const auto &ratings, const estimate::FactorLine &line, std::size_t firstReason) {
              for (std::size_t i = 0; i < list.size(); ++i) {
                  const QString label = QString::fromStdString(estimate::translated(list[i].label));
                  add(QCoreApplication::translate("ReportSummary", "Nota %1").arg(label),
                      fromUtf8(numbers::integerText(ratings[i])));
                  // The why beside the rating, typed text guarded as any other.
                  if (const std::string &reason = data.reasons[firstReason + i]; !reason.empty())
                      add(QCoreApplication::translate("ReportSummary", "Motivo da nota %1").arg(label),
                          fromUtf8(reason), {}, true);
                  result(list[i].result);
              }
              result(line.total);
              result(line.factor);
          };
    factorRows(estimate::environmentalFactors, data.inputs.environmental, estimate::fcaLine, 0);
    factorRows(estimate::technicalFactors, data.inputs.technical, estimate::fctLine,
               estimate::environmentalFactors.size());
    result(Field::Ptuc);
    result(Field::Effort);

    const Suggestion s = suggestion(data);
    add(QCoreApplication::translate("ReportSummary", "Fatores contra a equipe (Schneider e Winters)"),
        fromUtf8(numbers::integerText(s.productivity.count)));
    add(QCoreApplication::translate("ReportSummary", "Horas por ponto sugeridas"),
        s.productivity.hoursPerPoint ? fromUtf8(numbers::integerText(*s.productivity.hoursPerPoint)) : QString());
    // A number, without the page's mark: the state column says it.
    const std::optional<std::string> effort
        = estimate::suggestedEffort(s.productivity, data.sheet.text(Field::Ptuc), data.separator);
    // Calculated from the PTUC's text, so its staleness is the PTUC's; empty when suggestedEffort
    // gives nothing.
    add(QCoreApplication::translate("ReportSummary", "Esforço sugerido (h)"), effort ? fromUtf8(*effort) : QString(),
        Field::Ptuc);
    return rows;
}

// The third column, there only when a result is not what its inputs give now.
bool hasStateColumn(const Data &data)
{
    // Asked once for a whole table, so either each row gets a third cell or none does.
    return !data.stale.empty();
}

QString state(const Data &data, const Row &row)
{
    if (!row.field || !data.stale.contains(*row.field))
        return {};
    // The stale set covers both results that are out of date and results not calculated;
    // isOutOfDate tells them apart.
    return isOutOfDate(data, *row.field) ? QCoreApplication::translate("ReportSummary", "desatualizado")
                                         : QCoreApplication::translate("ReportSummary", "não calculado");
}

// Only the user's own texts need the apostrophe: ours and the numbers (a "-2"
// among them) stay as they are.
QString asText(const Row &row)
{
    // The leading apostrophe makes a spreadsheet take the cell as text instead of running it as a
    // formula.
    if (row.typed && csv::startsAsFormula(row.value.toStdString()))
        return QLatin1Char('\'') + row.value;
    return row.value;
}

// A cell stays one cell whatever a file's name holds.
QString cell(QString text)
{
    // One space for each character, so a CR LF pair becomes two spaces. Left in, a tab would start
    // a new column and a line break a new row.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

QString summaryLabel(Field field)
{
    QString label = nameOf(field);
    if (field == Field::PtnaTpnaa || field == Field::PtnaTpnauc)
        label = QCoreApplication::translate("ReportSummary", "%1 (painel PTNA)").arg(label);
    return label;
}

QString summaryTsv(const Data &data, const estimate::EffortPlan &plan)
{
    QString tsv;
    const bool withState = hasStateColumn(data);
    for (const Row &row : summaryRows(data, plan)) {
        // asText looks at the value as typed, before cell changes its tabs and breaks. Both steps
        // are needed, one against formulas and the other to keep the columns aligned.
        tsv += cell(row.label) + QLatin1Char('\t') + cell(asText(row));
        // The tab is written even when the state is empty, so rows keep the same number of
        // columns.
        if (withState)
            tsv += QLatin1Char('\t') + state(data, row);
        tsv += QLatin1Char('\n');
    }
    return tsv;
}

QString summaryHtml(const Data &data, const estimate::EffortPlan &plan)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    const bool withState = hasStateColumn(data);
    for (const Row &row : summaryRows(data, plan)) {
        // Both texts go into one arg call, which fills the places in a single pass: with two
        // calls, a "%2" inside the label would be replaced too. Escaping keeps a typed "<" from
        // being read as markup.
        html
            += QStringLiteral("<tr><td>%1</td><td>%2</td>").arg(row.label.toHtmlEscaped(), asText(row).toHtmlEscaped());
        if (withState)
            html += QStringLiteral("<td>%1</td>").arg(state(data, row));
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table></body></html>\n");
}

// Unlike the two tables this is not made from summaryRows, so a change to what the summary says
// has to be made in both places.
QString summaryText(const Data &data, const estimate::EffortPlan &plan)
{
    const QString date = estimateDate(data);
    // The estimate's own date wins; dateText stands in when there is none.
    QStringList lines {title(data) + QStringLiteral(" — ") + (date.isEmpty() ? dateText(data) : date)};
    if (const QString estimator = estimatorText(data); !estimator.isEmpty())
        lines << estimator;
    if (const std::optional<estimate::HeadlineTexts> planned = headline(data, plan)) {
        lines << QCoreApplication::translate("ReportSummary", "Esforço planejado: %1 (%2)")
                     .arg(fromUtf8(planned->effort), fromUtf8(planned->source))
              << headlineDetails(data, *planned);
        if (const std::optional<range::EffortRange> range = effortRange(data, plan)) {
            QStringList percentiles;
            for (const int percent : range::shownPercentiles)
                percentiles << QStringLiteral("%1 %2 h").arg(
                    fromUtf8(range::percentileLabel(percent)),
                    fromUtf8(estimate::hoursText(range::hoursAtPercent(*range, percent), data.separator)));
            lines << QCoreApplication::translate("ReportSummary", "Faixa de esforço (%1): %2")
                         .arg(fromUtf8(range::sourceText(*range)), percentiles.join(QStringLiteral(" · ")));
            if (const std::string note = range::fewProjectsNote(*range); !note.empty())
                lines << fromUtf8(note);
        }
        if (!planned->warning.empty())
            lines << fromUtf8(planned->warning);
    }
    // Kept as typed, line breaks included; the reasons further down are simplified to one line
    // each.
    if (!data.properties.notes.empty())
        lines << QCoreApplication::translate("ReportSummary", "Notas: %1").arg(fromUtf8(data.properties.notes));
    lines << methodLine(data) << QString();
    // Writes a group as one line of "kind: count × weight = result" parts, closed by its total.
    // The result is looked up by its field and not multiplied here, so it need not match counts
    // changed since. `first` is the field of the first part; the other two are the numbers right
    // after it.
    const auto countLine = [&](const std::array<const char *, 3> &kinds, const estimate::Weights &weights,
                               const estimate::Counts &counts, Field first, Field total) {
        QStringList parts;
        for (int i = 0; i < 3; ++i)
            parts << QStringLiteral("%1: %2 × %3 = %4")
                         .arg(kindName(kinds[std::size_t(i)]), integerText(counts[std::size_t(i)]),
                              integerText(weights[std::size_t(i)]),
                              shown(data, estimate::fieldAt(estimate::numberOf(first) + i)));
        parts << nameOf(total) + QStringLiteral(" = ") + shown(data, total);
        lines << parts.join(QStringLiteral("; "));
    };
    countLine(estimate::actorKinds, estimate::actorWeights, data.inputs.actors, Field::ActorsRow1, Field::Tpnaa);
    countLine(estimate::useCaseKinds, method(data).weights, data.inputs.useCases, Field::UseCasesRow1, Field::Tpnauc);
    lines << ptnaFormula(data) << QString();
    // Writes the heading `what`, a line for each factor, then the total and the formula, with an
    // empty line to close the group. `firstReason` has to match the one summaryRows uses, or the
    // reasons would move to other factors.
    const auto factorLines = [&](const QString &what, const auto &list, const auto &ratings,
                                 const estimate::FactorLine &line, std::size_t firstReason) {
        lines << what;
        for (std::size_t i = 0; i < list.size(); ++i) {
            lines << QStringLiteral("  ")
                    + QCoreApplication::translate("ReportSummary", "%1: nota %2 × %3 = %4")
                          .arg(QString::fromStdString(estimate::translated(list[i].label)), integerText(ratings[i]),
                               constantText(estimate::weightValue(list[i].weight), data.separator),
                               shown(data, list[i].result));
            // One line each: a reason's own line breaks would read as other lines of the summary.
            if (const std::string &reason = data.reasons[firstReason + i]; !reason.empty())
                lines << QStringLiteral("    ")
                        + QCoreApplication::translate("ReportSummary", "motivo: %1").arg(fromUtf8(reason).simplified());
        }
        lines << QStringLiteral("  %1 = %2").arg(nameOf(line.total), shown(data, line.total))
              << QStringLiteral("  ") + factorFormula(data, line) << QString();
    };
    factorLines(QCoreApplication::translate("ReportSummary", "Fatores ambientais:"), estimate::environmentalFactors,
                data.inputs.environmental, estimate::fcaLine, 0);
    factorLines(QCoreApplication::translate("ReportSummary", "Fatores técnicos:"), estimate::technicalFactors,
                data.inputs.technical, estimate::fctLine, estimate::environmentalFactors.size());
    lines << QStringLiteral("%1 = %2 = %3").arg(nameOf(Field::Ptuc), ptucProduct(data), shown(data, Field::Ptuc))
          << QCoreApplication::translate("ReportSummary", "Esforço = PTUC × %1 = %2 horas")
                 .arg(hoursText(estimate::hoursPerPoint), shown(data, Field::Effort));
    const Suggestion s = suggestion(data);
    QString productivity
        = QCoreApplication::translate("ReportSummary", "Produtividade (Schneider e Winters): %1").arg(s.sentence);
    // The sentence built so far goes back in as %1 of a longer one, so a translation can place the
    // effort where its language wants it. Without suggested hours the sentence stands alone; with
    // hours but no effort, notCalculated fills the gap.
    if (s.productivity.hoursPerPoint)
        productivity
            = QCoreApplication::translate("ReportSummary", "%1 Esforço com %2: %3 horas.")
                  .arg(productivity, hoursText(*s.productivity.hoursPerPoint), s.effort.value_or(notCalculated));
    lines << productivity;
    // One empty line before the closing notes, whether one or both follow.
    if (anyNotCalculated(data) || anyOutOfDate(data))
        lines << QString();
    if (anyNotCalculated(data))
        lines << notCalculatedNote.text();
    if (anyOutOfDate(data))
        lines << staleNote.text();
    // Ends in a newline; the overload taking details adds one more, to leave an empty line before
    // the scenarios.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// One object carries the three formats, and the program pasted into picks the one it prefers. It
// is created without an owner, so the caller must delete it or hand it to something that takes it
// over, as QClipboard does.
QMimeData *summaryMimeData(const Data &data, const estimate::EffortPlan &plan)
{
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("text/tab-separated-values"), summaryTsv(data, plan).toUtf8());
    mime->setHtml(summaryHtml(data, plan));
    mime->setText(summaryText(data, plan));
    return mime;
}

namespace {

// The table as cells: the names' row first, each a user's text guarded as any other.
std::vector<QStringList> scenarioCells(const Data &data, const estimate::Details &details)
{
    std::vector<QStringList> rows;
    // No scenarios give no rows at all, not even the names' row, which leaves the three writers
    // below with empty strings.
    if (details.scenarios.empty())
        return rows;
    const estimate::ScenarioTable comparison
        = scenarioTableWithRanges(data.inputs, details, data.properties.stage, data.separator);
    QStringList names {QCoreApplication::translate("ReportSummary", "Cenários")};
    for (const std::string &column : comparison.columns) {
        const QString name = fromUtf8(column);
        names << (csv::startsAsFormula(column) ? QLatin1Char('\'') + name : name);
    }
    rows.push_back(names);
    for (const estimate::ScenarioRow &row : comparison.rows) {
        QStringList cells {fromUtf8(row.label)};
        for (const std::string &text : row.cells)
            cells << fromUtf8(text);
        rows.push_back(cells);
    }
    return rows;
}

} // namespace

QString scenariosTsv(const Data &data, const estimate::Details &details)
{
    QString tsv;
    for (const QStringList &row : scenarioCells(data, details)) {
        QStringList cells;
        for (const QString &text : row)
            cells << cell(text);
        tsv += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return tsv;
}

QString scenariosHtml(const Data &data, const estimate::Details &details)
{
    const std::vector<QStringList> rows = scenarioCells(data, details);
    if (rows.empty())
        return {};
    // Only the table, with no html or body around it, because summaryMimeData puts it inside the
    // summary's document.
    QString html = QStringLiteral("<table>\n");
    for (const QStringList &row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString &text : row)
            html += QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString scenariosText(const Data &data, const estimate::Details &details)
{
    const std::vector<QStringList> rows = scenarioCells(data, details);
    if (rows.empty())
        return {};
    const QString gap = QStringLiteral(" | ");
    // The names' row turns into the opening line: its first cell is the title and mid(1) the
    // columns. A row of a label and two cells reads "label: a | b".
    QStringList lines {rows.front().first() + QStringLiteral(": ") + QStringList(rows.front().mid(1)).join(gap)};
    for (std::size_t i = 1; i < rows.size(); ++i)
        lines << QStringLiteral("  ") + rows[i].first() + QStringLiteral(": ") + QStringList(rows[i].mid(1)).join(gap);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QMimeData *summaryMimeData(const Data &data, const estimate::Details &details)
{
    // Begins with the plain summary, which is already complete when there are no scenarios;
    // otherwise the three formats are set again below, each replacing what was there.
    QMimeData *mime = summaryMimeData(data, details.effort);
    if (details.scenarios.empty())
        return mime;
    // The added newline leaves an empty row between the two tables.
    mime->setData(QStringLiteral("text/tab-separated-values"),
                  (summaryTsv(data, details.effort) + QLatin1Char('\n') + scenariosTsv(data, details)).toUtf8());
    QString html = summaryHtml(data, details.effort);
    // Put right before the closing body tag, after the summary's table. This counts on summaryHtml
    // writing that tag; typed text cannot imitate it, since its "<" is escaped.
    html.insert(html.lastIndexOf(QStringLiteral("</body>")), scenariosHtml(data, details));
    mime->setHtml(html);
    mime->setText(summaryText(data, details.effort) + QLatin1Char('\n') + scenariosText(data, details));
    return mime;
}

} // namespace report

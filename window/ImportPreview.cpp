// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ImportPreview.h"

#include "widgets/MessageBox.h"
#include "window/DialogParts.h"

#include <QBrush>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shows what an import has read, row by row, before the list is touched, and hands back how to
// bring it in. The constructor builds the whole dialog from the data read and the current list;
// `ask` runs it and returns the chosen mode, or nothing when it is cancelled. With an answer set
// beforehand or message boxes scripted, `ask` still builds the dialog but records its rows instead
// of opening it. That answer and the recorded rows are static, shared by every preview in the
// process. The list itself is not changed here: that is left to the caller.
QString text(const std::string &source)
{
    return QString::fromStdString(source);
}

// Two levels: the outer one is empty when no answer was set, while an outer one holding an empty
// inner one is a set answer that means cancel.
std::optional<std::optional<imports::ImportMode>> &nextAnswer()
{
    static std::optional<std::optional<imports::ImportMode>> answer;
    return answer;
}

QList<QStringList> &shownRows()
{
    static QList<QStringList> rows;
    return rows;
}

QString origin(const imports::Origin &origin)
{
    QString where = text(origin.file);
    if (origin.line)
        where += QStringLiteral(":%1").arg(origin.line);
    if (!origin.element.empty())
        where += QStringLiteral(" (%1)").arg(text(origin.element));
    return where;
}

// Reads the totals by position: simple, average, complex.
QString totalsLine(const estimate::ClassTotals &totals)
{
    return ImportPreview::tr("simples %1, médio %2, complexo %3").arg(totals[0]).arg(totals[1]).arg(totals[2]);
}

} // namespace

ImportPreview::ImportPreview(QWidget *parent, const imports::Imported &read, const estimate::Inventory &current,
                             const QString &fileName, const QString &formatName, const QString &rule)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(tr("Importar «%1»").arg(fileName));
    auto *layout = new QVBoxLayout(this);
    auto *format = new QLabel(tr("Lido como %1. Nada muda na lista até Importar.").arg(formatName), this);
    format->setObjectName(QStringLiteral("importFormat"));
    format->setWordWrap(true);
    layout->addWidget(format);
    if (!rule.isEmpty()) {
        auto *counting = new QLabel(rule, this);
        counting->setObjectName(QStringLiteral("importRule"));
        counting->setWordWrap(true);
        layout->addWidget(counting);
    }

    // The row count is fixed here, so `addRow` must run exactly once for each actor and each use
    // case.
    rows = new QTableWidget(int(read.actors.size() + read.useCases.size()), 7, this);
    rows->setObjectName(QStringLiteral("importRows"));
    rows->setHorizontalHeaderLabels({tr("Origem"), tr("Tipo"), tr("Nome"), tr("Pacote"), tr("Interface ou transações"),
                                     tr("Classe"), tr("O que foi lido ou suposto")});
    rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows->verticalHeader()->hide();
    rows->horizontalHeader()->setStretchLastSection(true);
    // A guess is said in words in its cell, and marked in colour and bold as well.
    const QBrush guessed(QColor(255, 236, 179));
    // Captured by reference in `addRow`, so it carries on from the actors to the use cases: with 3
    // actors, the first use case lands in row 3.
    int at = 0;
    const auto addRow
        = [&](const imports::Origin &from, const QString &kind, const std::string &name, const std::string &package,
              const QString &value, bool guess, const QString &className, const std::vector<std::string> &remarks) {
              QStringList why;
              for (const std::string &remark : remarks)
                  why << text(remark);
              const QStringList cells {origin(from), kind, text(name), text(package), value, className, why.join(u' ')};
              for (int column = 0; column < cells.size(); ++column) {
                  auto *cell = new QTableWidgetItem(cells[column]);
                  // Columns 4 (interface or transactions) and 6 (remarks) follow the header's
                  // order; moving a column means changing these too.
                  if (guess && (column == 4 || column == 6)) {
                      cell->setBackground(guessed);
                      QFont font = cell->font();
                      font.setBold(true);
                      cell->setFont(font);
                  }
                  // The table takes ownership of the cell. Every column is given one, even when
                  // its text is empty, which `rowTexts` relies on.
                  rows->setItem(at, column, cell);
              }
              ++at;
          };
    for (const imports::ImportedActor &actor : read.actors) {
        const QString interface = text(estimate::interfaceName(actor.actor.interface));
        // An actor that is not connected is marked as well, even when its interface was not
        // guessed and the cell says nothing of it.
        addRow(actor.origin, tr("ator"), actor.actor.name, actor.package,
               actor.interfaceGuessed ? tr("%1 (suposição)").arg(interface) : interface,
               actor.interfaceGuessed || !actor.connected, text(estimate::className(estimate::classOf(actor.actor))),
               actor.remarks);
    }
    for (const imports::ImportedUseCase &useCase : read.useCases) {
        const QString transactions = QString::number(useCase.useCase.transactions);
        // Missing comes before guessed: a use case flagged as both shows only the first text.
        const QString value = useCase.transactionsMissing ? tr("a informar (conta 1)")
            : useCase.transactionsGuessed                 ? tr("%1 (suposição)").arg(transactions)
                                                          : transactions;
        addRow(useCase.origin, tr("caso de uso"), useCase.useCase.name, useCase.package, value,
               useCase.transactionsMissing || useCase.transactionsGuessed,
               text(estimate::className(estimate::classOf(useCase.useCase))), useCase.remarks);
    }
    rows->resizeColumnsToContents();
    layout->addWidget(rows, 1);

    // The flags are added as 0 or 1. A use case flagged both missing and guessed counts in both
    // sums.
    std::size_t missing = 0;
    std::size_t guesses = 0;
    for (const imports::ImportedUseCase &useCase : read.useCases) {
        missing += useCase.transactionsMissing;
        guesses += useCase.transactionsGuessed;
    }
    for (const imports::ImportedActor &actor : read.actors)
        guesses += actor.interfaceGuessed;
    // Importing into an empty list gives the items a replacement would leave, so the totals
    // describe that result and not a merge; they stay as they are when the other mode is picked.
    const estimate::Inventory items = imports::listAfterImport({}, read, imports::ImportMode::Replace);
    auto *totals = new QLabel(tr("Atores (%1): %2.\nCasos de uso (%3): %4.\nSuposições: %5; transações a informar: %6.")
                                  .arg(items.actors.size())
                                  .arg(totalsLine(estimate::totals(items.actors)))
                                  .arg(items.useCases.size())
                                  .arg(totalsLine(estimate::totals(items.useCases)))
                                  .arg(guesses)
                                  .arg(missing),
                              this);
    totals->setObjectName(QStringLiteral("importTotals"));
    layout->addWidget(totals);
    if (!read.warnings.empty()) {
        QStringList lines;
        for (const std::string &warning : read.warnings)
            lines << text(warning);
        auto *warnings = new QLabel(lines.join(u'\n'), this);
        warnings->setObjectName(QStringLiteral("importWarnings"));
        warnings->setWordWrap(true);
        // Left to detect the format itself, a label could take a warning that quotes markup from
        // the file as rich text.
        warnings->setTextFormat(Qt::PlainText);
        layout->addWidget(warnings);
    }

    const imports::MergeCounts counts = imports::mergeCounts(current, read);
    replace = new QRadioButton(
        tr("&Substituir a lista atual (itens nela: %1)").arg(current.actors.size() + current.useCases.size()), this);
    replace->setObjectName(QStringLiteral("replaceList"));
    merge = new QRadioButton(tr("&Mesclar por nome, atualizando transações e notas: %1 atualizados, %2 acrescentados")
                                 .arg(counts.updated)
                                 .arg(counts.added),
                             this);
    merge->setObjectName(QStringLiteral("mergeList"));
    // Radio buttons with the same parent exclude each other, so one of the two is always checked
    // and `mode` needs to look only at `merge`.
    replace->setChecked(true);
    layout->addWidget(replace);
    layout->addWidget(merge);

    QDialogButtonBox *buttons = okCancelButtons(this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Importar"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("importButton"));
    layout->addWidget(buttons);
    resize(900, 480);
}

imports::ImportMode ImportPreview::mode() const
{
    return merge->isChecked() ? imports::ImportMode::Merge : imports::ImportMode::Replace;
}

QStringList ImportPreview::rowTexts() const
{
    QStringList texts;
    for (int row = 0; row < rows->rowCount(); ++row) {
        // `item` returns null for a cell never set; this is sound because the constructor fills
        // them all.
        QStringList cells;
        for (int column = 0; column < rows->columnCount(); ++column)
            cells << rows->item(row, column)->text();
        texts << cells.join(QStringLiteral(" | "));
    }
    return texts;
}

std::optional<imports::ImportMode> ImportPreview::ask(QWidget *parent, const imports::Imported &read,
                                                      const estimate::Inventory &current, const QString &fileName,
                                                      const QString &formatName, const QString &rule)
{
    ImportPreview preview(parent, read, current, fileName, formatName, rule);
    if (nextAnswer() || MessageBox::isScripted()) {
        shownRows().append(preview.rowTexts());
        // Drops the outer level: scripted with no answer set gives the same result as a set
        // cancel.
        const std::optional<imports::ImportMode> answer = nextAnswer().value_or(std::nullopt);
        // An answer serves one preview only; it is copied above before being cleared.
        nextAnswer().reset();
        return answer;
    }
    if (preview.exec() != QDialog::Accepted)
        return std::nullopt;
    return preview.mode();
}

// An empty `answer` is stored as a cancel for the next `ask`; it does not clear an answer set
// earlier.
void ImportPreview::setNextAnswer(std::optional<imports::ImportMode> answer)
{
    nextAnswer() = answer;
}

// Refers to the live list, oldest preview first, so a later scripted `ask` adds to what the caller
// holds.
const QList<QStringList> &ImportPreview::shown()
{
    return shownRows();
}

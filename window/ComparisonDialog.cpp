// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ComparisonDialog.h"

#include "estimatefile/estimatefile.h"
#include "model/EstimateModel.h"
#include "numbers/numbers.h"
#include "report/ComparisonPages.h"
#include "widgets/Application.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Reads the bytes as UTF-8, as QString::fromStdString does.
QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// The tree given as parent makes this a top-level row and its owner, so tree->clear() deletes it
// with its children.
QTreeWidgetItem *section(QTreeWidget *tree, const QString &title)
{
    auto *item = new QTreeWidgetItem(tree, {title});
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    item->setExpanded(true);
    return item;
}

// Adds one section with a row for each difference, leaving the fourth column blank. An empty list
// adds no heading at all.
void addDifferences(QTreeWidget *tree, const QString &title, const std::vector<estimate::Difference> &differences)
{
    if (differences.empty())
        return;
    QTreeWidgetItem *parent = section(tree, title);
    for (const estimate::Difference &d : differences)
        new QTreeWidgetItem(parent, {text(d.name), text(d.shownA), text(d.shownB)});
}

} // namespace

// The file dialog starts in the folder of the estimate at hand, or in the last folder remembered
// when it has no file yet. A cancelled choice returns null before anything is read.
ComparisonDialog *ComparisonDialog::compareWith(QWidget *window, EstimateModel *model)
{
    FileDialog::Request request;
    request.title = tr("Comparar com");
    request.filter = tr("Estimativas (*.ucp)");
    request.fileMode = QFileDialog::ExistingFile;
    const QString folderKey = QStringLiteral("pastaDasEstimativas");
    request.directory
        = model->file().isEmpty() ? FileDialog::lastFolder(folderKey) : QFileInfo(model->file()).absolutePath();
    const QString path = FileDialog::ask(window, request);
    if (path.isEmpty())
        return nullptr;
    return compareWithFile(window, model, path);
}

ComparisonDialog *ComparisonDialog::compareWithFile(QWidget *window, EstimateModel *model, const QString &path)
{
    const estimatefile::Opened opened = estimatefile::load(path, model->separator());
    // Checked before any dialog is looked up or built, so a failed read leaves a comparison
    // already on screen as it was.
    if (!opened.document) {
        showErrorBox(window, Application::title(),
                     tr("Não foi possível comparar com «%1»: %2").arg(QFileInfo(path).fileName(), opened.error));
        return nullptr;
    }
    // The window keeps one comparison dialog: it is found by type among the direct children, which
    // works because the constructor makes `window` its parent. A second comparison refills it.
    auto *dialog = window->findChild<ComparisonDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new ComparisonDialog(window, model);
    dialog->show(path, opened.document->inputs, opened.document->details);
    // The class's own three-argument show() hides the inherited one, so the base must be named to
    // put the dialog on screen. The contents are filled in first.
    dialog->QDialog::show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

ComparisonDialog::ComparisonDialog(QWidget *window, EstimateModel *model)
    : QDialog(window)
    , model(model)
{
    setObjectName(QStringLiteral("DialogoComparacao"));
    setWindowTitle(tr("Comparar estimativas"));
    files = new QLabel(this);
    files->setObjectName(QStringLiteral("ArquivosComparados"));
    files->setWordWrap(true);
    // Paths are shown literally; with automatic detection, a name that looks like markup would be
    // rendered as rich text.
    files->setTextFormat(Qt::PlainText);
    verdict = new QLabel(this);
    verdict->setObjectName(QStringLiteral("VeredictoComparacao"));
    verdict->setWordWrap(true);
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("Diferencas"));
    tree->setColumnCount(4);
    tree->setHeaderLabels({QString(), tr("Esta estimativa (A)"), tr("O arquivo (B)"), tr("Diferença (B - A)")});
    tree->setAccessibleName(tr("Diferenças entre as duas estimativas"));
    tree->setRootIsDecorated(true);
    // Keeps the last column at the width that resizeColumnToContents gives it, instead of
    // stretching it to the edge.
    tree->header()->setStretchLastSection(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so pressing it arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    pdfButton = buttons->addButton(tr("&Exportar PDF..."), QDialogButtonBox::ActionRole);
    pdfButton->setObjectName(QStringLiteral("ExportarComparacao"));
    connect(pdfButton, &QPushButton::clicked, this, [this] { guarded([this] { exportPdf(); }); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(files);
    layout->addWidget(verdict);
    layout->addWidget(tree, 1);
    layout->addWidget(buttons);
    resize(820, 620);
}

// Compares the estimate as it is now (A) with the file's values (B), then rebuilds the texts and
// the tree. It does not follow the model: later edits appear only when it is called again.
void ComparisonDialog::show(const QString &path, const estimate::Inputs &inputs, const estimate::Details &details)
{
    const char32_t separator = model->separator();
    comparison = estimate::compare({model->inputs(), model->details()}, {inputs, details}, separator);
    const QString own = model->file().isEmpty() ? tr("esta estimativa, sem arquivo") : model->file();
    files->setText(tr("A: %1\nB: %2").arg(own, path));
    // Copies of both sides are kept because the model may change while the dialog stays open;
    // exportPdf() then prints the details this comparison was made from.
    ownName = own;
    otherPath = path;
    ownDetails = model->details();
    otherDetails = details;
    // With 2 items added, 1 removed and 3 changed, the verdict counts 6 items of the list, and the
    // list's section appears only when this sum is above zero.
    const std::size_t items = comparison.added.size() + comparison.removed.size() + comparison.changed.size();
    verdict->setText(comparison.same()
                         ? tr("Nenhuma diferença: as mesmas entradas, lista, propriedades e justificativas, e os "
                              "mesmos resultados.")
                         : tr("%1 entradas, %2 itens da lista, %3 propriedades e %4 justificativas diferem.")
                               .arg(comparison.inputs.size())
                               .arg(items)
                               .arg(comparison.properties.size())
                               .arg(comparison.reasons.size()));

    tree->clear();
    addDifferences(tree, tr("Entradas"), comparison.inputs);
    if (items > 0) {
        QTreeWidgetItem *list = section(tree, tr("Lista de atores e casos de uso"));
        // Describes an item by looking it up in one side's inventory. `side` and `inA` must agree,
        // and the item must exist on that side, because the optional index is dereferenced
        // unchecked: added items are looked up in B, removed ones in A. The index counts within
        // actors or within use cases, according to the item's kind.
        const auto describe = [&](const estimate::ItemDifference &item, const estimate::Details &side, bool inA) {
            const std::size_t at = inA ? *item.inA : *item.inB;
            if (item.kind == estimate::ItemKind::Actor) {
                const estimate::Actor &actor = side.inventory.actors[at];
                return tr("%1, %2").arg(text(estimate::interfaceName(actor.interface)),
                                        text(estimate::className(estimate::classOf(actor))));
            }
            const estimate::UseCase &useCase = side.inventory.useCases[at];
            return tr("%1 transações, %2")
                .arg(useCase.transactions)
                .arg(text(estimate::className(estimate::classOf(useCase))));
        };
        const auto name = [](const estimate::ItemDifference &item) {
            return tr("%1 «%2»").arg(text(estimate::itemKindName(item.kind)), text(item.name));
        };
        // An added item exists only in the file, so column A stays empty and its description goes
        // under B.
        for (const estimate::ItemDifference &item : comparison.added)
            new QTreeWidgetItem(list,
                                {tr("acrescentado: %1").arg(name(item)), QString(), describe(item, details, false)});
        // The reverse case: the description stands under A and B is left blank. The model's
        // details are still those compared above.
        for (const estimate::ItemDifference &item : comparison.removed)
            new QTreeWidgetItem(list, {tr("tirado: %1").arg(name(item)), describe(item, model->details(), true)});
        // An item present on both sides becomes a parent row, with a child for each attribute that
        // differs.
        for (const estimate::ItemDifference &item : comparison.changed) {
            auto *changed = new QTreeWidgetItem(list, {tr("mudado: %1").arg(name(item))});
            changed->setExpanded(true);
            for (const estimate::Difference &d : item.attributes)
                new QTreeWidgetItem(changed, {text(d.name), text(d.shownA), text(d.shownB)});
        }
    }
    addDifferences(tree, tr("Propriedades"), comparison.properties);
    addDifferences(tree, tr("Justificativas"), comparison.reasons);
    QTreeWidgetItem *results = section(tree, tr("Resultados"));
    for (const estimate::ResultDifference &r : comparison.results) {
        // Results that repeat another one get no row here, though they remain in `comparison`,
        // which goes whole to the PDF.
        if (estimate::repeatsAnother(r))
            continue;
        auto *item = new QTreeWidgetItem(
            results, {text(r.name), text(r.shownA), text(r.shownB), text(estimate::deltaText(r, separator))});
        // Columns 1 to 3 hold A, B and the difference, aligned right so that the figures line up;
        // column 0 is the name.
        for (int column = 1; column < 4; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        // Keeps the result's key with the row, so it can be identified without relying on the
        // displayed name.
        item->setData(0, Qt::UserRole, text(r.key));
    }
    // Expanded before measuring, since a column is sized from the rows laid out and those under a
    // collapsed parent would not count.
    tree->expandAll();
    for (int column = 0; column < 4; ++column)
        tree->resizeColumnToContents(column);
}

// Prints the comparison last shown, from the copies show() kept; only the decimal separator is
// read from the model at this moment.
void ComparisonDialog::exportPdf()
{
    FileDialog::Request request;
    request.title = tr("Exportar a comparação");
    request.filter = QStringLiteral("PDF (*.pdf)");
    request.acceptMode = QFileDialog::AcceptSave;
    request.defaultSuffix = QStringLiteral("pdf");
    // Suggests a name in the folder of file B, not in that of the estimate at hand.
    request.selected = QFileInfo(otherPath).dir().filePath(tr("comparacao") + QStringLiteral(".pdf"));
    QString chosen = FileDialog::ask(this, request);
    if (chosen.isEmpty())
        return;
    // The test ignores case: "junho" becomes "junho.pdf", "junho.PDF" stays, and "junho.txt"
    // becomes "junho.txt.pdf".
    if (!chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        chosen += QStringLiteral(".pdf");
    const QString error = report::exportComparisonPdf(
        chosen, {ownName, otherPath, comparison, ownDetails, otherDetails, model->separator()});
    // An empty string means the export succeeded; otherwise it holds the text to show.
    if (!error.isEmpty())
        showErrorBox(this, tr("Exportar a comparação"), error);
}

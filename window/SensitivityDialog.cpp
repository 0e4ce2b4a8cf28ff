// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SensitivityDialog.h"

#include "model/EstimateModel.h"
#include "numbers/numbers.h"
#include "report/TornadoChart.h"
#include "widgets/Application.h"
#include "window/ReportMenu.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The chart on screen: the report's drawing, at the widget's size.
class TornadoView : public QWidget
{
    Q_OBJECT
public:
    // Holds a reference to the dialog's own `levers` member, not a copy. refresh() assigns new
    // levers into that same object, so the next paint sees them without anything being handed
    // over; the dialog must keep that member in place for as long as the view can paint.
    TornadoView(const estimate::Sensitivity &levers, const EstimateModel *model, QWidget *parent)
        : QWidget(parent)
        , levers(levers)
        , model(model)
    {
        setObjectName(QStringLiteral("GraficoTornado"));
        setMinimumSize(560, 300);
        setAccessibleName(tr("As dez alavancas que mais movem o esforço"));
    }

protected:
    // Draws afresh from the current levers and the model's current separator, so nothing here can
    // go stale. The margin is 8 pixels a side: at the smallest size, 560 by 300, the drawing gets
    // 544 by 284.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        report::drawTornado(painter, QRectF(rect()).adjusted(8, 8, -8, -8), levers, SensitivityDialog::chartedCount,
                            model->separator());
    }

private:
    const estimate::Sensitivity &levers;
    const EstimateModel *model;
};

// Keeps one dialog per window: an earlier one is found by its type among the direct children,
// whatever its object name. refresh() comes before show() because the constructor fills nothing in
// and a hidden dialog ignores the model's changes.
SensitivityDialog *SensitivityDialog::open(QWidget *window, EstimateModel *model, std::function<void()> calculateAll)
{
    auto *dialog = window->findChild<SensitivityDialog *>(QString(), Qt::FindDirectChildrenOnly);
    // Only the first call's `calculateAll` is kept; on later calls the argument is dropped and the
    // dialog goes on using the one it was built with.
    if (!dialog)
        dialog = new SensitivityDialog(window, model, std::move(calculateAll));
    dialog->refresh();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

SensitivityDialog::SensitivityDialog(QWidget *window, EstimateModel *model, std::function<void()> calculateAll)
    : QDialog(window)
    , model(model)
    , calculateAll(std::move(calculateAll))
{
    setObjectName(QStringLiteral("DialogoAlavancas"));
    setWindowTitle(tr("O que mais move o esforço"));
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("ResumoAlavancas"));
    summary->setWordWrap(true);
    // `levers` is still empty here; the view only binds to it, and the first refresh() fills it.
    chart = new TornadoView(levers, model, this);
    table = new QTableWidget(0, 5, this);
    table->setObjectName(QStringLiteral("TabelaAlavancas"));
    table->setHorizontalHeaderLabels(
        {tr("Alavanca"), tr("PTUC"), tr("Esforço (h)"), tr("Mudança (h)"), tr("Schneider e Winters")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAccessibleName(tr("Alavancas, a maior primeiro"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Closing only hides the dialog, which stays a child of the window, so open() finds it again
    // with its size and buttons as they were.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // The whole report with the levers' page: the estimate and what moves it, together.
    previewButton = buttons->addButton(tr("&Visualizar impressão..."), QDialogButtonBox::ActionRole);
    previewButton->setObjectName(QStringLiteral("VisualizarAlavancas"));
    pdfButton = buttons->addButton(tr("&Exportar PDF..."), QDialogButtonBox::ActionRole);
    pdfButton->setObjectName(QStringLiteral("ExportarAlavancas"));
    QWidget *main = window;
    // `this->` matters here: the constructor's parameters have the same names as the members, and
    // the `calculateAll` parameter has already been moved from. The main window, not this dialog,
    // is what the report functions receive.
    connect(previewButton, &QPushButton::clicked, this,
            [this, main] { guarded([&] { previewReport(main, this->model, this->calculateAll, true); }); });
    connect(pdfButton, &QPushButton::clicked, this,
            [this, main] { guarded([&] { exportReportPdf(main, this->model, this->calculateAll, true); }); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    // Spare height is shared three parts to the chart and two to the table.
    layout->addWidget(chart, 3);
    layout->addWidget(table, 2);
    layout->addWidget(buttons);
    resize(760, 640);

    // What the levers are computed from.
    connect(model, &EstimateModel::inputsChanged, this, [this] {
        // While hidden the levers are not computed again on each edit; open() catches up before
        // showing.
        if (isVisible())
            refresh();
    });
    connect(model, &EstimateModel::detailsChanged, this, [this] {
        if (isVisible())
            refresh();
    });
}

// Computes the levers again and rebuilds the summary, the table and the chart from that one
// result, so the three agree.
void SensitivityDialog::refresh()
{
    const estimate::Details &details = model->details();
    const char32_t separator = model->separator();
    levers = estimate::sensitivity(model->inputs(), details.effort, &details.inventory, separator);
    // Refers into `levers`, so it is valid only until the next assignment to that member.
    const estimate::LeverResult &base = levers.base;
    const QString source = QString::fromStdString(estimate::rateSourceName(details.effort.rate));
    // Without hours per point `hours` is empty and the second sentence is used, which gives the
    // PTUC alone. `*base.rate` is read only in the first branch and counts on the rate being set
    // whenever the hours are.
    summary->setText(
        base.hours ? tr("PTUC %1; esforço de %2 h a %3 h por ponto (%4). Cada alavanca muda uma entrada e calcula "
                        "de novo.")
                         .arg(QString::fromStdString(base.ptucText),
                              QString::fromStdString(estimate::hoursText(*base.hours, separator)),
                              QString::fromStdString(numbers::decimalText(*base.rate, separator)), source)
                   : tr("PTUC %1; sem horas por ponto para este projeto (%2). As alavancas vêm pelo PTUC.")
                         .arg(QString::fromStdString(base.ptucText), source));
    table->setRowCount(int(levers.levers.size()));
    for (int row = 0; row < int(levers.levers.size()); ++row) {
        const estimate::Lever &lever = levers.levers[std::size_t(row)];
        // In the order of the header labels. Effort and change each fall back to "-" by themselves
        // when the lever has no such figure.
        const QString cells[] = {
            QString::fromStdString(estimate::leverName(lever)),
            QString::fromStdString(lever.result.ptucText),
            lever.result.hours ? QString::fromStdString(estimate::hoursText(*lever.result.hours, separator))
                               : QStringLiteral("-"),
            lever.deltaHours ? QString::fromStdString(estimate::signedHoursText(*lever.deltaHours, separator))
                             : QStringLiteral("-"),
            QString::fromStdString(estimate::jumpText(lever, base)),
        };
        for (int column = 0; column < 5; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // Columns 1 to 3 hold the figures, aligned right so that their digits line up.
            if (column >= 1 && column <= 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (column == 0)
                item->setToolTip(QString::fromStdString(lever.key));
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refreshes leave nothing behind.
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
    // The chart gets no signal of its own when the levers change; without this it would keep the
    // old drawing until something else made it repaint.
    chart->update();
}

#include "SensitivityDialog.moc"

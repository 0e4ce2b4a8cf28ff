// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MainWindow.h"

#include "model/EstimateModel.h"
#include "panels/CountPanel.h"
#include "panels/FactorPanel.h"
#include "panels/FactorResultPanel.h"
#include "panels/Illustrations.h"
#include "panels/InputOrder.h"
#include "panels/PtnaPanel.h"
#include "panels/PtucPanel.h"
#include "panels/Rows.h"
#include "panels/UseCasesPanel.h"
#include "widgets/Application.h"
#include "widgets/Glyph.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/CountsFromList.h"
#include "window/EditHistory.h"
#include "window/EffortStatus.h"
#include "window/EstimateDocument.h"
#include "window/Menus.h"
#include "window/StaleMarks.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdint>

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Its group boxes are of the classic kind through the program's style (ClassicStyle).

    // The menu bar on top, and under it the client area the panels are laid out in.
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MenuBar"));
    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    clientArea->setFixedSize(975, 677);
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->setMenuBar(menuBar);
    frame->addWidget(clientArea);
    statusLine = new QStatusBar(this);
    statusLine->setObjectName(QStringLiteral("StatusBar"));
    statusLine->setSizeGripEnabled(false);
    frame->addWidget(statusLine);
    frame->setSizeConstraint(QLayout::SetFixedSize);

    createPanels();
    estimateModel = new EstimateModel(this);
    bindModel();
    // The first estimate starts, as a new one does, under the method the user
    // prefers; before the history and the document, which take it as the start.
    estimateModel->setMethod(EstimateDocument::newEstimatesMethod());
    editHistory = new EditHistory(this, estimateModel, inputFields(), panels.useCases->method);
    estimateDocument = new EstimateDocument(
        this, estimateModel,
        [this](const estimate::Inputs &inputs, const estimate::Fields &shown) { showEstimate(inputs, shown); });
    Menus::build(menuBar,
                 {.window = this,
                  .model = estimateModel,
                  .document = estimateDocument,
                  .history = editHistory,
                  .panels = panels,
                  .calculateAll = [this] { calculateAll(); }});
    staleMarks = new StaleMarks(estimateModel, results, this);
    new CountsFromList(estimateModel, panels.actors, panels.useCases, this);
    createStatusLine();
    refreshHelp(this);

    // Settles the fixed size now, so that the window is centred by its real size.
    layout()->activate();
    panels.actors->counts[0]->setFocus();
    askBeforeSessionEnds();
}

MainWindow::~MainWindow()
{
    // Closing, ~QWidget moves the focus, and the history would then read a window
    // no longer whole: it goes first.
    delete editHistory;
    // Leaves no dangling pointer for code that still runs during the rest of the destruction.
    editHistory = nullptr;
}

void MainWindow::createStatusLine()
{
    staleStatus = new QLabel(statusLine);
    staleStatus->setObjectName(QStringLiteral("StatusDesatualizados"));
    correctionStatus = new QLabel(statusLine);
    correctionStatus->setObjectName(QStringLiteral("StatusCorrecao"));
    effortStatus = new EffortStatus(estimateModel, panels.ptuc, statusLine, this);
    statusLine->addWidget(staleStatus);
    statusLine->addWidget(effortStatus->label, 2);
    statusLine->addWidget(correctionStatus, 1);
    const auto showStale = [this](int count) { staleStatus->setText(StaleMarks::summary(count)); };
    showStale(staleMarks->count());
    connect(staleMarks, &StaleMarks::countChanged, staleStatus, showStale);
    for (SpinEdit *spin : inputFields())
        connect(spin, &SpinEdit::corrected, correctionStatus, [this](const SpinEdit::Correction &correction) {
            correctionStatus->setText(tr("Última correção: %1").arg(correction.notice()));
        });
}

void MainWindow::createPanels()
{
    // Built in keyboard order: the panels, then the banner and the close button.
    panels.actors = new ActorsPanel(clientArea);
    panels.useCases = new UseCasesPanel(clientArea);
    new PtnaPanel(clientArea);
    panels.environmental = FactorPanel::environmental(clientArea);
    panels.fca = FactorResultPanel::fca(clientArea);
    panels.technical = FactorPanel::technical(clientArea);
    panels.fct = FactorResultPanel::fct(clientArea);
    panels.ptuc = new PtucPanel(clientArea);
    buildIllustrations(clientArea);
    closeButton = speedButton(clientArea, "SpeedButton5", tr("Fechar"), QStringLiteral(":/glyphs/fechar.bmp"),
                              {848, 649}, tr("Fecha a calculadora, depois de perguntar."));

    for (int number = 1; number <= estimate::fieldCount; ++number) {
        const estimate::Field field = estimate::fieldAt(number);
        results[std::size_t(number - 1)]
            = clientArea->findChild<ResultField *>(QString::fromStdString(estimate::keyOf(field)));
        Q_ASSERT(results[std::size_t(number - 1)]);
    }

    // A failure in a calculation reaches the error box, as from any handler.
    const auto on = [this](auto *sender, auto signal, void (MainWindow::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(panels.actors, &CountPanel::calculateRequested, &MainWindow::calculateActors);
    on(panels.useCases, &CountPanel::calculateRequested, &MainWindow::calculateUseCases);
    on(panels.fca, &FactorResultPanel::calculateRequested, &MainWindow::calculateFca);
    on(panels.fct, &FactorResultPanel::calculateRequested, &MainWindow::calculateFct);
    on(panels.ptuc, &PtucPanel::calculateRequested, &MainWindow::calculatePtuc);
    // Choosing a method changes the weights only; the results wait for "Calcular".
    connect(panels.useCases, &UseCasesPanel::methodSelected, this,
            [this] { guarded([this] { panels.useCases->applyMethod(); }); });
    connect(closeButton, &QAbstractButton::clicked, this, &QWidget::close);
}

void MainWindow::bindModel()
{
    // Each field's committed value as it is typed: the model is the estimate's one store.
    const auto spins = inputFields();
    for (std::size_t index = 0; index < spins.size(); ++index)
        connect(spins[index], &SpinEdit::valueChanged, estimateModel,
                [this, index](int value) { estimateModel->setInput(index, value); });
    connect(panels.useCases->method, &RadioGroup::itemSelected, estimateModel, [this] {
        estimateModel->setMethod(panels.useCases->method->itemIndex() == 1 ? estimate::Method::Adaptado
                                                                           : estimate::Method::Karner);
    });
    connect(estimateModel, &EstimateModel::inputsChanged, this, &MainWindow::showInputs);
    connect(estimateModel, &EstimateModel::textChanged, this, [this](estimate::Field field) {
        resultField(field)->setText(QString::fromStdString(estimateModel->text(field)));
    });
    followSeparator(estimateModel, [this] { estimateModel->setSeparator(decimalSeparator()); });
}

void MainWindow::showInputs()
{
    const estimate::Inputs &inputs = estimateModel->inputs();
    const auto spins = inputFields();
    for (std::size_t index = 0; index < spins.size(); ++index) {
        const std::int32_t value = estimateModel->input(index);
        if (spins[index]->committedValue() != value)
            spins[index]->setText(shownInteger(value));
    }
    const int method = inputs.method == estimate::Method::Adaptado ? 1 : 0;
    if (panels.useCases->method->itemIndex() != method) {
        // As a click on the method does: the weights and their labels follow it.
        panels.useCases->method->setItemIndex(method);
        panels.useCases->applyMethod();
        refreshHelp(panels.useCases);
        // The program chose it (a scenario made the base, or that undone): the
        // user's next choice is measured from it. None yet while the window starts.
        if (editHistory)
            editHistory->noteShown();
    }
}

void MainWindow::calculateActors()
{
    panels.actors->committedCounts();
    estimateModel->calculateActors();
}

void MainWindow::calculateUseCases()
{
    panels.useCases->applyMethod();
    panels.useCases->committedCounts();
    estimateModel->calculateUseCases();
}

void MainWindow::calculateFca()
{
    panels.environmental->committedRatings<8>();
    estimateModel->calculateFca();
}

void MainWindow::calculateFct()
{
    panels.technical->committedRatings<13>();
    estimateModel->calculateFct();
}

void MainWindow::calculatePtuc()
{
    estimateModel->calculatePtuc();
}

void MainWindow::calculateAll()
{
    for (SpeedButton *button : {panels.actors->calculateButton, panels.useCases->calculateButton,
                                panels.fca->calculateButton, panels.fct->calculateButton, panels.ptuc->calculateButton})
        button->click();
}

ResultField *MainWindow::resultField(estimate::Field field) const
{
    return results[std::size_t(estimate::numberOf(field) - 1)];
}

std::array<SpinEdit *, 27> MainWindow::inputFields() const
{
    return panels.inputFields();
}

void MainWindow::showEstimate(const estimate::Inputs &inputs, const estimate::Fields &shown)
{
    estimateModel->setInputs(inputs);
    // Every field shows its value anew, whatever it committed to: the next edit is
    // measured from it, and a value past a field's bound commits to the bound.
    const auto spins = inputFields();
    for (std::size_t i = 0; i < spins.size(); ++i)
        spins[i]->setText(shownInteger(EstimateModel::inputOf(inputs, i)));
    // As a click on the method does: the weights and their labels follow it.
    panels.useCases->method->setItemIndex(inputs.method == estimate::Method::Adaptado ? 1 : 0);
    panels.useCases->applyMethod();
    refreshHelp(panels.useCases);
    editHistory->noteShown();
    estimateModel->setSheet(shown);
    // Its results are what it holds, and so is the effort they give.
    effortStatus->recompute();
}

bool MainWindow::mayClose()
{
    // Unsaved changes get the question that can save them instead of the plain one.
    return estimateDocument->hasUnsavedChanges() ? estimateDocument->maySetAside() : confirmClose(this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A refusal leaves the event ignored, and Qt then keeps the window open.
    event->setAccepted(mayClose());
}

bool MainWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The icon's four drawings are decoded when it goes to the display: after the
    // first frame rather than before it.
    if (event->type() == QEvent::Paint && !iconAsked) {
        iconAsked = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(programIcon()); });
    }
    return handled;
}

void MainWindow::askBeforeSessionEnds()
{
    // Logging out asks the same question; "No" refuses to let the session end.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        // No box may be shown when the session manager forbids interaction, so the question is
        // skipped and the session goes on ending.
        if (!manager.allowsInteraction())
            return;
        const bool mayEnd = mayClose();
        // Tells the session manager that the talk with the user is over, so it has to come after
        // the question and on both answers.
        manager.release();
        if (mayEnd)
            QCoreApplication::quit();
        else
            manager.cancel();
    });
}

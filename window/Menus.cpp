// The menu bar: what the window does besides its panels, all of it reachable from
// the keyboard. "Calcular" presses the panels' own buttons, so a menu entry does
// exactly what its button does.

#include "window/MainWindow.h"

#include "calibration/figures.h"
#include "panels/CountPanel.h"
#include "panels/FactorResultPanel.h"
#include "panels/PtucPanel.h"
#include "panels/UseCasesPanel.h"
#include "window/CalibrationDialog.h"
#include "window/DetailsEditing.h"
#include "window/EditHistory.h"
#include "window/EffortDialog.h"
#include "window/EstimateDocument.h"
#include "window/InventoryFiles.h"
#include "window/InventoryWindow.h"
#include "window/LanguageMenu.h"
#include "window/ReportMenu.h"

#include "widgets/Application.h"
#include "widgets/Help.h"
#include "widgets/MessageBox.h"
#include "widgets/SpeedButton.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace {

QAction *addEntry(QMenu *menu, const QString &text, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(text);
    action->setShortcut(shortcut);
    return action;
}

void showInformation(QWidget *parent, const QString &caption, const QString &text)
{
    MessageBox box(parent, caption, text, QStyle::SP_MessageBoxInformation);
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), MessageBox::mrOk));
    box.setEscapeResult(MessageBox::mrOk);
    box.run();
}

// An entry whose handler's failures reach the error box, as the buttons' do.
QAction *addGuardedEntry(QMenu *menu, const QString &text, const QKeySequence &shortcut, std::function<void()> handler)
{
    QAction *action = addEntry(menu, text, shortcut);
    QObject::connect(action, &QAction::triggered, menu, [handler = std::move(handler)] { guarded(handler); });
    return action;
}

// "Abrir recente" is filled as it opens: nothing is read from the settings while the window starts.
void fillRecentMenu(QMenu *menu, EstimateDocument *document)
{
    menu->clear();
    const QStringList files = EstimateDocument::recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &file = files[i];
        QString shown = QDir::toNativeSeparators(file);
        shown.replace(u'&', QStringLiteral("&&"));
        addGuardedEntry(menu, QStringLiteral("&%1 %2").arg(i + 1).arg(shown), {}, [document, file] {
            if (document->maySetAside())
                document->open(file);
        });
    }
    menu->addSeparator();
    QAction *clear = addGuardedEntry(menu, MainWindow::tr("&Limpar lista"), {}, EstimateDocument::clearRecentFiles);
    clear->setEnabled(!files.isEmpty());
}

} // namespace

void MainWindow::createMenus()
{
    menus.file = menuBar->addMenu(tr("&Arquivo"));
    menus.file->setObjectName(QStringLiteral("MenuArquivo"));
    EstimateDocument *document = estimateDocument;
    addGuardedEntry(menus.file, tr("&Novo"), QKeySequence(Qt::CTRL | Qt::Key_N), [document] {
        if (document->maySetAside())
            document->newEstimate();
    });
    addGuardedEntry(menus.file, tr("&Abrir..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                    [document] { document->openAsked(); });
    menus.recent = menus.file->addMenu(tr("Abrir &recente"));
    menus.recent->setObjectName(QStringLiteral("MenuRecentes"));
    connect(menus.recent, &QMenu::aboutToShow, this,
            [this] { guarded([this] { fillRecentMenu(menus.recent, estimateDocument); }); });
    addGuardedEntry(menus.file, tr("&Salvar"), QKeySequence(Qt::CTRL | Qt::Key_S), [document] { document->save(); });
    addGuardedEntry(menus.file, tr("Salvar &como..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                    [document] { document->saveAs(); });
    addGuardedEntry(menus.file, tr("&Propriedades..."), {}, [this] { editProperties(this, estimateModel); });
    menus.file->addSeparator();
    addGuardedEntry(menus.file, tr("Importar &lista..."), {}, [this] { importInventory(this, estimateModel); });
    addGuardedEntry(menus.file, tr("Exportar lis&ta..."), {}, [this] { exportInventory(this, estimateModel); });
    menus.file->addSeparator();
    const auto calculateEverything = [this] { calculateAll(); };
    addReportEntries(this, estimateModel, calculateEverything, menus.file);
    menus.edit = addEditMenu(this, estimateModel, calculateEverything, menuBar);
    // The list window is built the first time it is asked for, not at start.
    addGuardedEntry(menus.edit, tr("&Atores e casos de uso..."), QKeySequence(Qt::CTRL | Qt::Key_L),
                    [this] { InventoryWindow::open(this); });
    editHistory->addEntries(menus.edit);
    addReasonEntries(this, estimateModel, environmental, technical);
    menus.file->addSeparator();
    connect(addEntry(menus.file, tr("Sai&r"), QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered, this,
            &QWidget::close);

    menus.calculate = menuBar->addMenu(tr("&Calcular"));
    menus.calculate->setObjectName(QStringLiteral("MenuCalcular"));
    const struct {
        const char *text;
        SpeedButton *button;
        QKeySequence shortcut;
    } panels[] = {
        {QT_TRANSLATE_NOOP("MainWindow", "&Atores"), actors->calculateButton, QKeySequence(Qt::CTRL | Qt::Key_1)},
        {QT_TRANSLATE_NOOP("MainWindow", "&Casos de uso"), useCases->calculateButton,
         QKeySequence(Qt::CTRL | Qt::Key_2)},
        {QT_TRANSLATE_NOOP("MainWindow", "Fator &ambiental (FCA)"), fca->calculateButton,
         QKeySequence(Qt::CTRL | Qt::Key_3)},
        {QT_TRANSLATE_NOOP("MainWindow", "Fator &técnico (FCT)"), fct->calculateButton,
         QKeySequence(Qt::CTRL | Qt::Key_4)},
        {QT_TRANSLATE_NOOP("MainWindow", "&PTUC e esforço"), ptuc->calculateButton, QKeySequence(Qt::CTRL | Qt::Key_5)},
    };
    for (const auto &panel : panels)
        connect(addEntry(menus.calculate, tr(panel.text), panel.shortcut), &QAction::triggered, panel.button,
                &QAbstractButton::click);
    menus.calculate->addSeparator();
    connect(addEntry(menus.calculate, tr("Calcular &tudo"), QKeySequence(Qt::Key_F9)), &QAction::triggered, this,
            &MainWindow::calculateAll);
    menus.calculate->addSeparator();
    QAction *effortPlan = addGuardedEntry(menus.calculate, tr("&Esforço e custo..."), {},
                                          [this] { editEffortPlan(this, estimateModel); });
    // Built the first time it is asked for, not at start.
    QAction *calibrate = addGuardedEntry(menus.calculate, tr("Ca&librar com projetos concluídos..."), {},
                                         [this] { CalibrationDialog::open(this, estimateModel); });
    // Where the effort is shown, the same two entries on the panel's own menu.
    ptuc->addActions({effortPlan, calibrate});
    ptuc->setContextMenuPolicy(Qt::ActionsContextMenu);

    // F10 reaches the menu bar from the keyboard, as on other desktops.
    auto *toMenuBar = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(toMenuBar, &QShortcut::activated, this, [this] {
        menuBar->setFocus(Qt::ShortcutFocusReason);
        menuBar->setActiveAction(menus.file->menuAction());
    });

    menus.help = menuBar->addMenu(tr("Aj&uda"));
    menus.help->setObjectName(QStringLiteral("MenuAjuda"));
    connect(addEntry(menus.help, tr("&Como estimar")), &QAction::triggered, this, [this] {
        showInformation(
            this, tr("Como estimar"),
            tr("1. Atores: conte os atores do sistema por complexidade e pressione \"Calcular\" no painel.\n"
               "2. Casos de uso: conte os casos de uso por complexidade, escolha o método (Karner ou "
               "Adaptado) e pressione \"Calcular\". O painel PTNA soma os dois pesos. %1\n"
               "3. Fatores ambientais: dê de 0 a 5 a cada fator e pressione \"Calcular\" no painel FCA.\n"
               "4. Fatores técnicos: dê de 0 a 5 a cada fator e pressione \"Calcular\" no painel FCT.\n"
               "5. Pressione \"Calcular\" no painel PTUC: aparecem os pontos de caso de uso e o esforço "
               "em horas.\n\n"
               "Um resultado só muda quando o \"Calcular\" do seu painel é pressionado. "
               "\"Calcular tudo\" (F9) pressiona todos, nesta ordem. F1 mostra a ajuda do campo com o foco.")
                .arg(QString::fromStdString(estimate::methodsCompared())));
    });
    connect(addEntry(menus.help, tr("Calibração e &acerto")), &QAction::triggered, this, [this] {
        showInformation(this, tr("Calibração e acerto"), QString::fromStdString(calibration::howCalibrationWorks()));
    });
    // The help of the field with the focus, which tooltips give the mouse only.
    connect(addEntry(menus.help, tr("Ajuda do &campo"), QKeySequence(Qt::Key_F1)), &QAction::triggered, this, [] {
        if (!showHelpPopup(QApplication::focusWidget()))
            QApplication::beep();
    });
    addLanguageMenu(menus.help, this);
    connect(addEntry(menus.help, tr("&Sobre")), &QAction::triggered, this, [this] {
        showInformation(this, tr("Sobre"),
                        tr("Use Case Point %1\n"
                           "Estimativa de tamanho e esforço de software por pontos de caso de uso.\n\n"
                           "Desenvolvido por:\nAluno: Tervolin\nDisciplina MQ-417\n2o. Semestre - 2005\n\n"
                           "Licença: ainda não definida pelos autores.")
                            .arg(QStringLiteral(USECASEPOINT_VERSION)));
    });
}

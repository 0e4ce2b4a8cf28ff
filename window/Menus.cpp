// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Menus.h"

#include "calibration/figures.h"
#include "panels/CountPanel.h"
#include "panels/FactorResultPanel.h"
#include "panels/PtucPanel.h"
#include "panels/UseCasesPanel.h"
#include "window/CalibrationDialog.h"
#include "window/ComparisonDialog.h"
#include "window/DefaultMethodMenu.h"
#include "window/DetailsEditing.h"
#include "window/EditHistory.h"
#include "window/EffortDialog.h"
#include "window/EstimateDocument.h"
#include "window/InventoryFiles.h"
#include "window/InventoryWindow.h"
#include "window/LanguageMenu.h"
#include "window/RangeDialog.h"
#include "window/ReportMenu.h"
#include "window/ScenariosWindow.h"
#include "window/SensitivityDialog.h"
#include "window/ThreePointDialog.h"

#include "widgets/Application.h"
#include "widgets/Help.h"
#include "widgets/MessageBox.h"
#include "widgets/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

// Makes one menu entry from its description and returns the action, which the menu owns, so that a
// caller can disable it or show it in a second place. Fields the caller leaves out stay empty: no
// shortcut, no object name.
QAction *addEntry(QMenu *menu, const MenuEntry &entry, std::function<void()> slot)
{
    QAction *action = menu->addAction(entry.text);
    action->setShortcut(entry.shortcut);
    if (!entry.objectName.isEmpty())
        action->setObjectName(entry.objectName);
    // The slot runs inside guarded(), so a failure in it is handled as in the window's other
    // handlers and does not escape into Qt's event loop. The action is also the connection's
    // context, so the stored slot goes away with it.
    QObject::connect(action, &QAction::triggered, action, [slot = std::move(slot)] { guarded(slot); });
    return action;
}

namespace {

// Shows a text with a single OK button, which is both the default and the result of Escape. With
// one possible answer, the value of run() is not looked at.
void showInformation(QWidget *parent, const QString &caption, const QString &text)
{
    MessageBox box(parent, caption, text, QStyle::SP_MessageBoxInformation);
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), MessageBox::Ok));
    box.setEscapeResult(MessageBox::Ok);
    box.run();
}

// "Abrir recente" is filled as it opens: nothing is read from the settings while the window starts.
void fillRecentMenu(QMenu *menu, EstimateDocument *document)
{
    // Runs at each opening, so the entries of the last one go first or the list would repeat
    // itself. The menu owns these actions, and clearing deletes them along with their slots.
    menu->clear();
    const QStringList files = EstimateDocument::recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &file = files[i];
        QString shown = QDir::toNativeSeparators(file);
        // A single & in a menu text marks the mnemonic and is not drawn. Doubled, it shows as
        // itself: a file called R&D is written R&&D here and reads R&D in the menu.
        shown.replace(u'&', QStringLiteral("&&"));
        // The first file gets "&1" and its path, so the digit is its mnemonic. The slot keeps its
        // own copy of the path, since the list it comes from ends with this function, and opens it
        // only if the current estimate may be set aside.
        addEntry(menu, {.text = QStringLiteral("&%1 %2").arg(i + 1).arg(shown)}, [document, file] {
            if (document->maySetAside())
                document->open(file);
        });
    }
    menu->addSeparator();
    // Added for an empty list too, but disabled then, so that the menu still has something to
    // show.
    QAction *clear = addEntry(menu, {.text = Menus::tr("&Limpar lista")}, EstimateDocument::clearRecentFiles);
    clear->setEnabled(!files.isEmpty());
}

// The steps follow the order in which "Calcular tudo" presses the buttons, and that of Ctrl+1 to
// Ctrl+5; a change to one has to reach the others. The comparison of the methods comes from the
// estimate core and takes the place of %1, which a translation must keep.
QString howToEstimate()
{
    return Menus::tr("1. Atores: conte os atores do sistema por complexidade e pressione \"Calcular\" no painel.\n"
                     "2. Casos de uso: conte os casos de uso por complexidade, escolha o método (Karner ou "
                     "Adaptado) e pressione \"Calcular\". O painel PTNA soma os dois pesos. %1\n"
                     "3. Fatores ambientais: dê de 0 a 5 a cada fator e pressione \"Calcular\" no painel FCA.\n"
                     "4. Fatores técnicos: dê de 0 a 5 a cada fator e pressione \"Calcular\" no painel FCT.\n"
                     "5. Pressione \"Calcular\" no painel PTUC: aparecem os pontos de caso de uso e o esforço "
                     "em horas.\n\n"
                     "Um resultado só muda quando o \"Calcular\" do seu painel é pressionado. "
                     "\"Calcular tudo\" (F9) pressiona todos, nesta ordem. F1 mostra a ajuda do campo com o foco.")
        .arg(QString::fromStdString(estimate::methodsCompared()));
}

// The version macro has to expand to a string literal, because QStringLiteral accepts nothing
// else.
QString about()
{
    return Menus::tr("Use Case Point %1\n"
                     "Estimativa de tamanho e esforço de software por pontos de caso de uso.\n\n"
                     "Desenvolvido por:\nAluno: Tervolin\nDisciplina MQ-417\n2o. Semestre - 2005\n\n"
                     "Licença: GNU GPL, versão 3 ou posterior (GPL-3.0-or-later). Este programa é "
                     "software livre e vem sem nenhuma garantia.")
        .arg(QStringLiteral(USECASEPOINT_VERSION));
}

} // namespace

// Fills the bar from left to right and returns pointers to the menus, which the bar owns. The
// window, model, document, history and panels must exist by now, since their pointers are copied
// into the slots or used at once.
Menus Menus::build(QMenuBar *bar, const MenuTargets &targets)
{
    Menus menus;
    QWidget *window = targets.window;
    EstimateModel *model = targets.model;
    EstimateDocument *document = targets.document;
    // The slots outlive this call while the targets may be a temporary, as they are in MainWindow.
    // So they capture copies of these locals and never a reference to the targets.
    const std::function<void()> calculateAll = targets.calculateAll;

    menus.file = bar->addMenu(tr("&Arquivo"));
    menus.file->setObjectName(QStringLiteral("MenuArquivo"));
    addEntry(menus.file, {.text = tr("&Novo"), .shortcut = QKeySequence(Qt::CTRL | Qt::Key_N)}, [document] {
        if (document->maySetAside())
            document->newEstimate();
    });
    addEntry(menus.file, {.text = tr("&Abrir..."), .shortcut = QKeySequence(Qt::CTRL | Qt::Key_O)},
             [document] { document->openAsked(); });
    // A plain local beside the member, for the lambda below to capture: menus itself is a local
    // that is gone when the slot runs.
    QMenu *recent = menus.recent = menus.file->addMenu(tr("Abrir &recente"));
    menus.recent->setObjectName(QStringLiteral("MenuRecentes"));
    QObject::connect(recent, &QMenu::aboutToShow, window,
                     [recent, document] { guarded([recent, document] { fillRecentMenu(recent, document); }); });
    addEntry(menus.file, {.text = tr("&Salvar"), .shortcut = QKeySequence(Qt::CTRL | Qt::Key_S)},
             [document] { document->save(); });
    addEntry(menus.file, {.text = tr("Salvar &como..."), .shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
             [document] { document->saveAs(); });
    addEntry(menus.file, {.text = tr("&Propriedades...")}, [window, model] { editProperties(window, model); });
    menus.file->addSeparator();
    addEntry(menus.file, {.text = tr("Importar &lista...")}, [window, model] { importInventory(window, model); });
    addEntry(menus.file, {.text = tr("Exportar lis&ta...")}, [window, model] { exportInventory(window, model); });
    // Built the first time a file is compared.
    addEntry(menus.file, {.text = tr("Co&mparar com...")},
             [window, model] { ComparisonDialog::compareWith(window, model); });
    menus.file->addSeparator();
    // The report entries take calculateAll along with the model, so that the question a report
    // asks can bring the results up to date before it goes on.
    addEntry(menus.file, {.text = tr("&Visualizar impressão...")},
             [window, model, calculateAll] { previewReport(window, model, calculateAll); });
    addEntry(menus.file, {.text = tr("&Imprimir..."), .shortcut = QKeySequence(Qt::CTRL | Qt::Key_P)},
             [window, model, calculateAll] { printReport(window, model, calculateAll); });
    addEntry(menus.file, {.text = tr("&Exportar PDF...")},
             [window, model, calculateAll] { exportReportPdf(window, model, calculateAll); });

    menus.edit = bar->addMenu(tr("&Editar"));
    menus.edit->setObjectName(QStringLiteral("MenuEditar"));
    addEntry(menus.edit, {.text = tr("&Copiar resumo"), .shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
             [window, model, calculateAll] { copySummary(window, model, calculateAll); });
    // The list window is built the first time it is asked for, not at start.
    addEntry(menus.edit, {.text = tr("&Atores e casos de uso..."), .shortcut = QKeySequence(Qt::CTRL | Qt::Key_L)},
             [window, model] { InventoryWindow::open(window, model); });
    // The history puts its own entries into this menu, so they come after the two above.
    targets.history->addEntries(menus.edit);
    addReasonEntries(window, model, targets.panels.environmental, targets.panels.technical);
    // Back to the file menu: entries stand in the order they are added to their own menu, so this
    // one is still its last. It calls close(), so the window's closeEvent asks about unsaved
    // changes as the close button does.
    menus.file->addSeparator();
    addEntry(menus.file, {.text = tr("Sai&r"), .shortcut = QKeySequence(Qt::CTRL | Qt::Key_Q)},
             [window] { window->close(); });

    menus.calculate = bar->addMenu(tr("&Calcular"));
    menus.calculate->setObjectName(QStringLiteral("MenuCalcular"));
    // QT_TRANSLATE_NOOP only marks each text for translation; tr() looks it up in the loop below.
    // Its context must stay "Menus", the one tr() searches here, or the entry would appear
    // untranslated.
    const struct {
        const char *text;
        SpeedButton *button;
        QKeySequence shortcut;
    } panels[] = {
        {QT_TRANSLATE_NOOP("Menus", "&Atores"), targets.panels.actors->calculateButton,
         QKeySequence(Qt::CTRL | Qt::Key_1)},
        {QT_TRANSLATE_NOOP("Menus", "&Casos de uso"), targets.panels.useCases->calculateButton,
         QKeySequence(Qt::CTRL | Qt::Key_2)},
        {QT_TRANSLATE_NOOP("Menus", "Fator &ambiental (FCA)"), targets.panels.fca->calculateButton,
         QKeySequence(Qt::CTRL | Qt::Key_3)},
        {QT_TRANSLATE_NOOP("Menus", "Fator &técnico (FCT)"), targets.panels.fct->calculateButton,
         QKeySequence(Qt::CTRL | Qt::Key_4)},
        {QT_TRANSLATE_NOOP("Menus", "&PTUC e esforço"), targets.panels.ptuc->calculateButton,
         QKeySequence(Qt::CTRL | Qt::Key_5)},
    };
    // Each entry clicks the panel's own button instead of calling the model, so the menu and the
    // panel take one path through MainWindow's handlers. The button pointer is copied because the
    // table ends with this function.
    for (const auto &panel : panels)
        addEntry(menus.calculate, {.text = tr(panel.text), .shortcut = panel.shortcut},
                 [button = panel.button] { button->click(); });
    menus.calculate->addSeparator();
    // Clicks the five buttons in order, actors first and PTUC last, since a later step reads the
    // texts the earlier ones wrote.
    addEntry(menus.calculate, {.text = tr("Calcular &tudo"), .shortcut = QKeySequence(Qt::Key_F9)}, calculateAll);
    menus.calculate->addSeparator();
    // The scenarios, built the first time they are asked for, not at start.
    addEntry(menus.calculate, {.text = tr("Ce&nários..."), .objectName = QStringLiteral("MenuCenarios")},
             [window, model] { ScenariosWindow::open(window, model); });
    // Built the first time it is asked for.
    addEntry(menus.calculate, {.text = tr("&O que mais move o esforço...")},
             [window, model, calculateAll] { SensitivityDialog::open(window, model, calculateAll); });
    // This action and the three that follow are kept because the PTUC panel shows them as well.
    // Both places share the same objects, so a change to an action appears in both.
    QAction *effortPlan = addEntry(menus.calculate, {.text = tr("&Esforço e custo...")},
                                   [window, model] { editEffortPlan(window, model); });
    // Built the first time it is asked for, not at start.
    QAction *calibrate = addEntry(menus.calculate, {.text = tr("Ca&librar com projetos concluídos...")},
                                  [window, model] { CalibrationDialog::open(window, model); });
    QAction *effortRange = addEntry(menus.calculate, {.text = tr("&Faixa de esforço...")},
                                    [window, model] { RangeDialog::open(window, model); });
    QAction *threePoint = addEntry(menus.calculate, {.text = tr("E&ntradas de três pontos...")},
                                   [window, model] { ThreePointDialog::open(window, model); });
    // Where the effort is shown, the same entries on the panel's own menu.
    targets.panels.ptuc->addActions({effortPlan, calibrate, effortRange, threePoint});
    // With this policy the panel shows its own actions as its context menu; under the default one,
    // adding them would bring up nothing on a right click.
    targets.panels.ptuc->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Beside the calculations whose weights it decides, after the entries as they stood.
    menus.calculate->addSeparator();
    addDefaultMethodMenu(menus.calculate);

    // F10 reaches the menu bar from the keyboard, as on other desktops.
    auto *toMenuBar = new QShortcut(QKeySequence(Qt::Key_F10), window);
    // Focus goes to the bar first, and then "Arquivo" becomes the active entry, from which the
    // arrow keys move on. The shortcut belongs to the window, and the file menu is captured by
    // itself because menus is a local.
    QObject::connect(toMenuBar, &QShortcut::activated, window, [bar, file = menus.file] {
        bar->setFocus(Qt::ShortcutFocusReason);
        bar->setActiveAction(file->menuAction());
    });

    menus.help = bar->addMenu(tr("Aj&uda"));
    menus.help->setObjectName(QStringLiteral("MenuAjuda"));
    // The text is put together when the entry is picked, not while the window starts.
    addEntry(menus.help, {.text = tr("&Como estimar")},
             [window] { showInformation(window, tr("Como estimar"), howToEstimate()); });
    addEntry(menus.help, {.text = tr("Calibração e &acerto")}, [window] {
        showInformation(window, tr("Calibração e acerto"), QString::fromStdString(calibration::howCalibrationWorks()));
    });
    // The help of the field with the focus, which tooltips give the mouse only.
    addEntry(menus.help, {.text = tr("Ajuda do &campo"), .shortcut = QKeySequence(Qt::Key_F1)}, [] {
        // A beep tells the user that no help was shown for the widget with the focus, so that F1
        // does not seem dead.
        if (!showHelpPopup(QApplication::focusWidget()))
            QApplication::beep();
    });
    addLanguageMenu(menus.help, window);
    addEntry(menus.help, {.text = tr("&Sobre")}, [window] { showInformation(window, tr("Sobre"), about()); });
    return menus;
}

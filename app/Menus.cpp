// The menu bar: what the window does besides its panels, all of it reachable from
// the keyboard. "Calcular" presses the panels' own buttons, so a menu entry does
// exactly what its button does.

#include "UnitPrincipal.h"

#include "Application.h"
#include "Controls.h"
#include "MessageBox.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace {

// Builds the Arquivo, Calcular and Ajuda menus and wires each entry to existing behaviour. The
// file entries come from criarMenuArquivo and criarMenuRelatorio, which criarMenus calls in the
// order the entries are to appear. The calculating entries hold no logic: their triggered signal
// clicks a panel's button, so its handling stays in one place. The Ajuda entries open a message
// box through showInformation.
QAction *addEntry(QMenu *menu, const QString &text, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(text);
    action->setShortcut(shortcut);
    return action;
}

// The only button is the default one, and Escape gives the same result, so Enter and Escape both
// close the box.
void showInformation(QWidget *parent, const QString &caption, const QString &text)
{
    TMessageBox box(parent, caption, text, QStyle::SP_MessageBoxInformation);
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), TMessageBox::mrOk));
    box.setEscapeResult(TMessageBox::mrOk);
    box.run();
}

} // namespace

// The menu bar and the panels' buttons must exist already: the button pointers are read and
// connected here, once.
void TFormPrincipal::criarMenus()
{
    // Set before criarMenuArquivo runs, since that method adds its entries to this member.
    MenuArquivo = MenuBar->addMenu(QStringLiteral("&Arquivo"));
    MenuArquivo->setObjectName(QStringLiteral("MenuArquivo"));
    criarMenuArquivo();
    MenuArquivo->addSeparator();
    criarMenuRelatorio();
    MenuArquivo->addSeparator();
    // Goes through QWidget::close, so the entry raises the same close event as the window's own
    // close button.
    connect(addEntry(MenuArquivo, QStringLiteral("Sai&r"), QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered,
            this, &QWidget::close);

    MenuCalcular = MenuBar->addMenu(QStringLiteral("&Calcular"));
    MenuCalcular->setObjectName(QStringLiteral("MenuCalcular"));
    // The shortcut digits follow the order of the steps, not the button names: Ctrl+5 belongs to
    // SpeedButton6. The table may be local because connect keeps the button pointer, not the row.
    const struct {
        const char *text;
        TSpeedButton *button;
        QKeySequence shortcut;
    } panels[] = {
        {"&Atores", SpeedButton1, QKeySequence(Qt::CTRL | Qt::Key_1)},
        {"&Casos de uso", SpeedButton2, QKeySequence(Qt::CTRL | Qt::Key_2)},
        {"Fator &ambiental (FCA)", SpeedButton3, QKeySequence(Qt::CTRL | Qt::Key_3)},
        {"Fator &técnico (FCT)", SpeedButton4, QKeySequence(Qt::CTRL | Qt::Key_4)},
        {"&PTUC e esforço", SpeedButton6, QKeySequence(Qt::CTRL | Qt::Key_5)},
    };
    // The texts are narrow literals with accents, so they are decoded as UTF-8. A click on a
    // disabled button does nothing, and the same then holds for its menu entry.
    for (const auto &panel : panels)
        connect(addEntry(MenuCalcular, QString::fromUtf8(panel.text), panel.shortcut), &QAction::triggered,
                panel.button, &QAbstractButton::click);
    MenuCalcular->addSeparator();
    connect(addEntry(MenuCalcular, QStringLiteral("Calcular &tudo"), QKeySequence(Qt::Key_F9)), &QAction::triggered,
            this, [this] {
                // Presses the buttons in the order the help text promises, with points and effort
                // last, after the panels for actors, use cases and factors.
                for (TSpeedButton *button : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6})
                    button->click();
            });

    // F10 reaches the menu bar from the keyboard, as on other desktops.
    auto *toMenuBar = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // Focus alone would not select a menu; making Arquivo the active action lets the arrow keys
    // carry on from there.
    connect(toMenuBar, &QShortcut::activated, this, [this] {
        MenuBar->setFocus(Qt::ShortcutFocusReason);
        MenuBar->setActiveAction(MenuArquivo->menuAction());
    });

    MenuAjuda = MenuBar->addMenu(QStringLiteral("Aj&uda"));
    MenuAjuda->setObjectName(QStringLiteral("MenuAjuda"));
    // This text states the order of the steps and the F9 key, so it has to change together with
    // the table and "Calcular tudo" above.
    connect(addEntry(MenuAjuda, QStringLiteral("&Como estimar")), &QAction::triggered, this, [this] {
        showInformation(
            this, QStringLiteral("Como estimar"),
            QStringLiteral(
                "1. Atores: conte os atores do sistema por complexidade e pressione \"Calcular\" no painel.\n"
                "2. Casos de uso: conte os casos de uso por complexidade, escolha o método (Karner ou "
                "Adaptado) e pressione \"Calcular\". O painel PTNA soma os dois pesos.\n"
                "3. Fatores ambientais: dê de 0 a 5 a cada fator e pressione \"Calcular\" no painel FCA.\n"
                "4. Fatores técnicos: dê de 0 a 5 a cada fator e pressione \"Calcular\" no painel FCT.\n"
                "5. Pressione \"Calcular\" no painel PTUC: aparecem os pontos de caso de uso e o esforço "
                "em horas.\n\n"
                "Um resultado só muda quando o \"Calcular\" do seu painel é pressionado. "
                "\"Calcular tudo\" (F9) pressiona todos, nesta ordem."));
    });
    connect(addEntry(MenuAjuda, QStringLiteral("&Sobre")), &QAction::triggered, this, [this] {
        // USECASEPOINT_VERSION has to be defined as a quoted string, because QStringLiteral
        // accepts only a literal.
        showInformation(this, QStringLiteral("Sobre"),
                        QStringLiteral("Use Case Point %1\n"
                                       "Estimativa de tamanho e esforço de software por pontos de caso de uso.\n\n"
                                       "Desenvolvido por:\nAluno: Tervolin\nDisciplina MQ-417\n2o. Semestre - 2005\n\n"
                                       "Licença: ainda não definida pelos autores.")
                            .arg(QStringLiteral(USECASEPOINT_VERSION)));
    });
}

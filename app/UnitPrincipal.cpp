#include "UnitPrincipal.h"

#include "Application.h"
#include "Controls.h"
#include "Glyph.h"
#include "MessageBox.h"
#include "PanelKit.h"

#include <QCloseEvent>
#include <QIcon>
#include <QSessionManager>

TFormPrincipal::TFormPrincipal(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral("Use Case Point - Pós Graduação - OBX - MQ - 417"));
    setWindowIcon(programIcon());
    setFixedSize(975, 677);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Group boxes of the classic kind: an etched frame with the caption set into
    // its top line, so the panels' contents sit where their positions say.
    setStyleSheet(QStringLiteral("QGroupBox { border: 2px groove palette(midlight); margin-top: 6px; }"
                                 "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));

    // Built in keyboard order: the panels GroupBox1 to GroupBox9, then the banner.
    criarAtores();
    criarCasosDeUso();
    criarPTNA();
    criarAmbiental();
    criarTecnico();
    criarPTUC();
    criarIlustracoes();

    SpeedButton5 = speedButton(this, this, "SpeedButton5", QStringLiteral("Fechar"),
                               QStringLiteral(":/glyphs/fechar.bmp"), {848, 649}, &TFormPrincipal::SpeedButton5Click,
                               QStringLiteral("Fecha a calculadora, depois de perguntar."));
    refreshHelp(this);

    SpinEdit1->setFocus();
    askBeforeSessionEnds();
}

TFormPrincipal::~TFormPrincipal() = default;

void TFormPrincipal::SpeedButton5Click(QObject *)
{
    close();
}

void TFormPrincipal::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = ConfirmClose(this);
}

void TFormPrincipal::closeEvent(QCloseEvent *event)
{
    bool CanClose = true;
    FormCloseQuery(this, CanClose);
    event->setAccepted(CanClose);
}

void TFormPrincipal::askBeforeSessionEnds()
{
    // Logging out asks the same question; "No" refuses to let the session end.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!manager.allowsInteraction())
            return;
        bool CanClose = true;
        FormCloseQuery(this, CanClose);
        manager.release();
        if (CanClose)
            QCoreApplication::quit();
        else
            manager.cancel();
    });
}

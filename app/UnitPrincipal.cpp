#include "UnitPrincipal.h"

#include "Application.h"
#include "Controls.h"
#include "Glyph.h"
#include "MessageBox.h"
#include "PanelKit.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QSessionManager>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

// The window's result fields, in the order of the estimate's fields.
class TFormPrincipal::WindowFields final : public estimate::Fields
{
public:
    explicit WindowFields(TFormPrincipal *form)
        : form(form)
    { }
    std::string text(estimate::Field field) const override { return form->resultField(field)->text().toStdString(); }
    void setText(estimate::Field field, const std::string &text) override
    {
        form->resultField(field)->setText(QString::fromStdString(text));
    }

private:
    TFormPrincipal *form;
};

namespace {

using F = TFormPrincipal;
constexpr std::array<TEdit * F::*, estimate::fieldCount> resultMembers {
    &F::Edit1,  &F::Edit2,  &F::Edit3,  &F::Edit4,  &F::Edit5,  &F::Edit6,  &F::Edit7,  &F::Edit8,
    &F::Edit9,  &F::Edit10, &F::Edit11, &F::Edit12, &F::Edit13, &F::Edit14, &F::Edit15, &F::Edit16,
    &F::Edit17, &F::Edit18, &F::Edit19, &F::Edit20, &F::Edit21, &F::Edit22, &F::Edit23, &F::Edit24,
    &F::Edit25, &F::Edit26, &F::Edit27, &F::Edit28, &F::Edit29, &F::Edit30, &F::Edit31, &F::Edit32,
    &F::Edit33, &F::Edit34, &F::Edit35, &F::Edit36, &F::Edit37, &F::Edit38,
};

// The value a spin field would commit to, leaving its text as it is.
std::int32_t committedValue(const TSpinEdit *spin)
{
    return std::clamp(spin->textValue(), spin->MinValue(), spin->MaxValue());
}

} // namespace

TFormPrincipal::TFormPrincipal(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    showEstimateName();
    setWindowIcon(programIcon());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Group boxes of the classic kind: an etched frame with the caption set into
    // its top line, so the panels' contents sit where their positions say.
    setStyleSheet(QStringLiteral("QGroupBox { border: 2px groove palette(midlight); margin-top: 6px; }"
                                 "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));

    // The menu bar on top, and under it the client area the panels are laid out in.
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFixedSize(975, 677);
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->setMenuBar(MenuBar);
    frame->addWidget(ClientArea);
    frame->setSizeConstraint(QLayout::SetFixedSize);
    fields = std::make_unique<WindowFields>(this);

    // Built in keyboard order: the panels GroupBox1 to GroupBox9, then the banner.
    criarAtores();
    criarCasosDeUso();
    criarPTNA();
    criarAmbiental();
    criarTecnico();
    criarPTUC();
    criarIlustracoes();

    SpeedButton5 = speedButton(this, ClientArea, "SpeedButton5", QStringLiteral("Fechar"),
                               QStringLiteral(":/glyphs/fechar.bmp"), {848, 649}, &TFormPrincipal::SpeedButton5Click,
                               QStringLiteral("Fecha a calculadora, depois de perguntar."));
    criarMenus();
    watchForStaleResults();
    refreshHelp(this);

    // Settles the fixed size now, so that the window is centred by its real size.
    layout()->activate();
    SpinEdit1->setFocus();
    askBeforeSessionEnds();
}

TFormPrincipal::~TFormPrincipal() = default;

estimate::Fields &TFormPrincipal::resultFields()
{
    return *fields;
}

TEdit *TFormPrincipal::resultField(estimate::Field field) const
{
    return this->*resultMembers[std::size_t(estimate::numberOf(field) - 1)];
}

estimate::Inputs TFormPrincipal::currentInputs() const
{
    estimate::Inputs inputs;
    inputs.method = RadioGroup1->ItemIndex() == 1 ? estimate::Method::Adaptado : estimate::Method::Karner;
    const auto read = [](auto &values, std::initializer_list<const TSpinEdit *> spins) {
        std::size_t i = 0;
        for (const TSpinEdit *spin : spins)
            values[i++] = committedValue(spin);
    };
    read(inputs.actors, {SpinEdit1, SpinEdit2, SpinEdit3});
    read(inputs.useCases, {SpinEdit4, SpinEdit5, SpinEdit6});
    read(inputs.environmental,
         {SpinEdit7, SpinEdit8, SpinEdit9, SpinEdit10, SpinEdit11, SpinEdit12, SpinEdit13, SpinEdit14});
    read(inputs.technical,
         {SpinEdit15, SpinEdit16, SpinEdit17, SpinEdit18, SpinEdit19, SpinEdit20, SpinEdit21, SpinEdit22, SpinEdit23,
          SpinEdit24, SpinEdit25, SpinEdit26, SpinEdit27});
    return inputs;
}

void TFormPrincipal::SpeedButton5Click(QObject *)
{
    close();
}

void TFormPrincipal::FormCloseQuery(QObject *, bool &CanClose)
{
    // Unsaved changes get the question that can save them instead of the plain one.
    CanClose = hasUnsavedChanges() ? maySetEstimateAside() : ConfirmClose(this);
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

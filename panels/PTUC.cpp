// Use case points panel: PTUC = PTNA x FCA x FCT, from the texts those panels
// show, and the effort in hours, PTUC x 20.

#include "PanelKit.h"
#include "SysUtils.h"

namespace {

// The effort a use case point takes, in hours.
constexpr int horasPorPonto = 20;

} // namespace

void TFormPrincipal::criarPTUC()
{
    GroupBox8 = groupBox(this, "GroupBox8", QStringLiteral("PTUC"), {816, 497, 153, 137});
    buildResultRows(this, GroupBox8,
                    {
                        {"PTUC",
                         {16, 24},
                         &TFormPrincipal::Edit37,
                         "Edit37",
                         {16, 40, 121, 21},
                         "",
                         [] { return QStringLiteral("PTUC = PTNA × FCA × FCT"); }},
                        {"Esforço (h)",
                         {16, 64},
                         &TFormPrincipal::Edit38,
                         "Edit38",
                         {16, 80, 121, 21},
                         "",
                         [] { return QStringLiteral("Esforço (h) = PTUC × ") + QString::number(horasPorPonto); }},
                    });
    SpeedButton6 = calcularButton(
        this, GroupBox8, "SpeedButton6", {32, 104}, &TFormPrincipal::SpeedButton6Click, QStringLiteral("PTUC"),
        QStringLiteral("Calcula o PTUC e o esforço em horas a partir do PTNA, do FCA e do FCT mostrados."));
}

void TFormPrincipal::Calcular_PTUC()
{
    // An uncomputed factor is an empty text: reading it fails before anything is written.
    long double product = StrToFloat(Edit11->text());
    product *= StrToFloat(Edit34->text());
    product *= StrToFloat(Edit36->text());
    Edit37->setText(FloatToStr(product));
    Edit38->setText(FloatToStr(StrToFloat(Edit37->text()) * horasPorPonto));
}

void TFormPrincipal::SpeedButton6Click(QObject *)
{
    Calcular_PTUC();
}

// Actor panel: three counts of actors by complexity, weighted 1, 2 and 3, into TPNAA.

#include "PanelKit.h"
#include "SysUtils.h"

#include "numbers/numbers.h"

void TFormPrincipal::criarAtores()
{
    GroupBox1 = groupBox(this, "GroupBox1", QStringLiteral("Quantifique os atores de acordo com sua complexidade:"),
                         {8, 1, 313, 137});
    placeHeadings(GroupBox1, {{"Quantidade de Atores", {15, 18}}, {"Peso", {130, 18}}, {"Resultado", {218, 18}}});
    // One row a line, to read against the layout.
    // clang-format off
    const HelpText tpnaaHelp = buildCountRows(this, GroupBox1, 1000, "Atores", {},
                   {
                       {&TFormPrincipal::SpinEdit1, "SpinEdit1", {16, 38, 101, 22}, "1          =", {138, 42},
                        &TFormPrincipal::Edit1, "Edit1", {194, 38, 102, 21},
                        "Atores simples: outro sistema, que se comunica por uma interface de programação (API)."},
                       {&TFormPrincipal::SpinEdit2, "SpinEdit2", {16, 59, 101, 22}, "2          =", {138, 63},
                        &TFormPrincipal::Edit2, "Edit2", {194, 59, 102, 21},
                        "Atores médios: outro sistema, por um protocolo (como TCP/IP), ou uma pessoa em um "
                        "terminal de texto."},
                       {&TFormPrincipal::SpinEdit3, "SpinEdit3", {16, 80, 101, 22}, "3          =", {138, 84},
                        &TFormPrincipal::Edit3, "Edit3", {194, 80, 102, 21},
                        "Atores complexos: uma pessoa que usa uma interface gráfica."},
                   }, "TPNAA");
    // clang-format on
    SpeedButton1 = calcularButton(this, GroupBox1, "SpeedButton1", {32, 109}, &TFormPrincipal::SpeedButton1Click,
                                  QStringLiteral("TPNAA"),
                                  QStringLiteral("Calcula o resultado de cada linha, o TPNAA e o PTNA."));
    buildResultRows(this, GroupBox1,
                    {{"TPNAA =", {145, 112}, &TFormPrincipal::Edit4, "Edit4", {194, 108, 102, 21}, "", tpnaaHelp}});
}

void TFormPrincipal::Calcular_TPNAA()
{
    Edit1->setText(IntToStr(SpinEdit1->Value()));
    Edit2->setText(IntToStr(numbers::wrapMul(SpinEdit2->Value(), 2)));
    Edit3->setText(IntToStr(numbers::wrapMul(SpinEdit3->Value(), 3)));
    std::int32_t total = StrToInt(Edit1->text());
    total = numbers::wrapAdd(total, StrToInt(Edit2->text()));
    total = numbers::wrapAdd(total, StrToInt(Edit3->text()));
    Edit4->setText(IntToStr(total));
    Edit9->setText(Edit4->text());
    Calcular_PTNA();
}

void TFormPrincipal::SpeedButton1Click(QObject *)
{
    Calcular_TPNAA();
}

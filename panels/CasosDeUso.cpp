// Use case panel: three counts of use cases by complexity, weighted by the
// chosen method, into TPNAUC.

#include "Application.h"
#include "PanelKit.h"
#include "SysUtils.h"

#include "numbers/numbers.h"

std::int32_t PesoCaso1 = 0;
std::int32_t PesoCaso2 = 0;
std::int32_t PesoCaso3 = 0;

void TFormPrincipal::criarCasosDeUso()
{
    GroupBox2
        = groupBox(this, "GroupBox2", QStringLiteral("Quantifique os Casos de Uso de acordo com sua complexidade:"),
                   {336, 1, 473, 137});
    placeHeadings(GroupBox2, {{"Quantidade de Casos", {175, 18}}, {"Peso", {290, 18}}, {"Resultado", {378, 18}}});
    // The weight labels are fixed; the method decides the weights actually used.
    // One row a line, to read against the layout.
    // clang-format off
    buildCountRows(this, GroupBox2, 1000,
                   {
                       {&TFormPrincipal::SpinEdit4, "SpinEdit4", {176, 38, 101, 22}, "1          =", {298, 42},
                        &TFormPrincipal::Edit5, "Edit5", {354, 38, 102, 21}},
                       {&TFormPrincipal::SpinEdit5, "SpinEdit5", {176, 60, 101, 22}, "2          =", {298, 64},
                        &TFormPrincipal::Edit6, "Edit6", {354, 59, 102, 21}},
                       {&TFormPrincipal::SpinEdit6, "SpinEdit6", {176, 79, 101, 22}, "3          =", {298, 83},
                        &TFormPrincipal::Edit7, "Edit7", {354, 79, 102, 21}},
                   });
    // clang-format on
    SpeedButton2 = calcularButton(this, GroupBox2, "SpeedButton2", {192, 109}, &TFormPrincipal::SpeedButton2Click);
    buildResultRows(this, GroupBox2, {{"TPNAUC =", {299, 112}, &TFormPrincipal::Edit8, "Edit8", {354, 108, 102, 21}}});

    RadioGroup1 = place(
        new TRadioGroup(QStringLiteral("Método"), {QStringLiteral("Karner"), QStringLiteral("Adaptado")}, GroupBox2),
        "RadioGroup1", 40, 32, 97, 73);
    RadioGroup1->setItemIndex(0);
    QObject::connect(RadioGroup1, &TRadioGroup::itemSelected, this,
                     [this] { guarded([this] { RadioGroup1Click(RadioGroup1); }); });
}

void TFormPrincipal::Calcular_Metodo()
{
    switch (RadioGroup1->ItemIndex()) {
    case 0: // Karner
        PesoCaso1 = 1;
        PesoCaso2 = 2;
        PesoCaso3 = 3;
        break;
    case 1: // Adaptado
        PesoCaso1 = 5;
        PesoCaso2 = 10;
        PesoCaso3 = 15;
        break;
    default:
        break;
    }
}

void TFormPrincipal::Calcular_TPNAUC()
{
    Edit5->setText(IntToStr(numbers::wrapMul(SpinEdit4->Value(), PesoCaso1)));
    Edit6->setText(IntToStr(numbers::wrapMul(SpinEdit5->Value(), PesoCaso2)));
    Edit7->setText(IntToStr(numbers::wrapMul(SpinEdit6->Value(), PesoCaso3)));
    std::int32_t total = StrToInt(Edit5->text());
    total = numbers::wrapAdd(total, StrToInt(Edit6->text()));
    total = numbers::wrapAdd(total, StrToInt(Edit7->text()));
    Edit8->setText(IntToStr(total));
    Edit10->setText(Edit8->text());
    Calcular_PTNA();
}

void TFormPrincipal::SpeedButton2Click(QObject *)
{
    Calcular_Metodo();
    Calcular_TPNAUC();
}

void TFormPrincipal::RadioGroup1Click(QObject *)
{
    // Only the weights change; the results wait for "Calcular".
    Calcular_Metodo();
}

// Use case panel: three counts of use cases by complexity, weighted by the
// chosen method, into TPNAUC.

#include "Application.h"
#include "PanelKit.h"
#include "SysUtils.h"

#include <QLabel>
#include <QRadioButton>

// These three hold the weights between calls: Calcular_Metodo writes them and Calcular_TPNAUC
// reads them. They stay 0 until Calcular_Metodo first runs, and counts of 4, 2 and 1 would then
// weigh 4 x 0 + 2 x 0 + 1 x 0 = 0.
std::int32_t PesoCaso1 = 0;
std::int32_t PesoCaso2 = 0;
std::int32_t PesoCaso3 = 0;

namespace {

// The chosen method, or none.
const estimate::MethodInfo *metodoEscolhido(const TRadioGroup *group)
{
    const int index = group->ItemIndex();
    // The sign is tested before the cast, since a negative index turned into std::size_t would
    // become a huge subscript. The pointer refers into estimate::methods itself, so callers must
    // not delete it, and they must handle nullptr.
    return index >= 0 && index < int(estimate::methods.size()) ? &estimate::methods[std::size_t(index)] : nullptr;
}

} // namespace

void TFormPrincipal::criarCasosDeUso()
{
    GroupBox2
        = groupBox(ClientArea, "GroupBox2",
                   QStringLiteral("Quantifique os Casos de Uso de acordo com sua complexidade:"), {336, 1, 473, 137});
    placeHeadings(GroupBox2, {{"Quantidade de Casos", {175, 18}}, {"Peso", {290, 18}}, {"Resultado", {378, 18}}});
    // The weight labels are fixed; the method decides the weights actually used,
    // and the help names them.
    const auto weights = [this] {
        // The choice is looked up at each call, so the help follows the radio buttons. RadioGroup1
        // is assigned only further down, and metodoEscolhido does not test it for null, so this
        // callback and the next one must not run before then.
        if (const estimate::MethodInfo *metodo = metodoEscolhido(RadioGroup1))
            return QList<std::int32_t>(metodo->weights.begin(), metodo->weights.end());
        // With no choice, the help gives the weights last stored, the same ones Calcular_TPNAUC
        // would use.
        return QList<std::int32_t> {PesoCaso1, PesoCaso2, PesoCaso3};
    };
    const auto method = [this] {
        const estimate::MethodInfo *metodo = metodoEscolhido(RadioGroup1);
        return metodo ? QStringLiteral("método ") + QString::fromUtf8(metodo->name) : QString();
    };
    // One row a line, to read against the layout.
    // clang-format off
    const CountRows built = buildCountRows(this, GroupBox2, "Casos de Uso", estimate::useCaseKinds, {weights, method},
                   {
                       {&TFormPrincipal::SpinEdit4, "SpinEdit4", {176, 38, 101, 22}, "1          =", {298, 42},
                        &TFormPrincipal::Edit5, "Edit5", {354, 38, 102, 21}},
                       {&TFormPrincipal::SpinEdit5, "SpinEdit5", {176, 60, 101, 22}, "2          =", {298, 64},
                        &TFormPrincipal::Edit6, "Edit6", {354, 59, 102, 21}},
                       {&TFormPrincipal::SpinEdit6, "SpinEdit6", {176, 79, 101, 22}, "3          =", {298, 83},
                        &TFormPrincipal::Edit7, "Edit7", {354, 79, 102, 21}},
                   }, "TPNAUC");
    // clang-format on
    SpeedButton2 = calcularButton(
        this, GroupBox2, "SpeedButton2", {192, 109}, &TFormPrincipal::SpeedButton2Click, QStringLiteral("TPNAUC"),
        QStringLiteral("Aplica os pesos do método escolhido e calcula o resultado de cada linha, o TPNAUC e o PTNA."));
    buildResultRows(
        this, GroupBox2,
        {{"TPNAUC =", {299, 112}, &TFormPrincipal::Edit8, "Edit8", {354, 108, 102, 21}, "", built.sumHelp}});

    // The buttons are listed in the order of estimate::methods, because metodoEscolhido uses the
    // index of the selected button directly as a subscript into that array.
    RadioGroup1 = place(
        new TRadioGroup(QStringLiteral("Método"),
                        {QString::fromUtf8(estimate::methods[0].name), QString::fromUtf8(estimate::methods[1].name)},
                        GroupBox2),
        "RadioGroup1", 40, 32, 97, 73);
    // Selected before the signal is connected, so this first choice does not run RadioGroup1Click
    // and the stored weights are still 0 when the panel is ready.
    RadioGroup1->setItemIndex(0);
    useCaseWeightLabels = built.weightLabels;
    const QList<QRadioButton *> choices = RadioGroup1->findChildren<QRadioButton *>();
    for (const estimate::MethodInfo &metodo : estimate::methods) {
        // The method's enum value picks the button, so it must equal the button's position among
        // the children; beyond the end, value() gives a null pointer. Capturing by reference
        // outlives the loop because it binds to the element of estimate::methods, not to a local
        // copy.
        describe(choices.value(qsizetype(metodo.method)), {}, [&metodo] {
            return QStringLiteral("Método ") + QString::fromUtf8(metodo.name)
                + QStringLiteral(": casos de uso simples pesam ") + IntToStr(metodo.weights[0])
                + QStringLiteral(", médios ") + IntToStr(metodo.weights[1]) + QStringLiteral(" e complexos ")
                + IntToStr(metodo.weights[2]) + u'.';
        });
    }
    QObject::connect(RadioGroup1, &TRadioGroup::itemSelected, this,
                     [this] { guarded([this] { RadioGroup1Click(RadioGroup1); }); });
    // Connected after the handler above, and Qt calls slots in connection order, so the help is
    // refreshed once the new weights are stored. With GroupBox2 as context, the connection ends
    // when that box is destroyed.
    QObject::connect(RadioGroup1, &TRadioGroup::itemSelected, GroupBox2, [this] { refreshHelp(GroupBox2); });
}

void TFormPrincipal::Calcular_Metodo()
{
    // With no method chosen the weights stay as they were.
    if (const estimate::MethodInfo *metodo = metodoEscolhido(RadioGroup1)) {
        PesoCaso1 = metodo->weights[0];
        PesoCaso2 = metodo->weights[1];
        PesoCaso3 = metodo->weights[2];
        // The rows' labels name the weights the calculation now uses.
        for (std::size_t row = 0; row < useCaseWeightLabels.size(); ++row) {
            useCaseWeightLabels[row]->setText(weightLabelText(metodo->weights[row]));
            // A label outside a layout keeps its old size after setText, so a longer weight text
            // would be cut off without this.
            useCaseWeightLabels[row]->adjustSize();
        }
    }
}

void TFormPrincipal::Calcular_TPNAUC()
{
    estimate::calculateTpnauc(resultFields(), {SpinEdit4->Value(), SpinEdit5->Value(), SpinEdit6->Value()},
                             {PesoCaso1, PesoCaso2, PesoCaso3});
}

void TFormPrincipal::SpeedButton2Click(QObject *)
{
    // The method comes first because Calcular_TPNAUC reads only the stored weights, not the radio
    // buttons; on the first click this call is what replaces the initial zeros.
    Calcular_Metodo();
    Calcular_TPNAUC();
}

void TFormPrincipal::RadioGroup1Click(QObject *)
{
    // Only the weights change; the results wait for "Calcular".
    Calcular_Metodo();
}

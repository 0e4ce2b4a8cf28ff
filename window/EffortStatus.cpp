// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/EffortStatus.h"

#include "calibration/figures.h"
#include "estimate/productivity.h"
#include "model/EstimateModel.h"
#include "numbers/numbers.h"
#include "panels/PtucPanel.h"
#include "widgets/Help.h"
#include "widgets/Locale.h"
#include "widgets/ResultField.h"

#include <QLabel>
#include <QLineEdit>

EffortStatus::EffortStatus(EstimateModel *model, PtucPanel *panel, QWidget *statusLine, QObject *parent)
    : QObject(parent)
    , model(model)
    , panel(panel)
{
    label = new QLabel(statusLine);
    label->setObjectName(QStringLiteral("StatusEsforco"));
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(tr("Esforço"));
    // However long the line, the window keeps its size: the text is cut, and
    // the tooltip holds it whole.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(0);

    ResultField *ptuc = panel->ptuc;
    connect(ptuc, &QLineEdit::textChanged, this, &EffortStatus::recompute);
    // Pressed again over the same PTUC, it takes the plan of now.
    connect(panel, &PtucPanel::calculateRequested, this, &EffortStatus::recompute);
    connect(ptuc, &ResultField::staleMarkChanged, this, &EffortStatus::refresh);
    connect(model, &EstimateModel::detailsChanged, this, &EffortStatus::refresh);
    // Schneider and Winters' rate follows the environmental ratings.
    connect(model, &EstimateModel::inputsChanged, this, &EffortStatus::refresh);
    shown = now();
    followSeparator(this, [this] { refresh(); });
}

EffortStatus::Basis EffortStatus::now() const
{
    return {panel->ptuc->text(), model->details().effort,
            estimate::productivity(model->inputs().environmental).hoursPerPoint};
}

void EffortStatus::recompute()
{
    shown = now();
    refresh();
}

void EffortStatus::refresh()
{
    const char32_t separator = decimalSeparator();
    const QString line = text(shown.ptucText, shown.plan, shown.schneiderWinters, separator);
    const Basis current = now();
    stale = !line.isEmpty()
        && (panel->ptuc->showsStaleMark()
            || text(shown.ptucText, current.plan, current.schneiderWinters, separator) != line);
    label->setText(line);
    QFont slanted;
    slanted.setItalic(stale);
    label->setFont(slanted);
    const QString help
        = stale ? tr("Desatualizado: pressione Calcular no painel PTUC ou Calcular tudo (F9)") + u'\n' + line : line;
    label->setToolTip(help);
    label->setAccessibleDescription(help);
}

QString EffortStatus::text(const QString &ptucText, const estimate::EffortPlan &plan,
                           std::optional<std::int32_t> schneiderWinters, char32_t separator)
{
    if (ptucText.trimmed().isEmpty())
        return {};
    long double ptuc = 0;
    try {
        ptuc = numbers::readDecimal(ptucText.toStdString(), separator);
    } catch (const numbers::EConvertError &) {
        return {}; // written under another separator: the PTUC is marked until calculated again
    }
    const QString source = QString::fromUtf8(estimate::rateSourceName(plan.rate));
    const std::optional<long double> rate = estimate::planRate(plan, schneiderWinters);
    if (!rate)
        return tr("Esforço (%1): sem horas por ponto para este projeto").arg(source);
    const estimate::EffortFigures figures = estimate::effortFigures(ptuc * *rate, plan.workload);
    const QString rateText = QString::fromStdString(calibration::rateText(*rate, separator));
    const auto calibratedText = [&] {
        return QString::fromStdString(
            calibration::calibratedEffortText(calibration::calibratedEffort(ptuc, *plan.calibration), separator));
    };
    const bool calibrated = plan.rate == estimate::RateSource::Calibrated && plan.calibration;
    const QString effort = calibrated
        ? calibratedText()
        : tr("%1 h").arg(QString::fromStdString(numbers::decimalText(figures.hours, separator)));
    // The window's own rate needs no name beside its number.
    QString line = plan.rate == estimate::RateSource::Window
        ? tr("Esforço (%1 h/ponto): %2").arg(rateText, effort)
        : tr("Esforço (%1, %2 h/ponto): %3").arg(source, rateText, effort);
    line += tr(" · %1 dias · %2 meses")
                .arg(QString::fromStdString(estimate::daysText(figures, separator)),
                     QString::fromStdString(estimate::monthsText(figures, separator)));
    if (const std::string cost = estimate::costText(figures, plan.workload, separator); !cost.empty())
        line += QStringLiteral(" · ") + QString::fromStdString(cost);
    if (plan.calibration && !calibrated)
        line += tr(" · calibrada: %1").arg(calibratedText());
    return line;
}

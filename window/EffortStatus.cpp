// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/EffortStatus.h"

#include "estimate/plan.h"
#include "estimate/productivity.h"
#include "model/EstimateModel.h"
#include "numbers/numbers.h"
#include "panels/PtucPanel.h"
#include "translations/Currency.h"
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
    connect(ptuc, &ResultField::staleMarkChanged, this, &EffortStatus::recompute);
    connect(model, &EstimateModel::detailsChanged, this, &EffortStatus::recompute);
    // Schneider and Winters' rate follows the environmental ratings, the warning the method.
    connect(model, &EstimateModel::inputsChanged, this, &EffortStatus::recompute);
    followSeparator(this, [this] { recompute(); });
}

void EffortStatus::recompute()
{
    const estimate::EffortPlan &plan = model->details().effort;
    const estimate::Method method = model->inputs().method;
    const QString line
        = text(panel->ptuc->text(), plan, estimate::productivity(model->inputs().environmental).hoursPerPoint,
               decimalSeparator(), method, QString::fromStdString(language::localeCurrency()));
    stale = !line.isEmpty() && panel->ptuc->showsStaleMark();
    label->setText(line);
    QFont slanted;
    slanted.setItalic(stale);
    label->setFont(slanted);
    QString help = line;
    if (const QString said = warning(plan, method); !line.isEmpty() && !said.isEmpty())
        help += u'\n' + said;
    if (stale)
        help = tr("Desatualizado: pressione Calcular no painel PTUC ou Calcular tudo (F9)") + u'\n' + help;
    label->setToolTip(help);
    label->setAccessibleDescription(help);
}

QString EffortStatus::warning(const estimate::EffortPlan &plan, estimate::Method method)
{
    return plan.calibration ? QString::fromStdString(estimate::methodWarning(*plan.calibration, method)) : QString();
}

QString EffortStatus::text(const QString &ptucText, const estimate::EffortPlan &plan,
                           std::optional<std::int32_t> schneiderWinters, char32_t separator, estimate::Method method,
                           const QString &defaultCurrency)
{
    if (ptucText.trimmed().isEmpty())
        return {};
    long double ptuc = 0;
    try {
        ptuc = numbers::readDecimal(ptucText.toStdString(), separator);
    } catch (const numbers::EConvertError &) {
        return {}; // written under another separator: the PTUC is marked until calculated again
    }
    // The whole sentence is the tooltip's; the line names the other method only,
    // first, where a line cut at the window's width still shows it.
    QString caution;
    if (!warning(plan, method).isEmpty())
        caution = plan.calibration->mixedMethods ? tr("Atenção: calibração com os dois métodos · ")
                                                 : tr("Atenção: calibração com %1 · ")
                                                       .arg(QString::fromStdString(estimate::translated(
                                                           estimate::methodInfo(*plan.calibration->method).name)));
    const QString source = QString::fromUtf8(estimate::rateSourceName(plan.rate));
    const estimate::PlanHeadline headline = estimate::planHeadline(ptuc, plan, schneiderWinters);
    if (!headline.rate)
        return caution + tr("Esforço (%1): sem horas por ponto para este projeto").arg(source);
    const auto hours
        = [separator](long double value) { return QString::fromStdString(estimate::hoursText(value, separator)); };
    const QString range = headline.low && headline.high
        ? tr("%1 h (de %2 a %3 h)")
              .arg(hours(ptuc * plan.calibration->rate), hours(*headline.low), hours(*headline.high))
        : QString();
    const bool calibrated = plan.rate == estimate::RateSource::Calibrated && plan.calibration;
    const QString effort = calibrated ? range : tr("%1 h").arg(hours(headline.figures.hours));
    const QString rateText = QString::fromStdString(estimate::rateText(*headline.rate, separator));
    // The window's own rate needs no name beside its number.
    QString line = plan.rate == estimate::RateSource::Window
        ? tr("Esforço (%1 h/ponto): %2").arg(rateText, effort)
        : tr("Esforço (%1, %2 h/ponto): %3").arg(source, rateText, effort);
    line += tr(" · %1 dias · %2 meses")
                .arg(QString::fromStdString(estimate::daysText(headline.figures, separator)),
                     QString::fromStdString(estimate::monthsText(headline.figures, separator)));
    if (const std::string cost
        = estimate::costText(headline.figures, plan.workload, separator, defaultCurrency.toStdString());
        !cost.empty())
        line += QStringLiteral(" · ") + QString::fromStdString(cost);
    if (plan.calibration && !calibrated)
        line += tr(" · calibrada: %1").arg(range);
    return caution + line;
}

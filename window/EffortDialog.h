// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Calcular ▸ Esforço e custo: the rate that turns points into hours, and the
// workload that turns hours into days, months and money. The PTUC panel's own
// effort stays at 20 hours a point whatever is chosen here.

#include "estimate/details.h"
#include "estimate/productivity.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class EffortDialog : public QDialog
{
    Q_OBJECT
public:
    // `productivity`: Schneider and Winters' suggestion for the ratings shown now.
    EffortDialog(const estimate::EffortPlan &plan, const estimate::Productivity &productivity, QWidget *parent);

    QRadioButton *windowRate = nullptr; // "20 horas por ponto (padrão)"
    QRadioButton *schneiderWinters = nullptr; // disabled, with the reason, when their rule says to rethink
    QRadioButton *calibrated = nullptr; // enabled once a calibration is chosen
    QRadioButton *typed = nullptr; // "Informada:"
    QLineEdit *typedRate = nullptr;
    QLineEdit *hoursPerDay = nullptr;
    // Hours per month are these days × the hours per day, until typed in themselves.
    QLineEdit *daysPerMonth = nullptr; // not kept: the file keeps the two hours
    QLineEdit *hoursPerMonth = nullptr;
    QLineEdit *costPerHour = nullptr; // empty: no cost
    QLineEdit *currency = nullptr; // empty: the locale's (language::localeCurrency()), which the file does not keep
    QLabel *problem = nullptr; // why OK was refused, or nothing
    QDialogButtonBox *buttons = nullptr;

    // The plan as the fields give it; none, with the reason shown, when a number
    // does not read or the workload is unusable.
    std::optional<estimate::EffortPlan> plan();

    // The plan as the user accepted it, or none when cancelled.
    static std::optional<estimate::EffortPlan> ask(QWidget *parent, const estimate::EffortPlan &current,
                                                   const estimate::Productivity &productivity);
    // Tests answer ahead of time, as PropertiesDialog's do.
    static void setNextAnswer(std::optional<estimate::EffortPlan> answer);
    static int pendingAnswers();
    static void forgetAnswers();

public slots:
    void accept() override;

private:
    void refuse(const QString &reason, QLineEdit *field);
    // Each field edited by the user brings the others of the workload in line.
    void followMonth();
    void showDays();

    bool monthTyped = false; // hours per month typed in: they no longer follow the day's

    estimate::EffortPlan current; // what the dialog does not edit: the calibration, the actual effort
};

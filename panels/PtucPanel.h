// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class ResultField;
class SpeedButton;

// "PTUC": PTUC = PTNA x FCA x FCT from the texts those panels show, and the
// effort in hours.
class PtucPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit PtucPanel(QWidget *parent);

    ResultField *ptuc = nullptr;
    ResultField *effort = nullptr;
    SpeedButton *calculateButton = nullptr;

signals:
    void calculateRequested();
};

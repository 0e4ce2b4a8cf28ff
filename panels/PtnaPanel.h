// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class ResultField;

// "PTNA": the copies of TPNAA and TPNAUC the actors' and use cases' panels leave
// here, and PTNA = TPNAA + TPNAUC computed from them.
class PtnaPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit PtnaPanel(QWidget *parent);

    ResultField *tpnaa = nullptr;
    ResultField *tpnauc = nullptr;
    ResultField *ptna = nullptr;
};

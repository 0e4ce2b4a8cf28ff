// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class QButtonGroup;

// Captioned group of radio buttons in one column; one keyboard stop.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);

signals:
    // The user selected another item.
    void itemSelected();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QButtonGroup *buttons;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

// Builds one radio button per caption, with its position in the list as its id in the button
// group, so the index read and set is that position.
RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
    , buttons(new QButtonGroup(this))
{
    for (int i = 0; i < items.size(); ++i)
        buttons->addButton(new QRadioButton(items[i], this), i);
    // A change of choice toggles two buttons, one off and one on; only the one going on is passed
    // on.
    connect(buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit itemSelected();
    });
}

int RadioGroup::itemIndex() const
{
    // -1 while no button is checked.
    return buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // Blocks the group's signals, not the buttons' own, so a choice set here emits no
    // itemSelected.
    const QSignalBlocker quiet(buttons);
    if (QAbstractButton *button = buttons->button(index))
        button->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    // Items share the height below the caption evenly, one column, 8 pixels in.
    QGroupBox::resizeEvent(event);
    const QList<QAbstractButton *> items = buttons->buttons();
    if (items.isEmpty())
        return;
    const int topMargin = fontMetrics().height() + 1;
    const int itemHeight = (height() - topMargin - 6) / int(items.size());
    for (int i = 0; i < items.size(); ++i)
        items[i]->setGeometry(8, topMargin + i * itemHeight, width() - 10, itemHeight);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ResultField.h"

#include "widgets/ClassicStyle.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>

ResultField::ResultField(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    // A click focuses it, so Ctrl+C reaches it; Tab walks the inputs only.
    setFocusPolicy(Qt::ClickFocus);
    // The panels lay their fields on the window's plain face.
    ClassicStyle::markOnFlatBackground(this);
    followPalette();
    connect(this, &QLineEdit::textChanged, this, &ResultField::updateMark);
}

void ResultField::setStale(bool outOfDate)
{
    stale = outOfDate;
    updateMark();
}

void ResultField::updateMark()
{
    const bool shown = stale && !text().isEmpty();
    if (shown == markShown)
        return;
    markShown = shown;
    // Only the slant is the field's own; family and size stay its panel's.
    QFont slanted;
    if (shown)
        slanted.setItalic(true);
    setFont(slanted);
    setTextMargins(0, 0, shown ? markerSize + 2 : 0, 0);
    update();
    emit staleMarkChanged(shown);
}

void ResultField::copyResult() const
{
    QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
}

QMenu *ResultField::createResultMenu()
{
    auto *menu = new QMenu(this);
    QAction *copy = menu->addAction(tr("&Copiar"), this, &ResultField::copyResult);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!text().isEmpty());
    return menu;
}

void ResultField::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyResult();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ResultField::contextMenuEvent(QContextMenuEvent *event)
{
    QPointer<QMenu> menu = createResultMenu();
    menu->exec(event->globalPos());
    delete menu;
}

void ResultField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !settingPalette)
        followPalette();
}

void ResultField::followPalette()
{
    // The look of a read-only field: text in the window's text colour on the
    // window's background, the pair a theme keeps readable. Only these two roles
    // are the field's own, so the rest still follows the window and the theme.
    const QPalette inherited = palette();
    QPalette own;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        own.setColor(group, QPalette::Base, inherited.color(group, QPalette::Window));
        own.setColor(group, QPalette::Text, inherited.color(group, QPalette::WindowText));
    }
    settingPalette = true;
    setPalette(own);
    settingPalette = false;
}

void ResultField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!markShown)
        return;
    // A small triangle in the top right corner, in the text's colour, so it reads
    // as well as the text does.
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Text));
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    const QPoint corner = inside.topRight();
    painter.drawPolygon(
        QPolygon({corner + QPoint(1 - markerSize, 0), corner + QPoint(1, 0), corner + QPoint(1, markerSize)}));
}

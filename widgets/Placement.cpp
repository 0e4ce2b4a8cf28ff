// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Placement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>

namespace {

QLabel *placed(QLabel *label, int left, int top)
{
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    fitToText(label);
    return label;
}

// A decorative label's accessible side: a filler with neither name nor text, which
// screen readers pass over as layout. (A plain widget's interface would take its
// group box's title for a name.)
class DecorationInterface : public QAccessibleWidget
{
public:
    explicit DecorationInterface(QWidget *label)
        : QAccessibleWidget(label, QAccessible::Whitespace)
    { }
    QString text(QAccessible::Text) const override { return {}; }
};

// The factory sees the most derived class first, so it answers before the one for QLabel would.
QAccessibleInterface *decorationInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(DecorativeLabel::staticMetaObject.className()) && object && object->isWidgetType())
        return new DecorationInterface(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void fitToText(QLabel *label)
{
    Q_ASSERT(label->textFormat() == Qt::PlainText && !label->wordWrap() && label->indent() <= 0);
    if (label->text().isEmpty()) {
        label->adjustSize(); // QLabel's rules for no text are its own
        return;
    }
    // As QLabel measures itself: the text's box, centring aside.
    const int flags = (int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
                       & ~(Qt::AlignVCenter | Qt::AlignHCenter))
        | Qt::TextExpandTabs;
    const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), flags, label->text());
    const QMargins margins
        = label->contentsMargins() + QMargins(label->margin(), label->margin(), label->margin(), label->margin());
    label->resize(text.size().grownBy(margins));
}

QLabel *placeLabel(QWidget *parent, const QString &text, int left, int top)
{
    return placed(new QLabel(text, parent), left, top);
}

DecorativeLabel::DecorativeLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(decorationInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
}

QLabel *placeDecoration(QWidget *parent, const QString &text, int left, int top)
{
    return placed(new DecorativeLabel(text, parent), left, top);
}

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Help.h"

#include "widgets/Application.h"
#include "widgets/Locale.h"
#include "widgets/ResultField.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>

namespace {

// Attaches help to widgets and shows it as a tooltip or a popup. describe() hangs a HelpSource
// under the widget as a direct child, and that child is also the mark by which the other functions
// find out whether a widget has help. The source rebuilds the tooltip from the help function, the
// stale mark and the note kept in this property; helpOf() refreshes it and reads the tooltip back,
// and showHelpPopup() puts that same text in a popup that takes the focus.
const char *const helpNoteProperty = "usecasepointHelpNote";

// Keeps a widget's tooltip in step with its help text.
class HelpSource : public QObject
{
    Q_OBJECT
public:
    // The widget is the parent, so the source dies with it and the bare pointer cannot outlive its
    // target.
    HelpSource(QWidget *widget, HelpText help)
        : QObject(widget)
        , widget(widget)
        , help(std::move(help))
    {
        widget->installEventFilter(this);
    }

    void refresh()
    {
        const auto *result = qobject_cast<ResultField *>(widget);
        const bool stale = result && result->showsStaleMark();
        // A panel's own "Calcular" reads what the panels before it show, so it
        // may leave the mark; the whole chain always clears it.
        QString shown = stale
            ? QCoreApplication::translate("Help", "Desatualizado: pressione Calcular tudo (F9)\n") + help()
            : help();
        const QString note = widget->property(helpNoteProperty).toString();
        // The order on screen is the note, then the stale mark, then the help itself.
        widget->setToolTip(note.isEmpty() ? shown : note + u'\n' + shown);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs before the widget handles the event, so the tooltip about to show
        // already has the fresh text.
        if (watched == widget && (event->type() == QEvent::ToolTip || event->type() == QEvent::LocaleChange))
            refresh();
        // The event must go on to the widget, which is what shows the tooltip.
        return false;
    }

private:
    QWidget *widget;
    HelpText help;
};

// The help of one field, for the keyboard and screen readers.
class HelpPopup : public QFrame
{
    Q_OBJECT
public:
    HelpPopup(QWidget *field, const QString &text)
        : QFrame(field->window(), Qt::Popup)
        , field(field)
    {
        setObjectName(QStringLiteral("AjudaDoCampo"));
        setAttribute(Qt::WA_DeleteOnClose);
        setFrameShape(QFrame::Box);
        setAccessibleName(field->accessibleName().isEmpty()
                              ? QCoreApplication::translate("Help", "Ajuda")
                              : QCoreApplication::translate("Help", "Ajuda: %1").arg(field->accessibleName()));
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("TextoDaAjuda"));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        // Set after the interaction flags, since setting those changes a label's focus policy too.
        label->setFocusPolicy(Qt::StrongFocus);
        label->setMinimumWidth(qMax(field->width(), 320));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->addWidget(label);
        // Focus given to the popup goes on to the label, where a screen reader finds the text.
        setFocusProxy(label);
        adjustSize();
        move(field->mapToGlobal(QPoint(0, field->height() + 2)));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel))
            close();
        else
            QFrame::keyPressEvent(event);
    }
    void hideEvent(QHideEvent *event) override
    {
        QFrame::hideEvent(event);
        // As a closed menu does: back to the field, its text and caret as they were.
        if (field)
            field->setFocus(Qt::PopupFocusReason);
    }

private:
    // Guarded, because the field may be destroyed while the popup is open; hideEvent() then finds
    // null and leaves the focus alone.
    QPointer<QWidget> field;
};

// The widget whose help stands for `widget`: itself or the nearest parent with help.
QWidget *helpHolder(QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (widget->findChild<HelpSource *>(QString(), Qt::FindDirectChildrenOnly))
            return widget;
    return nullptr;
}

} // namespace

QString helpOf(QWidget *widget)
{
    QWidget *holder = helpHolder(widget);
    if (!holder)
        return {};
    holder->findChild<HelpSource *>(QString(), Qt::FindDirectChildrenOnly)->refresh();
    return holder->toolTip();
}

bool showHelpPopup(QWidget *widget)
{
    QWidget *holder = helpHolder(widget);
    // Without a holder this is empty too, so the popup below is not built on a null field.
    const QString text = helpOf(holder);
    if (text.isEmpty())
        return false;
    auto *popup = new HelpPopup(holder, text);
    popup->show();
    popup->setFocus(Qt::PopupFocusReason);
    return true;
}

void describe(QWidget *widget, const QString &name, HelpText help)
{
    if (!name.isEmpty())
        widget->setAccessibleName(name);
    // The help is not asked for here: the tooltip stays unset until the first refresh.
    if (help)
        new HelpSource(widget, std::move(help));
}

void setHelpNote(QWidget *widget, const QString &note)
{
    // Stored before the refresh, which reads it back from the property.
    widget->setProperty(helpNoteProperty, note);
    if (auto *source = widget->findChild<HelpSource *>(QString(), Qt::FindDirectChildrenOnly))
        source->refresh();
}

void refreshHelp(QWidget *root)
{
    // The search goes through all descendants, and a widget's source is its child, which is how
    // the root's own help is included.
    for (HelpSource *source : root->findChildren<HelpSource *>())
        source->refresh();
}

void followSeparator(QObject *owner, const std::function<void()> &update)
{
    update();
    // With `owner` as the context, the connection ends when it is destroyed. Under another kind of
    // application object, `update` runs just the once above.
    if (auto *application = qobject_cast<Application *>(QCoreApplication::instance()))
        QObject::connect(application, &Application::separatorChanged, owner, update);
}

QString helpNumber(long double value)
{
    return shownDecimal(value).replace(u'-', QChar(0x2212));
}

#include "Help.moc"

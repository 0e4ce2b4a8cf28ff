#include "widgets/Help.h"

#include "widgets/Application.h"
#include "widgets/Locale.h"
#include "widgets/ResultField.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

// Keeps a widget's tooltip in step with its help text.
class HelpSource : public QObject
{
    Q_OBJECT
public:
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
        widget->setToolTip(stale ? QStringLiteral("Desatualizado: pressione Calcular tudo (F9)\n") + help() : help());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget && (event->type() == QEvent::ToolTip || event->type() == QEvent::LocaleChange))
            refresh();
        return false;
    }

private:
    QWidget *widget;
    HelpText help;
};

} // namespace

void describe(QWidget *widget, const QString &name, HelpText help)
{
    if (!name.isEmpty())
        widget->setAccessibleName(name);
    if (help)
        new HelpSource(widget, std::move(help));
}

void refreshHelp(QWidget *root)
{
    for (HelpSource *source : root->findChildren<HelpSource *>())
        source->refresh();
}

void followSeparator(QObject *owner, const std::function<void()> &update)
{
    update();
    if (auto *application = qobject_cast<Application *>(QCoreApplication::instance()))
        QObject::connect(application, &Application::separatorChanged, owner, update);
}

QString helpNumber(long double value)
{
    return shownDecimal(value).replace(u'-', QChar(0x2212));
}

#include "Help.moc"

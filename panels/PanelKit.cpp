/*
 * Turns tables of rows into labels, spin fields, result fields and buttons. The row builders store
 * each field in the form through a pointer to member, so the panel code can go on using the form's
 * named fields. describe gives a widget its spoken name and hangs a HelpSource on it, which makes
 * the tooltip anew when it is about to show. That is why most help is passed as a function:
 * weights, choices and separators may change after the panel is built.
 */
#include "PanelKit.h"

#include "Application.h"
#include "Glyph.h"
#include "SysUtils.h"

#include "numbers/numbers.h"

#include <QEvent>
#include <QLabel>

#include <utility>

// ---- help ----

namespace {

// Keeps a widget's tooltip in step with its help text.
class HelpSource : public QObject
{
    Q_OBJECT
public:
    // As a child of the widget it is deleted together with it, so the stored pointer does not
    // outlive its target. No tooltip is set yet; the first comes from an event or from
    // refreshHelp.
    HelpSource(QWidget *widget, HelpText help)
        : QObject(widget)
        , widget(widget)
        , help(std::move(help))
    {
        widget->installEventFilter(this);
    }

    void refresh()
    {
        // The cast gives null for widgets that are not a TEdit, so only result fields can carry
        // the line about being out of date.
        const auto *result = qobject_cast<TEdit *>(widget);
        const bool stale = result && result->showsStaleMark();
        widget->setToolTip(stale ? QStringLiteral("Desatualizado: pressione Calcular\n") + help() : help());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs before the widget handles the event, so the tooltip about to appear
        // already has the new text. setToolTip sends ToolTipChange, not ToolTip, and so does not
        // lead back here.
        if (watched == widget && (event->type() == QEvent::ToolTip || event->type() == QEvent::LocaleChange))
            refresh();
        // Returning true would swallow the event, and the widget would never show its tooltip.
        return false;
    }

private:
    QWidget *widget;
    HelpText help;
};

// "TPNAA   =" -> "TPNAA"; "TPNAA + TPNAUC = PTNA" -> "PTNA".
QString withoutEquals(const char *label)
{
    const QString text = QString::fromUtf8(label).trimmed();
    // For "TPNAA   =" the sign is cut off and the spaces before it trimmed. Otherwise the part
    // after the last "=" is taken, which is the whole text if there is none: "PTUC" stays "PTUC".
    if (text.endsWith(u'='))
        return text.chopped(1).trimmed();
    return text.section(u'=', -1).trimmed();
}

} // namespace

// An empty name leaves the accessible name untouched, and an empty help installs nothing. Give a
// widget help only once: a second call adds another source, and both would write the same tooltip.
void describe(QWidget *widget, const QString &name, HelpText help)
{
    if (!name.isEmpty())
        widget->setAccessibleName(name);
    if (help)
        new HelpSource(widget, std::move(help));
}

void refreshHelp(QWidget *root)
{
    // The search is recursive and a source is a child of its widget, so passing a single field
    // refreshes that field's own help, while passing a panel refreshes everything in it.
    for (HelpSource *source : root->findChildren<HelpSource *>())
        source->refresh();
}

// Runs `update` at once, then again at each change of separator. `owner` is the connection's
// context: when it is destroyed the connection goes too, so `update` may hold a pointer to it. If
// the application object is not an Application, only the first run happens.
void followSeparator(QObject *owner, const std::function<void()> &update)
{
    update();
    if (auto *application = qobject_cast<Application *>(QCoreApplication::instance()))
        QObject::connect(application, &Application::separatorChanged, owner, update);
}

// The weight, ten spaces and "=": the same form that withoutEquals reduces to the bare number, 2
// for "2          =".
QString weightLabelText(std::int32_t weight)
{
    return IntToStr(weight) + QString(10, u' ') + u'=';
}

// Swaps the hyphen for the true minus sign U+2212, so the result is meant for reading, not for
// converting back to a number.
QString helpNumber(long double value)
{
    return FloatToStr(value).replace(u'-', QChar(0x2212));
}

// ---- builders ----

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

TSpeedButton *speedButton(TFormPrincipal *form, QWidget *parent, const char *name, const QString &caption,
                          const QString &glyphPath, QPoint at, ClickHandler handler, const QString &help)
{
    auto *button = place(new TSpeedButton(parent), name, at.x(), at.y(), 89, 22);
    button->setText(caption);
    const qreal pixelRatio = parent->devicePixelRatioF();
    // Images 0 and 1 are both taken from the one glyph resource, at the pixel ratio the parent has
    // while building.
    button->setGlyph(glyphImage(glyphPath, 0, pixelRatio), glyphImage(glyphPath, 1, pixelRatio));
    describe(button, caption, [help] { return help; });
    connectClick(button, form, handler);
    return button;
}

TSpeedButton *calcularButton(TFormPrincipal *form, QWidget *parent, const char *name, QPoint at, ClickHandler handler,
                             const QString &computes, const QString &help)
{
    TSpeedButton *button = speedButton(form, parent, name, QStringLiteral("Calcular"),
                                       QStringLiteral(":/glyphs/calcular.bmp"), at, handler, help);
    // Must follow speedButton, which has already set the plain caption as the spoken name. The
    // visible text stays "Calcular", while the spoken one tells the buttons apart, such as
    // "Calcular PTUC".
    button->setAccessibleName(QStringLiteral("Calcular ") + computes);
    return button;
}

void placeHeadings(QWidget *parent, std::initializer_list<Heading> headings)
{
    for (const Heading &heading : headings)
        placeLabel(parent, QString::fromUtf8(heading.text), heading.at.x(), heading.at.y());
}

namespace {

TSpinEdit *spinField(QWidget *parent, const char *name, const QRect &geometry, int maxValue)
{
    auto *spin = new TSpinEdit(parent);
    spin->setMaxValue(maxValue);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(geometry);
    return spin;
}

// The initial text is read as Latin-1, so it should keep to that range; the rows pass "0" or
// nothing.
TEdit *resultField(QWidget *parent, const char *name, const QRect &geometry, const char *text = "")
{
    auto *edit = new TEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    edit->setText(QString::fromLatin1(text));
    return edit;
}

} // namespace

// Expects no more than three rows, since each index also goes into `kinds` and the array of weight
// labels. The caller gets back the labels and the sum's help; the fields go into the form.
CountRows buildCountRows(TFormPrincipal *form, QWidget *parent, const char *counted,
                         const std::array<const char *, 3> &kinds, const CountWeighting &weighting,
                         std::initializer_list<CountRow> rows, const char *sumName)
{
    // The weight labels ("2          =") name the rows; a choice may weigh them otherwise.
    QList<std::int32_t> labelled;
    // "2          =" becomes "2" and then 2. A label without a whole number before its "=" would
    // give 0.
    for (const CountRow &row : rows)
        labelled << withoutEquals(row.weight).toInt();
    // Evaluated whenever help is made: the current weights if the weighting supplies them,
    // otherwise those read from the labels. The captures are copies because the lambda lives on
    // after this function.
    const auto weightsNow = [weighting, labelled] { return weighting.weights ? weighting.weights() : labelled; };
    const auto choiceNow = [weighting] {
        const QString choice = weighting.choice ? weighting.choice() : QString();
        return choice.isEmpty() ? choice : QStringLiteral(" (") + choice + u')';
    };
    const QString what = QString::fromUtf8(counted);

    CountRows built;
    qsizetype index = 0;
    for (const CountRow &row : rows) {
        // Spoken names keep the labelled weight for good; only the help texts below follow the
        // weights of the moment.
        const QString rowName = what + QStringLiteral(" de peso ") + QString::number(labelled[index]);
        const QString kind = QString::fromUtf8(kinds[std::size_t(index)]);
        form->*row.spin = spinField(parent, row.spinName, row.spinGeometry, estimate::maxCount);
        // The lambda copies `index` at this point, so the increment at the end of the loop does
        // not affect it. value(index) yields 0 rather than failing if the weights are fewer than
        // the rows.
        describe(form->*row.spin, QStringLiteral("Quantidade de ") + rowName, [=] {
            return kind + QStringLiteral("\nPeso ") + QString::number(weightsNow().value(index)) + choiceNow() + u'.';
        });
        built.weightLabels[std::size_t(index)]
            = placeLabel(parent, QString::fromLatin1(row.weight), row.weightAt.x(), row.weightAt.y());
        form->*row.edit = resultField(parent, row.editName, row.editGeometry);
        describe(form->*row.edit, QStringLiteral("Resultado de ") + rowName, [=] {
            return QStringLiteral("Resultado = Quantidade × ") + QString::number(weightsNow().value(index))
                + choiceNow();
        });
        ++index;
    }

    const QString sum = QString::fromUtf8(sumName);
    // Returned rather than installed because the sum's field is built elsewhere. Weights 1, 2 and
    // 3 without a choice give "Quantidade × 1 + Quantidade × 2 + Quantidade × 3" after the sum's
    // name.
    built.sumHelp = [=] {
        QStringList terms;
        for (const std::int32_t weight : weightsNow())
            terms << QStringLiteral("Quantidade × ") + QString::number(weight);
        return sum + QStringLiteral(" = ") + terms.join(QStringLiteral(" + ")) + choiceNow();
    };
    return built;
}

void buildFactorRows(TFormPrincipal *form, QWidget *parent, std::span<const FactorRow> rows,
                     std::span<const estimate::Factor> factors, const char *resultHeading)
{
    const QString heading = QString::fromUtf8(resultHeading);
    // Row i takes factor i and only `rows` bounds the loop, so `factors` must be at least as long
    // and in the same order.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FactorRow &row = rows[i];
        const estimate::Factor &factor = factors[i];
        const QString label = QString::fromUtf8(factor.label);
        const long double weight = estimate::weightValue(factor.weight);
        // One text serves both the factor's label and its spin field; the result field gets its
        // own formula instead.
        const HelpText help = [=] {
            return label + u'\n' + QString::fromUtf8(factor.measures) + QStringLiteral("\n0 = ")
                + QString::fromUtf8(factor.atZero) + QStringLiteral("; 5 = ") + QString::fromUtf8(factor.atFive)
                + QStringLiteral(".\nPeso ") + helpNumber(weight) + u'.';
        };
        describe(placeLabel(parent, label, 16, row.labelTop), {}, help);
        // The weight is a number like the results, so it takes the separator of the moment.
        QLabel *weightLabel = placeLabel(parent, {}, row.weightAt.x(), row.weightAt.y());
        // The label is created empty and gets its text from the first, immediate run. adjustSize
        // follows each change because the width of the new text may differ.
        followSeparator(weightLabel, [weightLabel, weight] {
            weightLabel->setText(FloatToStr(weight));
            weightLabel->adjustSize();
        });
        placeLabel(parent, QStringLiteral("X"), row.timesAt.x(), row.timesAt.y());
        placeLabel(parent, QStringLiteral("="), row.equalsAt.x(), row.equalsAt.y());
        form->*row.spin = spinField(parent, row.spinName, row.spinGeometry, estimate::maxRating);
        describe(form->*row.spin, label + QStringLiteral(", Valor"), help);
        form->*row.edit = resultField(parent, row.editName, row.editGeometry);
        const QString code = QString::fromUtf8(estimate::codeOf(factor));
        describe(form->*row.edit, label + QStringLiteral(", ") + heading, [=] {
            return heading + QStringLiteral(" de ") + code + QStringLiteral(" = ") + helpNumber(weight)
                + QStringLiteral(" × Valor");
        });
    }
}

void buildResultRows(TFormPrincipal *form, QWidget *parent, std::initializer_list<ResultRow> rows)
{
    for (const ResultRow &row : rows) {
        placeLabel(parent, QString::fromUtf8(row.label), row.labelAt.x(), row.labelAt.y());
        form->*row.edit = resultField(parent, row.editName, row.editGeometry, row.initialText);
        // A row may give a spoken name of its own, such as "TPNAA no PTNA"; otherwise it comes
        // from the label, "TPNAA + TPNAUC = PTNA" giving "PTNA".
        describe(form->*row.edit, row.spokenName ? QString::fromUtf8(row.spokenName) : withoutEquals(row.label),
                 row.help);
    }
}

// Needs the form's ClientArea to exist and `factors` not to be empty, as its first and last codes
// go into the help. The box is returned and the button is handed back through the reference.
QGroupBox *buildFactorResultPanel(TFormPrincipal *form, const FactorResultPanel &panel,
                                  std::span<const estimate::Factor> factors, TSpeedButton *&button,
                                  ClickHandler handler)
{
    const estimate::FactorLine &line = panel.line;
    QGroupBox *box = groupBox(form->ClientArea, panel.name, QString::fromLatin1(line.name), panel.geometry);
    const QString totalLabel = QString::fromUtf8(line.totalName);
    const QString caption = QString::fromUtf8(line.name);
    // The last word of the total's name serves as the name of one row's result in both help texts.
    const QString rowResult = totalLabel.section(u' ', -1);
    const QString first = QString::fromUtf8(estimate::codeOf(factors.front()));
    const QString last = QString::fromUtf8(estimate::codeOf(factors.back()));
    // Copied out so that the help below holds plain numbers; helpNumber formats them anew at each
    // call.
    const long double base = line.base, perPoint = line.perPoint;
    const HelpText totalHelp = [=] {
        return totalLabel + QStringLiteral(" = ") + rowResult + QStringLiteral(" de ") + first
            + QStringLiteral(" + … + ") + rowResult + QStringLiteral(" de ") + last;
    };
    const HelpText factorHelp = [=] {
        return caption + QStringLiteral(" = ") + helpNumber(base) + QStringLiteral(" + (") + helpNumber(perPoint)
            + QStringLiteral(" × ") + totalLabel + u')';
    };
    // clang-format off
    buildResultRows(form, box,
                    {
                        {line.totalName, {16, 16}, panel.total, panel.totalName, {16, 32, 121, 21}, "", totalHelp},
                        {line.name, {16, 56}, panel.factor, panel.factorName, {16, 72, 121, 21}, "", factorHelp},
                    });
    // clang-format on
    const QString help = QStringLiteral("Calcula o ") + rowResult + QStringLiteral(" de cada fator, o ") + totalLabel
        + QStringLiteral(" e o ") + caption + u'.';
    button = calcularButton(form, box, panel.buttonName, {32, 104}, handler, caption, help);
    return box;
}

#include "PanelKit.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the fixed layout, in each language, measured with the font it is
// drawn in against the room its widget gives it: none cut, none over its
// neighbour's, and the menus whole; the effort's status line, the calibration's
// figures and the help in their room too.

#include "estimate/effort.h"
#include "estimate/plan.h"
#include "tests/support/TestSupport.h"
#include "translations/Catalogues.h"
#include "widgets/SpeedButton.h"
#include "window/CalibrationDialog.h"
#include "window/EffortStatus.h"
#include "window/MainWindow.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

using language::Language;

// What shows of a text whose '&' marks a mnemonic: "&&" is one '&', a single one none.
QString shownText(const QString &text)
{
    // An ampersand followed by a character is skipped and that character is taken as it stands, so
    // "Salvar && &Sair" gives "Salvar & Sair". An ampersand at the very end has nothing to mark
    // and is dropped.
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == u'&')
            continue;
        shown += text[i];
    }
    return shown;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    // Takes the longest line rather than the sum, since '\n' starts a new line. An empty text
    // gives 0.
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString named(const QWidget *widget)
{
    // A widget without an object name is reported by its class, so a fault message still says what
    // kind of widget it is about.
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// One text (or a control that texts must keep clear of) and where it is drawn, in its parent.
struct Drawn {
    // The widget also tells whose coordinates rect is in: two rects can be compared when their
    // widgets share a parent.
    const QWidget *widget;
    QString text; // empty for a control that shows no words of its own
    QRect rect;
};

// Collects faults as messages instead of asserting, so one run names each text that does not fit.
// Call label(), button(), groupBox() and obstacle() for the widgets first and checkOverlaps()
// last, because it compares what those calls have stored.
class Measure
{
public:
    QStringList faults;
    QList<Drawn> drawn;

    // Compares the size the text needs with the room inside the label, then stores where the text
    // itself is drawn. The label's own geometry would be too strict for overlaps: two labels may
    // overlap in their blank parts while no letters touch.
    void label(const QLabel *label)
    {
        // A label showing a picture has no words to measure.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        // QLabel treats '&' as a mnemonic mark when it has a buddy; otherwise the character is
        // drawn and must be counted in the width.
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        const QFontMetrics metrics = label->fontMetrics();
        // QLabel's margin is not part of contentsRect(), so it is taken off each side here.
        const QRect room
            = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        QSize needed;
        if (label->wordWrap()) {
            // Wrapped, a word still cannot be split, and the lines must fit the height.
            for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                needed.setWidth(std::max(needed.width(), metrics.horizontalAdvance(word)));
            // The height is that of the text wrapped at the room's real width, so a longer
            // translation that needs one more line shows up as a height fault even when each word
            // fits the width.
            needed.setHeight(metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text).height());
        } else {
            // Without wrapping, lines break at '\n' alone: a text with one '\n' needs two font
            // heights.
            needed = QSize(widestLine(metrics, text), metrics.height() * int(text.count(u'\n') + 1));
        }
        check(label, text, needed.width(), room.width());
        if (needed.height() > room.height())
            faults << QStringLiteral("%1 «%2»: its text is %3 px high, its place %4")
                          .arg(named(label), text)
                          .arg(needed.height())
                          .arg(room.height());
        // Cut down to the room, so a text that is too long counts as cut and is not reported a
        // second time as running over its neighbour.
        const QSize shown(std::min(needed.width(), room.width()), std::min(needed.height(), room.height()));
        drawn << Drawn {
            label, text,
            inParent(label, QStyle::alignedRect(label->layoutDirection(), label->alignment(), shown, room))};
    }

    // Measures the caption against the part of the button that its style leaves for it, which
    // differs between push buttons, radio buttons and check boxes. A button without text is left
    // out, from the overlap check too.
    void button(const QAbstractButton *button)
    {
        if (button->text().isEmpty())
            return;
        const QString text = shownText(button->text());
        const QFontMetrics metrics = button->fontMetrics();
        const int needed = metrics.horizontalAdvance(text);
        if (const auto *speed = qobject_cast<const SpeedButton *>(button)) {
            // Glyph and caption centred together; a pressed one moves a pixel.
            check(button, text, speed->contentWidth() + 1, button->width());
            // The whole button is stored, not just its caption, so a neighbouring text may not
            // touch any part of it.
            drawn << Drawn {button, text, button->geometry()};
            return;
        }
        QStyleOptionButton option;
        // initFrom() copies the button's state, rectangle, font metrics and direction, from which
        // the style works out the contents rectangle.
        option.initFrom(button);
        option.text = button->text();
        // Push button contents are the default. For the two types below, the style's contents
        // rectangle leaves out the indicator, so its width is not mistaken for room for words.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        check(button, text, needed, room.width());
        // The stored rectangle starts at the left of the contents and is no wider than the
        // caption, so free space to its right may be used by a neighbour.
        drawn << Drawn {button, text,
                        inParent(button, QRect(room.topLeft(), QSize(std::min(needed, room.width()), room.height())))};
    }

    // Checks the title's width and stores two things in different coordinates: the box's outline
    // in its parent, and the title's place in the box itself.
    void groupBox(const QGroupBox *box)
    {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        // The label and the frame are both switched on, because the style places the title in
        // relation to the frame.
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const QString text = shownText(box->title());
        // The title sits on the frame's top line, from its left indent to the box's right edge.
        const int room = std::min(title.width(), box->width() - title.left());
        check(box, text, box->fontMetrics().horizontalAdvance(text), room);
        // Stored without a text, so the box counts as a control: a sibling label running into it
        // is a fault, while two boxes are not compared.
        drawn << Drawn {box, {}, box->geometry()};
        // Kept apart from drawn because this rectangle is in the box's own coordinates, the same
        // ones its children's rectangles use.
        if (!text.isEmpty())
            titles << Drawn {box, text, title};
    }

    // For controls whose words are not measured, such as edit fields. Their whole geometry must
    // stay free of neighbouring texts.
    void obstacle(const QWidget *control) { drawn << Drawn {control, {}, control->geometry()}; }

    // Two texts, or a text and a control, sharing pixels in one parent.
    void checkOverlaps()
    {
        // Starting j after i compares each pair once and never a widget with itself, so one
        // overlap gives one message.
        for (qsizetype i = 0; i < drawn.size(); ++i)
            for (qsizetype j = i + 1; j < drawn.size(); ++j) {
                const Drawn &a = drawn[i], &b = drawn[j];
                // Rectangles under different parents have different origins and say nothing about
                // each other. A pair in which neither has a text is two controls, which is not a
                // matter of legibility.
                if (a.widget->parentWidget() != b.widget->parentWidget() || (a.text.isEmpty() && b.text.isEmpty()))
                    continue;
                // Rectangles that merely touch do not intersect: one covering x 0 to 9 and one
                // starting at 10 share no pixel.
                if (a.rect.intersects(b.rect))
                    faults << QStringLiteral("%1 «%2» %3 overlaps %4 «%5» %6")
                                  .arg(named(a.widget), a.text, describe(a.rect), named(b.widget), b.text,
                                       describe(b.rect));
            }
        // A box's title against the texts inside the box.
        for (const Drawn &title : titles)
            for (const Drawn &inside : drawn)
                if (inside.widget->parentWidget() == title.widget && !inside.text.isEmpty()
                    && inside.rect.intersects(title.rect))
                    faults << QStringLiteral("%1's title «%2» %3 overlaps %4 «%5» %6")
                                  .arg(named(title.widget), title.text, describe(title.rect), named(inside.widget),
                                       inside.text, describe(inside.rect));
    }

private:
    // Filled by groupBox() in the coordinates of the box, unlike drawn, whose rectangles are in
    // the coordinates of the widget's parent.
    QList<Drawn> titles;

    void check(const QWidget *widget, const QString &text, int needed, int room)
    {
        if (needed > room)
            faults << QStringLiteral("%1 «%2»: its text is %3 px wide, its place %4")
                          .arg(named(widget), text)
                          .arg(needed)
                          .arg(room);
    }

    // Rectangles from labels and styles start at the widget's own corner. Adding pos() moves them
    // into the parent, where siblings can be compared: (2,3) in a widget at (10,40) becomes
    // (12,43).
    static QRect inParent(const QWidget *widget, const QRect &local) { return local.translated(widget->pos()); }

    static QString describe(const QRect &rect)
    {
        return QStringLiteral("(%1,%2 %3×%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }
};

// The entries of a menu and its submenus, each measured in the menu that shows it.
void measureMenu(QMenu *menu, QStringList &faults)
{
    emit menu->aboutToShow(); // a menu filled as it opens, such as the recent files
    // Polishing applies the style's font and margins before anything is measured. The size is
    // adjusted next, so that the entries' rectangles below belong to the full menu.
    menu->ensurePolished();
    menu->adjustSize();
    const QRect screen = menu->screen()->availableGeometry();
    if (menu->sizeHint().width() > screen.width())
        faults << QStringLiteral("menu %1 is %2 px wide, the screen %3")
                      .arg(menu->objectName())
                      .arg(menu->sizeHint().width())
                      .arg(screen.width());
    const QFontMetrics metrics = menu->fontMetrics();
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = shownText(action->text());
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        // The plain sum of both widths, without the gap or the icon column. It is the least an
        // entry can need, so exceeding the room means that something is surely cut.
        const int needed
            = metrics.horizontalAdvance(text) + (shortcut.isEmpty() ? 0 : metrics.horizontalAdvance(shortcut));
        const QRect room = menu->actionGeometry(action);
        // An empty rectangle means that the menu gave the entry no place at all, which is a fault
        // even for a short text.
        if (room.isEmpty() || needed > room.width())
            faults << QStringLiteral("menu %1, entry «%2»: %3 px of text and shortcut, the entry %4")
                          .arg(menu->objectName(), text)
                          .arg(needed)
                          .arg(room.width());
        // Submenus are measured the same way to any depth, and their faults go into the same list.
        if (QMenu *submenu = action->menu())
            measureMenu(submenu, faults);
    }
}

} // namespace

// Lets QTest store a Language in a data column and QFETCH read it back. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(language::Language)

class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { scriptDialogs(); }
    void cleanup()
    {
        // QVERIFY2 returns from the function when it fails, so the language is put back before the
        // check. Otherwise one failing row would leave its language to the tests after it.
        const QString faults = dialogScriptFaults();
        language::useInWindow(Language::Portuguese);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    void texts_fit_the_fixed_layout_data() { languages(); }
    void texts_fit_the_fixed_layout()
    {
        QFETCH(Language, language);
        // The language is set before the window is opened, so the window is built with the texts
        // to be measured.
        language::useInWindow(language);
        const std::unique_ptr<MainWindow> mainWindow = openWindow();
        Measure measure;
        // findChildren() goes down through all levels, so texts inside group boxes are measured
        // along with the boxes. Hidden widgets are passed over, since they take no room on the
        // screen.
        for (QWidget *widget : parts(mainWindow).clientArea->findChildren<QWidget *>()) {
            if (!widget->isVisible())
                continue;
            // The line edit inside a spin box is a child of it and is skipped: the spin box
            // already stands for both as one obstacle.
            if (auto *box = qobject_cast<QGroupBox *>(widget))
                measure.groupBox(box);
            else if (auto *label = qobject_cast<QLabel *>(widget))
                measure.label(label);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                measure.button(button);
            else if (qobject_cast<QAbstractSpinBox *>(widget)
                     || (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget->parent())))
                measure.obstacle(widget);
        }
        // The status line's texts, once each has something to say.
        typeInto(parts(mainWindow).environmental->ratings[0], QStringLiteral("9"));
        QTest::keyClick(parts(mainWindow).environmental->ratings[0], Qt::Key_Tab);
        for (QLabel *label : parts(mainWindow).statusLine->findChildren<QLabel *>())
            if (label->isVisible())
                measure.label(label);
        // Runs once both the client area and the status line are measured. Their labels have
        // different parents, so each group is compared within itself.
        measure.checkOverlaps();
        // Guards against an empty pass: had no widgets been found, there would be no faults
        // either.
        QVERIFY2(measure.drawn.size() > 100, "the window's texts were not found");
        QVERIFY2(measure.faults.isEmpty(), qPrintable(measure.faults.join(u'\n')));
    }

    void menus_fit_data() { languages(); }
    void menus_fit()
    {
        QFETCH(Language, language);
        language::useInWindow(language);
        const std::unique_ptr<MainWindow> mainWindow = openWindow();
        QStringList faults;
        QMenuBar *bar = parts(mainWindow).menuBar;
        const QFontMetrics metrics = bar->fontMetrics();
        for (QAction *title : bar->actions()) {
            // right() is the last pixel inside the rectangle, so in a bar 400 px wide a title may
            // end at 399 at most. That is why the test below uses >= and not >.
            const QRect room = bar->actionGeometry(title);
            const int needed = metrics.horizontalAdvance(shownText(title->text()));
            // A title past the bar's end goes to the overflow button: not seen.
            if (room.isEmpty() || room.right() >= bar->width() || needed > room.width())
                faults << QStringLiteral("menu bar title «%1»: %2 px of text, its place %3 at %4 in a bar %5 px wide")
                              .arg(shownText(title->text()))
                              .arg(needed)
                              .arg(room.width())
                              .arg(room.x())
                              .arg(bar->width());
            // measureMenu() uses the pointer without testing it, so each title in the bar must
            // have a menu.
            measureMenu(title->menu(), faults);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The longest line the status line says: a calibration of the other method's
    // projects, a range, five-digit hours and a cost in the millions.
    void the_effort_line_shows_whole_figures_in_its_room_data() { languages(); }
    void the_effort_line_shows_whole_figures_in_its_room()
    {
        QFETCH(Language, language);
        language::useInWindow(language);
        const std::unique_ptr<MainWindow> mainWindow = openWindow();
        const WindowParts ui = parts(mainWindow);
        typeInto(ui.useCases->counts[2], QStringLiteral("999"));
        typeInto(ui.actors->counts[2], QStringLiteral("99"));
        QTest::keyClick(ui.actors->counts[2], Qt::Key_F9);
        // A copy is changed and handed back through changeDetails(), so the model sees the new
        // calibration, rate source and cost as one change.
        estimate::Details details = mainWindow->model()->details();
        estimate::Calibration calibration;
        calibration.projects = 12;
        calibration.rate = 24.99L;
        calibration.p25 = 20.13L;
        calibration.p75 = 30.51L;
        // The method of the calibration has to differ from the one the window uses, or there would
        // be no caution at the start of the line to look for further down.
        calibration.method = estimate::Method::Adaptado;
        details.effort.calibration = calibration;
        details.effort.rate = estimate::RateSource::Calibrated;
        details.effort.workload.costPerHour = 95.48L;
        details.effort.workload.currency = "BRL";
        // Nothing waits between this call and the reading of the label, so the status line has to
        // be up to date when it returns.
        mainWindow->model()->changeDetails(details, QStringLiteral("plan"));

        QLabel *line = ui.effortStatus;
        // The uncut line, built from the same figures, against which the shown one is compared.
        const QString whole = EffortStatus::text(ui.ptuc->ptuc->text(), details.effort, std::nullopt, U'.');
        const QString shown = line->text();
        const int needed = line->fontMetrics().horizontalAdvance(shown);
        const int room = line->contentsRect().width();
        QVERIFY2(needed <= room,
                 qPrintable(QStringLiteral("«%1» is %2 px wide, its place %3").arg(shown).arg(needed).arg(room)));
        // Whole pieces from the start, the caution first: no figure cut mid-number.
        const QString ellipsis = QStringLiteral(" · …");
        // chopped(1) removes the ellipsis but leaves the separator, so the cut must fall between
        // pieces. With "a · 8643 · c" as the whole, "a · 8643 · …" passes, while "a · 86 · …"
        // fails because "a · 86 · " is not a beginning of it.
        QVERIFY2(shown == whole
                     || (shown.endsWith(ellipsis) && (whole + QStringLiteral(" · ")).startsWith(shown.chopped(1))),
                 qPrintable(shown + QStringLiteral(" | ") + whole));
        const QString caution = language == Language::English ? QStringLiteral("Warning") : QStringLiteral("Atenção");
        QVERIFY2(shown.startsWith(caution), qPrintable(shown));
        // The effort's hours and range in sight; all of it in the tooltip.
        const QString hours = QString::fromStdString(
            estimate::hoursText(std::stold(ui.ptuc->ptuc->text().toStdString()) * calibration.rate, U'.'));
        // Hours are the points shown times the calibrated rate. The " h (" after them proves that
        // the range follows and was not dropped.
        QVERIFY2(shown.contains(hours + QStringLiteral(" h (")), qPrintable(shown));
        QVERIFY2(line->toolTip().contains(QStringLiteral("24.99")), qPrintable(line->toolTip()));
        QVERIFY2(line->toolTip().contains(QString::fromStdString(
                     estimate::methodWarning(calibration, mainWindow->model()->inputs().method))),
                 qPrintable(line->toolTip()));
        // Assistive tools get the same full text as the tooltip, even when the visible line is
        // shortened.
        QCOMPARE(line->accessibleDescription(), line->toolTip());
    }

    // Every heading and figure of the calibration's table whole in its column, and
    // every column in sight.
    void the_calibration_figures_fit_their_columns_data() { languages(); }
    void the_calibration_figures_fit_their_columns()
    {
        QFETCH(Language, language);
        language::useInWindow(language);
        const std::unique_ptr<MainWindow> mainWindow = openWindow();
        QTemporaryDir dir;
        // The five projects took 20, 22, 30, 30 and about 17.63 hours a point, so the table gets
        // both round and long figures.
        const QString path = writeFixture(dir.path(), QStringLiteral("history.csv"),
                                          "project,ptuc,actual-hours\nA,100,2000\nB,50,1100\nC,80,2400\nD,120,3600\n"
                                          "E,70,1234\n");
        CalibrationDialog *dialog = CalibrationDialog::open(mainWindow.get(), mainWindow->model());
        // The name must be set before the click, because the click is what asks for a file.
        FileDialog::setNextFileName(path);
        dialog->csvButton->click();
        // The file is loaded after click() has returned, so the test waits for the loading to end
        // and then for the table to show. The events still queued are handled before any column
        // width is read.
        QTRY_VERIFY(!dialog->isLoading());
        QTableWidget *table = dialog->figures;
        QTRY_VERIFY(table->isVisible());
        QCoreApplication::processEvents();
        QHeaderView *header = table->horizontalHeader();
        QStringList faults;
        const QFontMetrics metrics = header->fontMetrics();
        for (int column = 0; column < table->columnCount(); ++column) {
            QStyleOptionHeader option;
            option.initFrom(header);
            option.text = table->horizontalHeaderItem(column)->text();
            // Only the section's size matters here, so the rectangle starts at 0,0. The style then
            // takes its margins off and returns the room left for the heading.
            option.rect = QRect(0, 0, header->sectionSize(column), header->height());
            const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            if (metrics.horizontalAdvance(option.text) > label.width())
                faults << QStringLiteral("heading «%1»: %2 px, its place %3")
                              .arg(option.text)
                              .arg(metrics.horizontalAdvance(option.text))
                              .arg(label.width());
            // The space an item view keeps beside a cell's text: the style's focus margin plus one
            // pixel, on both sides. A style margin of 2 gives 2 × (2 + 1) = 6.
            const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            for (int row = 0; row < table->rowCount(); ++row) {
                const QString value = table->item(row, column)->text();
                const int width = table->fontMetrics().horizontalAdvance(value) + margin;
                if (width > table->columnWidth(column))
                    faults << QStringLiteral("«%1» under «%2»: %3 px, the column %4")
                                  .arg(value, option.text)
                                  .arg(width)
                                  .arg(table->columnWidth(column));
            }
        }
        // The columns together must be no wider than the viewport, and an offset other than 0
        // would mean that the table is scrolled sideways with its first column partly hidden.
        if (header->length() > table->viewport()->width() || header->offset() != 0)
            faults << QStringLiteral("the columns are %1 px, the table shows %2")
                          .arg(header->length())
                          .arg(table->viewport()->width());
        // With no rows, the loop over the cells would find nothing wrong, so the presence of
        // figures is checked as well.
        QVERIFY2(table->rowCount() > 3, "the figures were not shown");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Ajuda ▸ Como estimar within the screen, every line of it readable there.
    void the_help_fits_the_screen_data() { languages(); }
    void the_help_fits_the_screen()
    {
        QFETCH(Language, language);
        language::useInWindow(language);
        const std::unique_ptr<MainWindow> mainWindow = openWindow();
        QAction *entry = nullptr;
        // Takes the first entry of the menu, so the help must stay at the top of it for this test
        // to open the right dialog.
        for (QAction *action : parts(mainWindow).menuBar->findChild<QMenu *>(QStringLiteral("MenuAjuda"))->actions())
            if (!entry)
                entry = action;
        QVERIFY(entry);
        RealDialogs real;
        // Stands as the failure until the answer below runs and clears it, so a dialog that never
        // appears fails the test.
        QString faults = QStringLiteral("the help was not shown");
        // Registered before the entry is triggered, so that it is ready when the dialog opens. It
        // uses faults by reference, which is why the test waits for pending() to reach 0 before it
        // ends.
        real.answer([&](QDialog *dialog) {
            const QRect screen = dialog->screen()->availableGeometry();
            faults.clear();
            // frameGeometry() includes the title bar and borders, which must be on the screen too.
            if (!screen.contains(dialog->frameGeometry()))
                faults += QStringLiteral("the help at (%1,%2 %3×%4), the screen's room %5×%6\n")
                              .arg(dialog->frameGeometry().x())
                              .arg(dialog->frameGeometry().y())
                              .arg(dialog->frameGeometry().width())
                              .arg(dialog->frameGeometry().height())
                              .arg(screen.width())
                              .arg(screen.height());
            auto *text = dialog->findChild<QLabel *>(QStringLiteral("text"));
            if (!text)
                faults += QStringLiteral("no text\n");
            else if (text->wordWrap() ? text->heightForWidth(text->width()) > text->height()
                                      : text->sizeHint().width() > text->width())
                faults += QStringLiteral("its text is cut: %1×%2 shown\n").arg(text->width()).arg(text->height());
            // Past the box's bottom, a text is read by scrolling it.
            else if (text->mapTo(dialog, QPoint(0, text->height())).y() > dialog->height()) {
                bool scrolled = false;
                // Climbs from the text to the dialog, which ends because the text was found among
                // the dialog's descendants. A scroll area anywhere on the way is enough.
                for (QWidget *above = text->parentWidget(); above != dialog; above = above->parentWidget())
                    scrolled = scrolled || qobject_cast<QScrollArea *>(above);
                if (!scrolled)
                    faults += QStringLiteral("its text runs past the box, with nothing to scroll it\n");
            }
            // Closes the dialog whatever was found; the faults are judged after it has gone.
            dialog->reject();
        });
        entry->trigger();
        QTRY_COMPARE(real.pending(), 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // Narrower than its line, the status line drops whole pieces from the end.
    void a_narrow_effort_line_drops_whole_pieces_from_its_end()
    {
        // The figures belong together: 69146 hours are 8643,3 days of 8 hours, and the range has
        // the same proportions as the rates 20.13, 24.99 and 30.51 used above.
        const QStringList pieces {QStringLiteral("Esforço: 69146 h (55699–84420)"), QStringLiteral("8643,3 dias"),
                                  QStringLiteral("R$ 6.602.091,63")};
        const QFontMetrics metrics {QFont()};
        const auto width = [&](const QString &text) { return metrics.horizontalAdvance(text); };
        const QString all = pieces.join(QStringLiteral(" · "));
        const QString two = pieces[0] + QStringLiteral(" · ") + pieces[1] + QStringLiteral(" · …");
        const QString one = pieces[0] + QStringLiteral(" · …");
        // Each limit is tried at the exact width and one pixel below it. At width(all) − 1 the
        // last piece goes, and the ellipsis in its place is narrower than the piece, so the
        // shorter line fits.
        const struct {
            int room;
            QString shown;
        } cases[] = {
            {0, all}, // not laid out yet
            {width(all), all}, {width(all) - 1, two}, {width(two), two}, {width(two) - 1, one},
            {10, one}, // the effort is kept however narrow
        };
        for (const auto &each : cases)
            QCOMPARE(EffortStatus::fitted(pieces, metrics, each.room), each.shown);
    }

    // The measure itself, on a made-up panel with one fault of each kind.
    void a_cut_text_and_an_overlap_are_named()
    {
        QWidget panel;
        panel.resize(300, 200);
        auto *cut = new QLabel(QStringLiteral("Quantidade de Atores"), &panel);
        cut->setObjectName(QStringLiteral("Cut"));
        // 30 px is too narrow for this text, while the height of 20 is meant to be enough, so the
        // label gives one fault and not two.
        cut->setGeometry(0, 0, 30, 20);
        auto *left = new QLabel(QStringLiteral("Peso"), &panel);
        left->setObjectName(QStringLiteral("Left"));
        left->move(0, 40);
        left->adjustSize();
        auto *right = new QLabel(QStringLiteral("Resultado"), &panel);
        right->setObjectName(QStringLiteral("Right"));
        // Starts halfway across the left label at the same height, so both texts fit their own
        // labels but share pixels.
        right->move(left->width() / 2, 40);
        right->adjustSize();
        auto *radio = new QRadioButton(QStringLiteral("Adaptado"), &panel);
        radio->setObjectName(QStringLiteral("Radio"));
        // The 40 px include the radio button's indicator, so the caption has even less than that.
        radio->setGeometry(0, 80, 40, 20);
        auto *box = new QGroupBox(QStringLiteral("Quantifique os atores de acordo com sua complexidade:"), &panel);
        box->setObjectName(QStringLiteral("Box"));
        box->setGeometry(0, 120, 100, 60);
        panel.show();
        // The style's rectangles and the labels' sizes are read once the panel is really on the
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        Measure measure;
        measure.label(cut);
        measure.label(left);
        measure.label(right);
        measure.button(radio);
        measure.groupBox(box);
        measure.checkOverlaps();
        const QString faults = measure.faults.join(u'\n');
        for (const char *fault : {"Cut «Quantidade de Atores»: its text is", "Left «Peso» (0,40",
                                  "Radio «Adaptado»: its text is", "Box «Quantifique"})
            QVERIFY2(faults.contains(QString::fromUtf8(fault)), qPrintable(faults));
        // The exact count shows that nothing is reported twice or without cause: three cut texts
        // and one overlap, with the widgets in separate rows so that no others meet.
        QCOMPARE(measure.faults.size(), 4);
    }

private:
    static void languages()
    {
        // The column name must be the variable name given to QFETCH in each test. Every _data
        // function here calls this one, so a new language is added in this place.
        QTest::addColumn<Language>("language");
        QTest::newRow("Português") << Language::Portuguese;
        QTest::newRow("English") << Language::English;
    }
};

USECASEPOINT_TEST_MAIN(TextFitTest)

#include "text_fit_test.moc"

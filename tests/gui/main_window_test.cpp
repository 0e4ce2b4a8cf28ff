// SPDX-License-Identifier: GPL-3.0-or-later
// The window frame: its fixed geometry and panels, the keyboard order, the
// question asked before closing, the error box and the decimal separator.

#include "model/EstimateModel.h"
#include "tests/support/TestSupport.h"
#include "widgets/Application.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "widgets/Notice.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"
#include "window/StaleMarks.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

#include <functional>
#include <new>
#include <stdexcept>

// Checks the main window as a user meets it, by clicking and typing through the widgets that the
// base case exposes as mainWindow and ui, then reading back texts, geometry and focus. Where a
// function has a twin ending in _data, Qt Test runs it once per row. A box's answer is set up
// before the action that opens the box, either as a scripted reply or as a press on the real
// dialog. The one member field holds the separator seen before any test switches the locale. The
// declaration below lets a handler travel as a data column.
Q_DECLARE_METATYPE(std::function<void()>)

class MainWindowTest : public WindowTestCase
{
    Q_OBJECT

    QString separatorAtStart;

private slots:
    // Qt Test runs this once before the first test, so the value is taken before any test switches
    // the locale. The separator is the second character of the shown number: "0,5" gives ",".
    void initTestCase() { separatorAtStart = shownDecimal(0.5L).mid(1, 1); }

    void window_has_its_caption_and_a_fixed_client_area()
    {
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("Use Case Point - Pós Graduação - OBX - MQ - 417"));
        // The panels' ground keeps its size; the window grows by the menu bar above it.
        QCOMPARE(ui.clientArea->size(), QSize(975, 677));
        // The three bands stack without a gap: menu bar, panels, status line. Each check places
        // one band from the height of those above it, because the bars' heights depend on the
        // style and font while 677 is fixed.
        QCOMPARE(ui.clientArea->pos(), QPoint(0, ui.menuBar->height()));
        QCOMPARE(ui.menuBar->geometry(), QRect(0, 0, 975, ui.menuBar->height()));
        QVERIFY(ui.menuBar->height() > 0);
        // The status line under the panels, the window's width, nothing cut.
        QVERIFY(ui.statusLine->isVisible());
        QVERIFY(ui.statusLine->height() > 0);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a menu bar 22
        // high the panels fill rows 22 to 698 and the status line starts at 699.
        QCOMPARE(ui.statusLine->geometry(),
                 QRect(0, ui.clientArea->geometry().bottom() + 1, 975, ui.statusLine->height()));
        QCOMPARE(mainWindow->size(), QSize(975, ui.menuBar->height() + 677 + ui.statusLine->height()));
        // Equal minimum and maximum sizes are what keep the user from resizing the window; the
        // missing maximize button alone would not stop a drag of the border.
        QCOMPARE(mainWindow->minimumSize(), mainWindow->size());
        QCOMPARE(mainWindow->maximumSize(), mainWindow->size());
        const Qt::WindowFlags flags = mainWindow->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Set once the first frame is painted.
        QTRY_VERIFY(!mainWindow->windowIcon().isNull());
    }

    void window_has_its_size_before_it_is_shown()
    {
        // Centring at start uses this size; a layout still to settle would give Qt's default.
        MainWindow fresh;
        QCOMPARE(fresh.width(), 975);
        QVERIFY(fresh.height() > 677);
        // The bars are asked for their size hints rather than their heights, because this window
        // is never shown and its bars need not have their final geometry yet.
        QCOMPARE(fresh.height(),
                 parts(fresh).menuBar->sizeHint().height() + 677 + parts(fresh).statusLine->sizeHint().height());
    }

    void window_is_centred_on_the_screen_but_never_off_its_edge()
    {
        centreOnScreen(mainWindow.get());
        const QRect screen = mainWindow->screen()->geometry();
        // The frame's size counts the title bar and borders as well, so it is the whole window
        // that stands in the middle and not just its contents.
        const QSize outer = mainWindow->frameGeometry().size();
        // The max() keeps the title bar and the left edge reachable on a small screen. A frame 975
        // wide on a screen 800 wide would start at -87 and is held at 0; on one 1920 wide it
        // starts at 472.
        QCOMPARE(mainWindow->frameGeometry().left(), screen.left() + std::max(0, (screen.width() - outer.width()) / 2));
        QCOMPARE(mainWindow->frameGeometry().top(), screen.top() + std::max(0, (screen.height() - outer.height()) / 2));
        QVERIFY(mainWindow->frameGeometry().left() >= screen.left());
    }

    void panels_stand_at_their_places_data()
    {
        // Each row names a widget by its object name and gives its rectangle relative to the
        // panels' ground, so the menu bar's height plays no part in these numbers.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("actors") << "GroupBox1" << QRect(8, 1, 313, 137);
        QTest::newRow("use cases") << "GroupBox2" << QRect(336, 1, 473, 137);
        QTest::newRow("PTNA") << "GroupBox3" << QRect(816, 1, 153, 137);
        QTest::newRow("environmental") << "GroupBox4" << QRect(8, 145, 641, 209);
        QTest::newRow("technical") << "GroupBox5" << QRect(8, 353, 641, 321);
        QTest::newRow("FCA") << "GroupBox6" << QRect(656, 145, 153, 137);
        QTest::newRow("FCT") << "GroupBox7" << QRect(656, 353, 153, 137);
        QTest::newRow("PTUC") << "GroupBox8" << QRect(816, 497, 153, 137);
        QTest::newRow("credits") << "GroupBox9" << QRect(664, 497, 145, 177);
        QTest::newRow("actor frame") << "Bevel1" << QRect(816, 150, 153, 131);
        QTest::newRow("use case frame") << "Bevel2" << QRect(816, 357, 153, 132);
        QTest::newRow("banner") << "Panel1" << QRect(656, 289, 313, 57);
        QTest::newRow("close button") << "SpeedButton5" << QRect(848, 649, 89, 22);
    }
    void panels_stand_at_their_places()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto *widget = mainWindow->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // The parent is checked before the rectangle because geometry() is relative to the parent;
        // the same numbers inside another widget would be a different place.
        QCOMPARE(widget->parentWidget(), ui.clientArea);
        QCOMPARE(widget->geometry(), geometry);
    }

    void panels_carry_their_captions()
    {
        // GroupBox9 is fetched by its object name, the others through ui. A name that is not found
        // would give a null box, which the loop below dereferences.
        const QList<QPair<QGroupBox *, QString>> captions = {
            {ui.actors, QStringLiteral("Quantifique os atores de acordo com sua complexidade:")},
            {ui.useCases, QStringLiteral("Quantifique os Casos de Uso de acordo com sua complexidade:")},
            {ui.ptna, QStringLiteral("PTNA")},
            {ui.environmental, QStringLiteral("Atribuir valores para os fatores de Complexidade Ambiental (FCA)")},
            {ui.technical, QStringLiteral("Atribuir valores para os fatores de Complexidade Técnica (FCT)")},
            {ui.fca, QStringLiteral("FCA")},
            {ui.fct, QStringLiteral("FCT")},
            {ui.ptuc, QStringLiteral("PTUC")},
            {mainWindow->findChild<QGroupBox *>(QStringLiteral("GroupBox9")), QStringLiteral("Sobre...")},
        };
        for (const auto &[box, caption] : captions)
            QCOMPARE(box->title(), caption);
        QCOMPARE(ui.closeButton->text(), QStringLiteral("Fechar"));
    }

    void every_control_is_found_by_its_designer_name()
    {
        QStringList missing;
        // Collects the absent names instead of stopping at the first, so one failing run lists
        // them all. Numbering starts at 1 and includes last: "Image" with 3 looks for Image1,
        // Image2 and Image3.
        auto expect = [&](const QString &prefix, int last) {
            for (int i = 1; i <= last; ++i)
                if (!mainWindow->findChild<QWidget *>(prefix + QString::number(i)))
                    missing << prefix + QString::number(i);
        };
        expect(QStringLiteral("SpinEdit"), 27);
        expect(QStringLiteral("Edit"), 38);
        expect(QStringLiteral("SpeedButton"), 6);
        expect(QStringLiteral("GroupBox"), 9);
        expect(QStringLiteral("Image"), 3);
        expect(QStringLiteral("Bevel"), 2);
        for (const char *name : {"RadioGroup1", "Panel1", "Label117", "Label118", "Label119", "Label120"})
            if (!mainWindow->findChild<QWidget *>(QString::fromLatin1(name)))
                missing << QString::fromLatin1(name);
        QCOMPARE(missing, QStringList());
        QCOMPARE(mainWindow->objectName(), QStringLiteral("FormPrincipal"));
    }

    void window_opens_with_zeros_karner_and_empty_results()
    {
        for (auto *spin : mainWindow->findChildren<SpinEdit *>())
            QCOMPARE(spin->text(), QStringLiteral("0"));
        QCOMPARE(ui.useCases->method->itemIndex(), 0);
        for (auto *edit : mainWindow->findChildren<ResultField *>()) {
            // Only these three start with a zero; the other results start empty. The difference
            // can be seen in use, since calculating PTUC while its factors are still empty ends in
            // the error box tested further down.
            const bool ptna = edit == ui.ptna->tpnaa || edit == ui.ptna->tpnauc || edit == ui.ptna->ptna;
            QCOMPARE(edit->text(), ptna ? QStringLiteral("0") : QString());
            QVERIFY(edit->isEnabled());
            QVERIFY(edit->isReadOnly());
            // Click focus lets the user select and copy a result with the mouse while Tab passes
            // it by, which the tab order test relies on.
            QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
        }
        // The counts guard the loops above, which would pass without checking anything if
        // findChildren() returned an empty list.
        QCOMPARE(mainWindow->findChildren<ResultField *>().size(), 38);
        QCOMPARE(mainWindow->findChildren<SpinEdit *>().size(), 27);
    }

    void the_window_shows_its_estimate_and_writes_what_is_typed_into_it()
    {
        EstimateModel *model = mainWindow->model();
        // Typed, not yet committed: the estimate holds what the field would commit to.
        typeInto(ui.actors->counts[1], QStringLiteral("1500"));
        // The limit applies to what the model reads, before the field itself is corrected: 1500
        // typed becomes 1000 here.
        QCOMPARE(model->input(1), 1000);
        typeInto(ui.technical->ratings[12], QStringLiteral("4"));
        QCOMPARE(model->inputs().technical[12], 4);
        // Index 1 is the second radio button, which the next check ties to Adaptado; index 0 is
        // the method the window opens with.
        click(ui.useCases->method->findChildren<QRadioButton *>().at(1));
        QVERIFY(model->inputs().method == estimate::Method::Adaptado);

        // A step of the window is the estimate's, and the fields show its texts.
        click(ui.actors->calculateButton);
        // The second kind of actor weighs 2 and the other counts are zero, so the capped 1000
        // gives 2000. The uncapped 1500 would have given 3000.
        QCOMPARE(QString::fromStdString(model->text(estimate::Field::Tpnaa)), QStringLiteral("2000"));
        QCOMPARE(ui.actors->sum->text(), QStringLiteral("2000"));
        QCOMPARE(ui.ptna->ptna->text(), QString::fromStdString(model->text(estimate::Field::Ptna)));

        // What the estimate is told, the window shows.
        estimate::Inputs inputs;
        inputs.useCases = {3, 0, 0};
        inputs.environmental[7] = 2;
        // The whole set of inputs is replaced, not merged. Whatever the fresh Inputs leaves at its
        // default returns to zero, so the count typed as 1500 shows "0" and the method goes back
        // to index 0.
        model->setInputs(inputs);
        QCOMPARE(ui.useCases->counts[0]->text(), QStringLiteral("3"));
        QCOMPARE(ui.actors->counts[1]->text(), QStringLiteral("0"));
        QCOMPARE(ui.environmental->ratings[7]->text(), QStringLiteral("2"));
        QCOMPARE(ui.useCases->method->itemIndex(), 0);
        model->calculateAll();
        // Field numbers run from 1 to fieldCount inclusive, so the loop compares each result's
        // widget with the model's text for the same field.
        for (int number = 1; number <= estimate::fieldCount; ++number) {
            const estimate::Field field = estimate::fieldAt(number);
            QCOMPARE(ui.resultField(field)->text(), QString::fromStdString(model->text(field)));
            QVERIFY(!ui.resultField(field)->isStale());
        }
        // The out-of-date marks are the estimate's set.
        typeInto(ui.useCases->counts[0], QStringLiteral("5"));
        // Changing a use case count makes the use case total out of date but leaves the actors'
        // sum alone, because that sum does not depend on it. The status text is then built from
        // the model's own count of stale fields.
        QVERIFY(model->isStale(estimate::Field::Tpnauc));
        QVERIFY(ui.useCases->sum->showsStaleMark());
        QVERIFY(!ui.actors->sum->showsStaleMark());
        QCOMPARE(ui.staleStatus->text(), StaleMarks::summary(model->staleCount()));
    }

    void a_correction_shows_beside_its_field_and_stays_in_the_status_line()
    {
        QCOMPARE(ui.correctionStatus->text(), QString());
        typeInto(ui.technical->ratings[0], QStringLiteral("7"));
        // The calculation commits the field it reads; the button takes no focus.
        click(ui.fct->calculateButton);
        QCOMPARE(ui.technical->ratings[0]->text(), QStringLiteral("5"));
        const QString notice = QString::fromUtf8("«7» passa do máximo 5: ficou 5");
        // The pointer is tested first because current() can be null while no notice exists; the
        // lines after it dereference it.
        QVERIFY(Notice::current() && Notice::current()->isVisible());
        QCOMPARE(Notice::current()->text(), notice);
        // The notice sits just under the field, left edges aligned with a gap of 2 pixels. The
        // field's corner is mapped to screen coordinates to be comparable with the notice's
        // position.
        QCOMPARE(Notice::current()->pos(),
                 ui.technical->ratings[0]->mapToGlobal(QPoint(0, ui.technical->ratings[0]->height() + 2)));
        QCOMPARE(ui.correctionStatus->text(), QString::fromUtf8("Última correção: ") + notice);
        // The notice goes; the status line keeps it until the next correction.
        Notice::current()->hideTimer().start(0);
        QTRY_VERIFY(!Notice::current()->isVisible());
        QCOMPARE(ui.correctionStatus->text(), QString::fromUtf8("Última correção: ") + notice);
        typeInto(ui.actors->counts[0], QStringLiteral("1500"));
        // Here leaving the field commits it, where the first correction came from a calculation.
        // Both ways must reach the status line, and the newer correction replaces the older.
        QTest::keyClick(ui.actors->counts[0], Qt::Key_Tab);
        QCOMPARE(ui.correctionStatus->text(),
                 QString::fromUtf8("Última correção: «1500» passa do máximo 1000: ficou 1000"));
    }

    void typing_at_start_replaces_the_first_fields_zero()
    {
        QVERIFY(ui.actors->counts[0]->hasFocus());
        // The key goes to whatever holds the focus, as real typing does. The zero has to be
        // selected at that moment; with a bare caret the 2 would be added beside it, giving "20"
        // or "02".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QCOMPARE(ui.actors->counts[0]->text(), QStringLiteral("2"));
    }

    void tab_walks_the_spin_fields_and_the_method_in_order()
    {
        QVERIFY(ui.actors->counts[0]->hasFocus());
        QStringList walked;
        // There are 28 stops: 27 spin fields and the method group, which counts as one stop
        // because Tab enters a radio group once.
        for (int i = 0; i < 28; ++i) {
            QWidget *focus = QApplication::focusWidget();
            // The focus may rest on an unnamed child inside a composite field, so the walk climbs
            // to the nearest named ancestor. It stops early at a radio button, which stands for
            // its whole group.
            while (focus && focus->objectName().isEmpty() && !qobject_cast<QRadioButton *>(focus))
                focus = focus->parentWidget();
            walked << (qobject_cast<QRadioButton *>(focus) ? QStringLiteral("RadioGroup1") : focus->objectName());
            // Tab is sent to the widget that really has the focus, not to the named ancestor found
            // above, so the key takes the path it would take from the keyboard.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList expected;
        for (int i = 1; i <= 6; ++i)
            expected << QStringLiteral("SpinEdit%1").arg(i);
        expected << QStringLiteral("RadioGroup1");
        for (int i = 7; i <= 27; ++i)
            expected << QStringLiteral("SpinEdit%1").arg(i);
        QCOMPARE(walked, expected);
        // The 28th Tab has to wrap round to the first field, which shows that no further stop
        // hides between the last field and the first.
        QVERIFY(ui.actors->counts[0]->hasFocus());
    }

    void buttons_never_take_the_focus()
    {
        for (auto *button : mainWindow->findChildren<SpeedButton *>())
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // The text is left uncommitted on purpose. The click must use it without moving the focus:
        // 7 actors of weight 2 give 14, and the caret stays where the user was typing.
        typeInto(ui.actors->counts[1], QStringLiteral("7"));
        click(ui.actors->calculateButton);
        QVERIFY(ui.actors->counts[1]->hasFocus());
        QCOMPARE(ui.actors->counts[1]->text(), QStringLiteral("7"));
        QCOMPARE(ui.actors->rowResults[1]->text(), QStringLiteral("14"));
    }

    void fechar_asks_before_closing_data()
    {
        // An answer is either a button's text, with its mnemonic mark, or the name of a key that
        // the test looks up. Enter and Escape have opposite results: Enter accepts the default,
        // Yes, and Escape counts as No.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Yes button") << "&Yes" << true;
        QTest::newRow("No button") << "&No" << false;
        QTest::newRow("Y key") << "Y" << true;
        QTest::newRow("N key") << "N" << false;
        QTest::newRow("Enter takes the default") << "Enter" << true;
        QTest::newRow("Escape") << "Escape" << false;
    }
    void fechar_asks_before_closing()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        // Nothing unsaved: the question of the unsaved changes is the estimate files' test.
        const QMap<QString, Qt::Key> keys = {{QStringLiteral("Y"), Qt::Key_Y},
                                             {QStringLiteral("N"), Qt::Key_N},
                                             {QStringLiteral("Enter"), Qt::Key_Return},
                                             {QStringLiteral("Escape"), Qt::Key_Escape}};
        // The real box, answered by key and by button.
        RealDialogs boxes;
        // Names found in the key map are sent as key presses and the rest are taken as button
        // texts. The answer is queued before the click because the box waits for its reply while
        // the click is still being handled.
        if (keys.contains(answer))
            boxes.answerKey(keys[answer]);
        else
            boxes.answerPress(answer);

        click(ui.closeButton);

        // Nothing pending means that the queued answer was used, and nothing unexpected means that
        // no other dialog turned up. Together with the count of one they show that the question
        // was asked exactly once.
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(boxes.unexpected(), QStringList());
        QCOMPARE(boxes.seen().size(), 1);
        const SeenBox &box = boxes.seen().first();
        QCOMPARE(box.title, QStringLiteral("Confirm"));
        QCOMPARE(box.text, QStringLiteral("Deseja realmente sair?"));
        QCOMPARE(box.buttons, QStringList({QStringLiteral("&Yes"), QStringLiteral("&No")}));
        QVERIFY(box.hasIcon);
        QCOMPARE(mainWindow->isVisible(), !closes);
    }

    void confirmation_opens_on_yes_with_the_focus()
    {
        bool yesHasFocus = false;
        bool yesIsDefault = false;
        RealDialogs boxes;
        // The callback runs while the box is open and only records what it sees. A QVERIFY inside
        // it would return from the lambda alone and leave the box unanswered. It ends by pressing
        // No, so the window survives for the last check.
        boxes.answer([&](QDialog *box) {
            QPushButton *yes = buttonWithText(box, QStringLiteral("&Yes"));
            // Focus and default are separate things in Qt: the focused button answers Space, the
            // default one answers Enter. Both are checked, and the null test keeps a missing
            // button from crashing the callback.
            yesHasFocus = yes && box->focusWidget() == yes;
            yesIsDefault = yes && yes->isDefault();
            buttonWithText(box, QStringLiteral("&No"))->click();
        });
        click(ui.closeButton);
        QCOMPARE(boxes.pending(), 0);
        QVERIFY(yesHasFocus);
        QVERIFY(yesIsDefault);
        QVERIFY(mainWindow->isVisible());
    }

    void closing_the_window_any_other_way_asks_too()
    {
        MessageBox::setNextAnswer(MessageBox::No);
        // close() returns false when the window refuses the close event, so the result tells
        // whether the answer was obeyed without going through the Fechar button.
        QVERIFY(!mainWindow->close());
        QVERIFY(mainWindow->isVisible());
        MessageBox::setNextAnswer(MessageBox::Yes);
        QVERIFY(mainWindow->close());
        // Two attempts, two questions: a refused close must not keep the next one from asking
        // again.
        QCOMPARE(MessageBox::shown().size(), 2);
        for (const SeenBox &box : MessageBox::shown())
            QCOMPARE(box.text, QStringLiteral("Deseja realmente sair?"));
    }

    // A reason of many words wraps, so the box stays narrower than a screen; a short
    // one keeps its single line.
    void a_long_message_wraps_and_a_short_one_keeps_its_line()
    {
        const QString shortText = QStringLiteral("Deseja realmente sair?");
        // One sentence has 66 characters, so six of them make 396. That is far more than the 80
        // average characters the box may be wide, which forces the text onto several lines.
        const QString longText
            = QStringLiteral("o arquivo tem 17 MiB, mais que os 16 MiB que um arquivo pode ter; ").repeated(6);
        for (const QString &text : {shortText, longText}) {
            MessageBox box(nullptr, QStringLiteral("Use Case Point"), text, QStyle::SP_MessageBoxCritical);
            box.addButton(QStringLiteral("OK"), MessageBox::Ok);
            // The box is never shown, so its layout has to be settled by hand before the label's
            // width and height mean anything.
            box.adjustSize();
            const auto *label = box.findChild<QLabel *>(QStringLiteral("text"));
            QVERIFY(label);
            const int oneLine = label->fontMetrics().height();
            const int average = label->fontMetrics().averageCharWidth();
            if (text == shortText) {
                QVERIFY(!label->wordWrap());
                QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
            } else {
                // The limit is measured in average character widths rather than pixels, so it
                // holds for whatever font the machine running the test uses.
                QVERIFY2(box.width() <= average * 80, qPrintable(QString::number(box.width())));
                // 396 characters at no more than 80 to a line need about five lines. A lower label
                // would mean that part of the message is cut off.
                QVERIFY(label->height() >= 5 * oneLine); // every word still shown
            }
        }
    }

    void failure_in_a_handler_shows_the_error_box_and_the_program_goes_on()
    {
        MessageBox::setNextAnswer(MessageBox::Ok);
        // No factor has been calculated yet, so PTUC tries to read a number from an empty text.
        // The quotes with nothing between them in the message below are that text.
        click(ui.ptuc->calculateButton);
        QCOMPARE(MessageBox::shown().size(), 1);
        const SeenBox &box = MessageBox::shown().first();
        QCOMPARE(box.title, Application::title());
        QCOMPARE(box.title, QStringLiteral("Use Case Point")); // the program's name, not its file's
        QCOMPARE(box.text, QStringLiteral("'' is not a valid floating point value."));
        QCOMPARE(box.buttons, QStringList(QStringLiteral("OK")));
        QVERIFY(box.hasIcon);

        // A second calculation shows that the window still works after the failure. The sum was
        // empty when the window opened, so "0" can only come from this click.
        click(ui.actors->calculateButton);
        QCOMPARE(ui.actors->sum->text(), QStringLiteral("0"));
    }

    // Qt's own dialogs and buttons, which the program does not word, in Portuguese too.
    void qt_own_texts_speak_portuguese()
    {
        // These buttons are made by Qt without any text from the program, so Portuguese labels
        // appear only if Qt's own translation is in force.
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
        QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), QStringLiteral("Fechar"));
        QFileDialog dialog(mainWindow.get());
        // The native dialog of the desktop has no Qt widgets inside, so the button box could not
        // be found there. Save mode is needed as well, since an opening dialog offers Open instead
        // of Save.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        QCOMPARE(box->button(QDialogButtonBox::Save)->text(), QStringLiteral("&Salvar"));
    }

    void application_title_comes_from_the_file_name_data()
    {
        // The rows fix the rule piece by piece: drop the folder, cut at the first dot, keep the
        // first character as it is and put the rest in lower case. The folder goes first, or the
        // dot in "/opt/a.b/Calc" would cut the path too early.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("windows name") << "ABC_Def.EXE"
                                      << "Abc_def";
        QTest::newRow("in a folder") << "/usr/bin/usecasepoint"
                                     << "usecasepoint";
        QTest::newRow("cut at the first dot") << "/opt/My.Tool.bin"
                                              << "My";
        QTest::newRow("capital kept first") << "UseCasePoint"
                                            << "Usecasepoint";
        QTest::newRow("dotted folder") << "/opt/a.b/Calc"
                                       << "Calc";
    }
    void application_title_comes_from_the_file_name()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QCOMPARE(Application::titleFromFileName(file), title);
    }

    void message_gets_a_closing_period_only_after_a_later_character_data()
    {
        // The rows fit a comparison by character code: a period is added when the last character
        // comes after "." in code order. That explains why a closing parenthesis, a quote and a
        // blank get none, while digits and accented letters do.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "abc"
                                << "abc.";
        QTest::newRow("digit") << "error 9"
                               << "error 9.";
        QTest::newRow("quote") << "'x'"
                               << "'x'";
        QTest::newRow("accented") << "não é"
                                  << "não é.";
        QTest::newRow("period") << "done."
                                << "done.";
        QTest::newRow("blank") << "done "
                               << "done ";
        QTest::newRow("bang") << "done!"
                              << "done!";
        QTest::newRow("parenthesis") << "(done)"
                                     << "(done)";
        // The dash and the slash are the neighbours of the period in code order, 0x2D and 0x2F
        // around 0x2E. They pin the border from both sides: "done-" stays as it is and "a/"
        // becomes "a/.".
        QTest::newRow("dash") << "done-"
                              << "done-";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("slash") << "a/"
                               << "a/.";
    }
    void message_gets_a_closing_period_only_after_a_later_character()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(withClosingPeriod(message), shown);
    }

    void separator_follows_a_locale_change_data()
    {
        // The Egyptian row uses a separator outside ASCII, so code that knows only the point and
        // the comma, or that works byte by byte, would fail there.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("sevenAndHalf");
        QTest::newRow("C") << QLocale::c() << "7.5";
        QTest::newRow("Brazil") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "7,5";
        QTest::newRow("Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt) << QString::fromUtf8("7\u066b5");
    }
    void separator_follows_a_locale_change()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, sevenAndHalf);
        switchLocale(locale);
        QCOMPARE(shownDecimal(7.5L), sevenAndHalf);
        // Reading back must undo the showing. The exact comparison is sound because 7.5 has an
        // exact binary form.
        QCOMPARE(readShownDecimal(sevenAndHalf), 7.5L);
    }

    void separator_at_start_is_the_environment_locale()
    {
        // Run once per locale by the test list, with the expected symbol beside it.
        QCOMPARE(separatorAtStart, qEnvironmentVariable("EXPECTED_SEPARATOR", QStringLiteral(".")));
    }

    // What slips past a handler ends in a box, never in an end of the program: its
    // own words, or, when memory ran out, words a user can act on.
    void a_failure_of_a_handler_is_shown_in_a_box_data()
    {
        QTest::addColumn<std::function<void()>>("handler");
        QTest::addColumn<QString>("said");
        // The lambda is wrapped by hand because the row's << operator takes the type from its
        // argument, and a bare lambda would not match the column's std::function type.
        QTest::newRow("out of memory") << std::function<void()>([] {
            throw std::bad_alloc();
        }) << QStringLiteral("Não há memória para concluir esta operação; nada mais foi feito.");
        QTest::newRow("any other") << std::function<void()>([] { throw std::runtime_error("falhou assim"); })
                                   << QStringLiteral("falhou assim."); // the box ends it with a period
    }
    void a_failure_of_a_handler_is_shown_in_a_box()
    {
        QFETCH(std::function<void()>, handler);
        QFETCH(QString, said);
        MessageBox::resetScript();
        MessageBox::setNextAnswer(MessageBox::Ok);
        // The exception has to stop inside this call. Were it to escape, the checks below would
        // not be reached and the row would fail.
        guarded(handler);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().constFirst().text, said);
    }
};

USECASEPOINT_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

#include "tests/support/TestSupport.h"

#include "widgets/ResultField.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

ModalAnswers::ModalAnswers()
{
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, &ModalAnswers::poll);
    timer.start();
}

ModalAnswers::~ModalAnswers() = default;

void ModalAnswers::expect(Answer answer)
{
    answers.append(std::move(answer));
}

void ModalAnswers::expectPress(const QString &buttonText)
{
    expect([buttonText](QWidget *box) {
        if (QPushButton *button = buttonWithText(box, buttonText))
            button->click();
    });
}

void ModalAnswers::expectKey(Qt::Key key)
{
    expect([key](QWidget *box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key); });
}

void ModalAnswers::poll()
{
    QWidget *box = QApplication::activeModalWidget();
    if (!box || box == lastBox || !box->isVisible())
        return;
    lastBox = box;
    boxes.append(describeBox(box));
    if (answers.isEmpty()) {
        // Nobody expected this box: note it and get it out of the way rather than hang.
        surprises.append(boxes.last().title + QStringLiteral(": ") + boxes.last().text);
        box->close();
        return;
    }
    const Answer answer = answers.takeFirst();
    answer(box);
}

SeenBox describeBox(QWidget *box)
{
    SeenBox seen;
    seen.title = box->windowTitle();
    if (auto *text = box->findChild<QLabel *>(QStringLiteral("text")))
        seen.text = text->text();
    if (auto *icon = box->findChild<QLabel *>(QStringLiteral("icon")))
        seen.hasIcon = !icon->pixmap().isNull();
    for (QPushButton *button : box->findChildren<QPushButton *>())
        seen.buttons.append(button->text());
    return seen;
}

QPushButton *buttonWithText(QWidget *box, const QString &text)
{
    for (QPushButton *button : box->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

std::unique_ptr<MainWindow> openWindow()
{
    auto form = std::make_unique<MainWindow>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    return form;
}

void typeInto(SpinEdit *spin, const QString &text)
{
    spin->setFocus(Qt::TabFocusReason);
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void switchLocale(const QLocale &locale)
{
    QLocale::setDefault(locale);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

void WindowTestCase::init()
{
    boxes = std::make_unique<ModalAnswers>();
    form = openWindow();
}

void WindowTestCase::cleanup()
{
    QVERIFY2(boxes->unexpected().isEmpty(), qPrintable(boxes->unexpected().join(u'\n')));
    QCOMPARE(boxes->pending(), 0);
    form.reset();
    boxes.reset();
    switchLocale(QLocale::c());
}

void addPlacementColumns()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
}

void addPlacement(const char *control, const char *parent, const QRect &geometry)
{
    QTest::newRow(control) << QString::fromLatin1(parent) << geometry;
}

void checkPlacement(const QWidget *window)
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    const auto *control = window->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(control, QTest::currentDataTag());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
}

QStringList texts(const QList<ResultField *> &edits)
{
    QStringList shown;
    for (const ResultField *edit : edits)
        shown << edit->text();
    return shown;
}

void typeAll(const QList<SpinEdit *> &spins, const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        typeInto(spins[i], texts[i]);
}

#include "TestSupport.h"

#include "Controls.h"
#include "UnitPrincipal.h"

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

std::unique_ptr<TFormPrincipal> openWindow()
{
    auto form = std::make_unique<TFormPrincipal>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    return form;
}

void typeInto(TSpinEdit *spin, const QString &text)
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

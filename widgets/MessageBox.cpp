// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MessageBox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

MessageBox::MessageBox(QWidget *parent, const QString &caption, const QString &text, QStyle::StandardPixmap icon)
    : QDialog(parent)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);

    auto *iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("icon"));
    iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(32, 32));
    iconLabel->setAlignment(Qt::AlignTop);
    auto *textLabel = new QLabel(text, this);
    textLabel->setObjectName(QStringLiteral("text"));
    textLabel->setTextFormat(Qt::PlainText);
    // A long reason wraps at about sixty characters: one line wider than the
    // screen cannot be read. A short one keeps its line as it was.
    const QFontMetrics metrics = textLabel->fontMetrics();
    const int widest = metrics.averageCharWidth() * 60;
    if (metrics.boundingRect(QRect(), Qt::TextExpandTabs, text).width() > widest) {
        textLabel->setWordWrap(true);
        textLabel->setFixedWidth(widest);
    }

    auto *message = new QHBoxLayout;
    message->setSpacing(16);
    message->addWidget(iconLabel);
    message->addWidget(textLabel, 1);

    buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(16);
    layout->addLayout(message);
    layout->addLayout(buttonRow);
}

QPushButton *MessageBox::addButton(const QString &text, Result result)
{
    auto *button = new QPushButton(text, this);
    button->setAutoDefault(false);
    button->setMinimumWidth(75);
    buttonRow->insertWidget(buttonRow->count() - 1, button);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

void MessageBox::setDefaultButton(QPushButton *button)
{
    button->setDefault(true);
    button->setFocus();
}

namespace {

struct Script {
    QList<MessageBox::Result> answers;
    QList<MessageBox::Shown> shown;
    QStringList surprises;
    bool scripted = false;
};

Script &script()
{
    static Script instance;
    return instance;
}

} // namespace

void MessageBox::setNextAnswer(Result answer)
{
    script().answers.append(answer);
}

int MessageBox::pendingAnswers()
{
    return int(script().answers.size());
}

void MessageBox::setScripted(bool scripted)
{
    script().scripted = scripted;
}

bool MessageBox::isScripted()
{
    return script().scripted;
}

const QList<MessageBox::Shown> &MessageBox::shown()
{
    return script().shown;
}

QStringList MessageBox::surprises()
{
    return script().surprises;
}

void MessageBox::resetScript()
{
    const bool scripted = script().scripted;
    script() = Script();
    script().scripted = scripted;
}

MessageBox::Shown MessageBox::describe() const
{
    Shown seen;
    seen.title = windowTitle();
    if (auto *text = findChild<QLabel *>(QStringLiteral("text")))
        seen.text = text->text();
    if (auto *icon = findChild<QLabel *>(QStringLiteral("icon")))
        seen.hasIcon = !icon->pixmap().isNull();
    for (QPushButton *button : findChildren<QPushButton *>())
        seen.buttons.append(button->text());
    return seen;
}

std::optional<MessageBox::Result> MessageBox::scriptedAnswer()
{
    Script &answers = script();
    if (answers.answers.isEmpty() && !answers.scripted)
        return std::nullopt;
    answers.shown.append(describe());
    if (!answers.answers.isEmpty())
        return answers.answers.takeFirst();
    answers.surprises.append(windowTitle() + QStringLiteral(": ") + answers.shown.last().text);
    return escapeResult;
}

void MessageBox::centreOnScreen()
{
    adjustSize();
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = geometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

MessageBox::Result MessageBox::run()
{
    if (const std::optional<Result> answer = scriptedAnswer())
        return *answer;
    centreOnScreen();
    return Result(exec());
}

void MessageBox::showWithoutWaiting()
{
    if (scriptedAnswer()) {
        deleteLater();
        return;
    }
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    centreOnScreen();
    open();
}

void MessageBox::keyPressEvent(QKeyEvent *event)
{
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        for (QPushButton *button : findChildren<QPushButton *>()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            if (!mnemonic.isEmpty() && mnemonic[0].key() == Qt::Key(event->key())) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void MessageBox::reject()
{
    // Escape and the box's own close button.
    done(escapeResult);
}

bool confirmClose(QWidget *parent)
{
    MessageBox box(parent, QStringLiteral("Confirm"), MessageBox::tr("Deseja realmente sair?"),
                   QStyle::SP_MessageBoxQuestion);
    QPushButton *yes = box.addButton(QStringLiteral("&Yes"), MessageBox::Yes);
    box.addButton(QStringLiteral("&No"), MessageBox::No);
    box.setDefaultButton(yes);
    box.setEscapeResult(MessageBox::No);
    return box.run() == MessageBox::Yes;
}

namespace {

// An error box's one button, which Escape answers too.
void giveOkButton(MessageBox &box)
{
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), MessageBox::Ok));
    box.setEscapeResult(MessageBox::Cancel);
}

} // namespace

void showErrorBox(QWidget *parent, const QString &title, const QString &message)
{
    MessageBox box(parent, title, withClosingPeriod(message), QStyle::SP_MessageBoxCritical);
    giveOkButton(box);
    box.run();
}

void showErrorBoxWithoutWaiting(QWidget *parent, const QString &title, const QString &message)
{
    auto *box = new MessageBox(parent, title, withClosingPeriod(message), QStyle::SP_MessageBoxCritical);
    giveOkButton(*box);
    box->showWithoutWaiting();
}

QString withClosingPeriod(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

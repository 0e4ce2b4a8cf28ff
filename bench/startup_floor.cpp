// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up benchmark: the least a Qt Widgets program with a
// window of the calculator's size can do, a group box and a label in it so that
// loading a font counts here too. Like the probe, it ends straight after its
// first frame, once the display server holds it.

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

class EndAfterFirstFrame : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                QGuiApplication::sync();
                std::_Exit(0);
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(975, 677);
    auto *group = new QGroupBox(QStringLiteral("PTUC"), &window);
    group->setGeometry(8, 1, 313, 137);
    auto *label = new QLabel(QStringLiteral("Quantidade de Atores"), group);
    label->move(15, 18);
    EndAfterFirstFrame quitter;
    window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}

#include "startup_floor.moc"

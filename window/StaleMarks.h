#pragma once

// Results out of date: nothing is recomputed until its "Calcular" is pressed, so a
// result may stay on screen after the inputs it came from have changed. Each
// result that differs from what "Calcular tudo" would show now is marked, and the
// mark goes as soon as the text is current again.

#include <QObject>

class MainWindow;

class StaleMarks : public QObject
{
    Q_OBJECT
public:
    // Watches every input and result of `window`, and marks its results now.
    explicit StaleMarks(MainWindow *window);

    // Marks each result whose text differs from what "Calcular tudo" would show now.
    void refresh();
    // How many results show the mark now.
    int count() const { return marked; }
    // What the status line says of them: "3 resultados desatualizados: F9 calcula
    // tudo"; nothing when none is.
    static QString summary(int count);

signals:
    void countChanged(int count);

private:
    MainWindow *window;
    int marked = 0;
};

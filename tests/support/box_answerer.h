#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Answers every message box of the real widgets as a user does: a click on its default
// button (or its first one), from a zero timer of whatever event loop runs. A box that does
// not take the click is noted and closed, so a test never hangs.
class box_answerer : public QObject
{
public:
    box_answerer();

    QStringList texts;          // of the boxes answered, in order
    QStringList clicksRefused;  // of the boxes that ignored the click

private:
    void answer();

    QTimer timer;
    QPointer<QMessageBox> clicked;
};

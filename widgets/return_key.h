#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

// Return and Enter in a small editor window that is no dialog, so has no default button:
// the push button that has the focus acts as a click on it does, and anywhere else in the
// window the key confirms the edit (`confirm`, what the window's O.K. does). Returns
// whether the key was one of the two and taken; any other key is left to the caller.
bool takeReturnKey(QWidget *window, QKeyEvent *event, const std::function<void()> &confirm);

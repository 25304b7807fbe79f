#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class window_walk;
struct walk_page;
struct way_out;

// A value typed into an editor: the keys, as the messages name them, and how to type back
// the value it showed before.
struct typed_value {
    QString keys;  // empty: the editor offers no other value
    void (*typeBack)(QWidget *editor, const typed_value &value) = nullptr;
    QString before;       // the editor's text before
    QString shows;        // what the editor shows once it took the keys, when it shows
                          // its value in a form of its own (a time's full fraction)
    int backIndex = -1;   // what typeBack needs: an item, a sibling, a length
};

// Which value a maker types: they differ by the way out the walk leaves the editor by (its
// place in walkWays()), the page (its place in walkPages()) and the place on the page, so
// that across them a list's every item is chosen and a time is typed on its editor's grid
// and off it.
struct value_turn {
    int way = 0;
    int page = 0;
    int place = 0;
    // Of a list, the items chosen first here, and those not chosen here: the items only
    // the first row of a table chooses (walk_page::firstRowItems).
    QStringList itemsFirst;
    QStringList itemsNotChosen;
};

// A value maker per kind of editor: types, key by key as a user does, a valid value other
// than the one shown into an editor that has the focus.
struct value_maker {
    const char *kind;  // as kindName() names it
    typed_value (*type)(QWidget *editor, const value_turn &turn);
};
const value_maker *makerFor(const QWidget *editor);

// The walk of one page without typing: every editor given the focus and left by each way
// out; after every editor the configuration is as it was, no box came, and at the end the
// file saved equals the one saved before. Returns the failures, one line each naming the
// page, place, editor and way out; what the walk found and could not reach goes to output.
QStringList untouchedWalk(window_walk &walk, const walk_page &page, QStringList &output);

// The walk of one page typing into every editor and leaving it by one way out: after a
// save and an open the editor shows what it showed when it was left (a window of its own
// only when left by its confirm; a value refused with a box, what it showed before), and
// typing back the value it had gives back the file byte for byte.
QStringList typedWalk(window_walk &walk, const walk_page &page, const way_out &way, QStringList &output);

// What a walk found goes to the test's output, each failing row on a line of its own; the
// test fails with their count and the first of them.
void reportWalk(const QStringList &output, const QStringList &failures);

#pragma once

#include "tests/support/walk_configuration.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>
#include <utility>

struct configuration_snapshot;
class QAbstractItemView;
class QComboBox;
class QTabWidget;
class QTemporaryDir;
class QWidget;
class controller_configuration_class;
class gui_class;
struct main_window_fixture;

// The walk through the window: every page, tab, category and row, and there every editor a
// user can reach, found by walking the page's widgets and the columns of its tables (never
// from a list), so that an editor added later is walked as well.
//
// Where the walk stands is a walk_place; what it reaches there are walk_targets: a widget
// of the page, or a table's column at its current row, whose editor it opens as a user
// does (a double click, or F2). The walk gives each editor the focus, optionally types a
// value key by key, and leaves it by one of the ways a user has (walk_ways()).

// ============================================================ what the walk finds

// The kinds of editors the walk knows; a value maker per kind types into them.
enum class editor_kind { Line, Spin, Time, DateTime, Combo, Check, Radio };
QString kindName(editor_kind kind);
// Whether a widget is an editor the walk knows, and its kind.
bool editorKind(const QWidget *widget, editor_kind *kind = nullptr);

// An editor the walk reaches where it stands.
struct walk_target {
    QString name;                      // for the messages: its label, or the column's header
    editor_kind kind = editor_kind::Line;
    QPointer<QWidget> widget;          // a widget of the page,
    QPointer<QAbstractItemView> view;  // or a table's column at the table's current row
    int column = -1;
    bool isCell() const { return !view.isNull(); }
};

// Where the walk stands: the tabs chosen inside the page, the category, and the current row
// of each table, outermost first.
struct walk_place {
    QList<std::pair<QPointer<QTabWidget>, int>> tabs;
    QPointer<QComboBox> categoryBox;
    int category = -1;
    QList<std::pair<QPointer<QAbstractItemView>, int>> rows;
    QString text;  // "Single Channels, list row 3072"
};

// The editor a cell opened, as a user opened it.
struct opened_editor {
    QPointer<QWidget> widget;         // null: the cell opened nothing
    bool window = false;              // a window or popup of its own, which stores on its confirm only
    QList<QPointer<QWidget>> parts;   // the editors inside it a user can reach (itself when it is one)
    QStringList partNames;
    QList<QPointer<QWidget>> shown;   // every editor it shows, reachable or not: what it shows
};

// ============================================================ the walk

class window_walk;

// A digest of everything a configuration file holds: equal when the configurations are.
// The walk takes one after every editor it leaves, so it copies nothing (the image alone
// is 2 MB); where two differ, differenceFromReference() compares in full and names the
// field.
struct walk_fingerprint {
    QByteArray digest;
    bool operator==(const walk_fingerprint &o) const { return digest == o.digest; }
    bool operator!=(const walk_fingerprint &o) const { return !(*this == o); }
};

// What a way out works on.
struct walk_leaving {
    window_walk &walk;
    const walk_place &place;
    const walk_target &target;
    QPointer<QWidget> scope; // the editor left: the page's widget, or the cell's whole editor
    bool window;             // the editor is a window of its own
    QString saveName;        // where File > Save writes
};

// A way a user leaves an editor.
struct way_out {
    const char *name;
    bool typedOnly;    // the untouched walk has no use for it (Return, File > Save)
    bool inPlace;      // for an editor on the page or in a cell
    bool window;       // for an editor that is a window of its own
    void (*leave)(walk_leaving &);
    // Whether this way is open to a user there (another row: the table has one); null: always.
    bool (*open)(const walk_leaving &);
    bool isOpen(const walk_leaving &l) const { return !open || open(l); }
};
// Return, Tab, a click on another control, another row, another tab, File > Save with the
// focus still in the editor, Escape and closing the window.
const QList<way_out> &walkWays();
const way_out *findWay(const QString &name);

// The pages the walk visits, with what their widgets cannot tell: a chooser of categories,
// rows of the first table that show other editors than its first and last, and the editors
// whose edit a user does not expect to be stored by itself. Entries name a tab ("Copying":
// every editor on it), or editors by a part of their name on a tab or anywhere on the page
// ("Copying > \"From\"", " > \"Do not use RCU\"", " > cell \"Daytime Limits\"").
struct walk_page {
    const char *name;  // as page_tabs names it
    QComboBox *(*categories)(gui_class &window);
    QList<int> extraRows;
    // Editors whose edit stores nothing by itself: the inputs of a button of the page (a
    // range to copy, a level for the ticked channels, an address to set on the
    // controller), and choosers of what the page or the monitor shows. After an open they
    // may show what they like; the walk checks that leaving them stores nothing and brings
    // no box.
    QStringList buttonInputs;
    // Choices whose other value keeps no room for what the first one held (a DMX output
    // channel made linear has no thresholds): typing the first one back cannot give back the
    // file, so only the rest is checked.
    QStringList lossyChoices;
    // Items a list chooses on the first row of its table only, each after the editor it is
    // an item of ("events-inputs" > cell "Type" > "Enabling"): an action made Enabling comes
    // back first in its event's list, where the file keeps Enabling actions.
    QList<std::pair<QString, QString>> firstRowItems = {};

    // Whether an entry names the editor (`widget` its widget, or its table).
    bool isButtonInput(const walk_place &place, const QWidget *widget, const QString &editor) const
    {
        return lists(buttonInputs, place, widget, editor);
    }
    bool isLossyChoice(const walk_place &place, const QWidget *widget, const QString &editor) const
    {
        return lists(lossyChoices, place, widget, editor);
    }
    // The items of firstRowItems that are the editor's.
    QStringList firstRowItemsOf(const walk_place &place, const walk_target &target, const QString &editor) const;
    static bool lists(const QStringList &entries, const walk_place &place, const QWidget *widget, const QString &editor);
};
const QList<walk_page> &walkPages();
const walk_page *findWalkPage(const QString &name);

class window_walk
{
public:
    // Builds the walk configuration in the fixture's controller (its single fields at the
    // end given), saves it and opens it by File > Open as a user would, then saves the file
    // every walk compares with; the window shown and active, the test's clock held.
    explicit window_walk(main_window_fixture &fixture, single_fields singles = single_fields::Lowest);
    ~window_walk();
    // Empty when the start went well, else what failed.
    QString startProblem;
    // Empty when what the open of the walk configuration brought back (image, descriptions,
    // stores) is what the walk wrote, else the first field that differs: a value the open
    // itself changes would stand in the reference file every row compares with.
    QString openProblem;

    gui_class &window();
    controller_configuration_class &configuration();

    // ---------------------------------------------------------- the page and its places
    void showPage(const walk_page &page);
    QWidget *pageWidget() const;
    // Every place of the page shown last, in the walk's order: each tab and category, and in
    // each the first and last rows of its tables, nested as the tables stand (left to right,
    // top to bottom). Calls visit at each, with the place shown. Along the diagonal only, the
    // tables inside take their first row beside the first table's first, their last beside
    // its last: every row the walk shows is still visited, in fewer places.
    void forEachPlace(const std::function<void(const walk_place &)> &visit, bool alongTheDiagonal = false);
    // Shows a place again: its tabs, category and current rows.
    void show(const walk_place &place);
    // The categories of a page's chooser the walk visits, by their place in it: from the
    // first up to, not including, the second. A page of many categories may be shared by two
    // tests, one taking the categories the other leaves.
    std::pair<int, int> categoryRange{0, std::numeric_limits<int>::max()};
    // The editors at a place: the page's widgets a user can reach (of a group of alike
    // widgets, the first and last), then the editable columns of its tables.
    QList<walk_target> targets(const walk_place &place);
    // The editors of a window of its own (a monitor window): its widgets a user can reach,
    // and the editable columns of its tables at their first row.
    QList<walk_target> windowTargets(QWidget *window);
    // Editors of the page that are there but cannot be reached (disabled), by name; the
    // walk names them in its output.
    QStringList unreachable;
    // What else the walk noticed (a cell that opens nothing, an editor given the focus
    // without a click); named in the output.
    QStringList notes;
    void note(const QString &text);

    // ---------------------------------------------------------- focus and editors
    // Whether something else stands where a user would click into the editor (the time
    // boxes a list covers): a user reaches it by Tab only.
    static bool covered(QWidget *editor);
    // Gives the focus to an editor as a user does: a click into a text, Tab's focus for a
    // list or a box. False when it did not take it.
    bool giveFocus(QWidget *editor);
    // Opens a cell's editor as a user does: a double click, or F2.
    opened_editor open(const walk_target &cell);
    // Closes what a way out left open (an editor, a popup, a window) without storing.
    void closeLeftovers();
    // Makes a window active again, as a click into it does.
    void activate(QWidget *top);
    // Makes a row of a table current by a click, as a user does.
    void makeCurrent(QAbstractItemView *view, int row);
    // Clicks into a control of the page that is not in scope (another editor's text, or the
    // current row of the first table).
    bool clickAnotherControl(QWidget *scope, const walk_place &place);
    // What an editor shows, as text: its text, its choice, its tick.
    static QString shownText(const QWidget *editor);
    // What a cell's editor shows: all its parts.
    static QString shownText(const opened_editor &editor);

    // ---------------------------------------------------------- the configuration
    // Everything the configuration holds now.
    walk_fingerprint fingerprint() const;
    // What a save would write now: the stores packed into the image first, as a save does.
    walk_fingerprint packedFingerprint();
    // Where the configuration parts from the reference file, readably (after a save).
    QString differenceFromReference();
    // File > Save and File > Open, as a user does, with the test's clock held.
    bool save(const QString &fileName);
    bool openFile(const QString &fileName);
    QString filePath(const QString &name) const;
    static QByteArray fileBytes(const QString &fileName);
    // The file saved right after opening the walk configuration, its bytes, what it holds
    // once opened, and what a save would write of it then. Every open of the file gives the
    // same: they are taken once.
    QString referenceFile;
    QByteArray referenceBytes;
    std::unique_ptr<configuration_snapshot> referenceSnapshot;
    walk_fingerprint referencePrint;
    // Opens the reference file again after a fault, so the next rows start from it.
    void reset();
    // Where a row starts: the reference file opened again, unless nothing was walked since
    // it was last opened.
    void startOver();
    // To run after every file the walk opens: what a configuration file does not hold and
    // an open clears (the remote-control settings read from the controller) comes back.
    // Opens the reference file again with it, and takes what it holds from there.
    void setAfterOpen(std::function<void()> run);

    int messageCount() const;
    QStringList messagesSince(int count) const;
    // The boxes since then that refused what was typed: every box but a question whose
    // default answer, the one the walk gives, goes on with the edit (a delay a sequence
    // owns, repaired).
    QStringList refusalsSince(int count) const;

private:
    void takeReference();
    void walkTabs(walk_place place, const std::function<void(const walk_place &)> &visit);
    void walkCategories(walk_place place, const std::function<void(const walk_place &)> &visit);
    void walkRows(walk_place place, int depth, const std::function<void(const walk_place &)> &visit);
    QList<QAbstractItemView *> tableViews() const;
    QList<int> rowsToVisit(QAbstractItemView *view, int depth) const;

    main_window_fixture &f;
    std::unique_ptr<QTemporaryDir> dir;
    std::function<void()> afterOpen;
    bool walkedSinceOpen = false;
    const walk_page *page = nullptr;
    bool diagonal = false;
    qint64 heldClockMs = 0;
};

// The name of a widget editor for the messages: its text, or the label of the scope (its
// page, or the cell editor it is a part of) beside it, and its kind.
QString editorName(const QWidget *editor, const QWidget *scope = nullptr);

// The names of the editors of a scope, one each: a name that repeats (the "Any" of each
// field of a timer) names the group box the editor stands in as well.
QStringList editorNames(const QList<QWidget *> &editors, const QWidget *scope);

// A text as a walk's message shows it: line breaks spelled out, a long one cut in the middle
// with its length.
QString readableText(const QString &text);

// Names a place, editor and way out in one line of a walk's failure.
QString walkRow(const QString &page, const walk_place &place, const QString &editor, const QString &way);

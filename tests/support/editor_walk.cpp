#include "tests/support/editor_walk.h"

#include "app/gui_class.h"
#include "app/right_panel_widget.h"
#include "model/controller_configuration_class.h"
#include "model/event_code.h"
#include "model/image_layout.h"
#include "settings/asettings_descs_widget.h"
#include "tests/support/configuration_difference.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/page_tabs.h"
#include "tests/support/walk_configuration.h"
#include "widgets/main_tabs.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>

using namespace image_layout;

// ============================================================ kinds and names

QString kindName(editor_kind kind)
{
    switch (kind) {
    case editor_kind::Line: return QStringLiteral("line edit");
    case editor_kind::Spin: return QStringLiteral("spin box");
    case editor_kind::Time: return QStringLiteral("time editor");
    case editor_kind::DateTime: return QStringLiteral("date editor");
    case editor_kind::Combo: return QStringLiteral("list");
    case editor_kind::Check: return QStringLiteral("check box");
    case editor_kind::Radio: return QStringLiteral("radio button");
    }
    return QString();
}

bool editorKind(const QWidget *w, editor_kind *kind)
{
    editor_kind k;
    if (auto *edit = qobject_cast<const QDateTimeEdit *>(w)) {
        const QDateTimeEdit::Sections sections = edit->displayedSections();
        k = sections & QDateTimeEdit::DateSections_Mask ? editor_kind::DateTime : editor_kind::Time;
    } else if (qobject_cast<const QAbstractSpinBox *>(w)) {
        k = editor_kind::Spin;
    } else if (qobject_cast<const QComboBox *>(w)) {
        k = editor_kind::Combo;
    } else if (qobject_cast<const QCheckBox *>(w)) {
        k = editor_kind::Check;
    } else if (qobject_cast<const QRadioButton *>(w)) {
        k = editor_kind::Radio;
    } else if (qobject_cast<const QLineEdit *>(w)) {
        // The text of a spin box or a list is that editor's.
        const QWidget *parent = w->parentWidget();
        if (qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent))
            return false;
        k = editor_kind::Line;
    } else {
        return false;
    }
    if (kind)
        *kind = k;
    return true;
}

namespace {

QString plain(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

QRect globalRect(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The group box inside the scope the widget stands in, if any.
const QGroupBox *groupOf(const QWidget *w, const QWidget *scope)
{
    for (const QWidget *p = w->parentWidget(); p && p != scope; p = p->parentWidget()) {
        if (auto *group = qobject_cast<const QGroupBox *>(p))
            return group;
    }
    return nullptr;
}

// The label standing left of the widget on its line, else the nearest one above it: of the
// widget's group box where it stands in one (a label of the box beside it names another
// field), else of the scope.
const QLabel *labelBeside(const QWidget *w, const QWidget *scope)
{
    const QRect r = globalRect(w);
    const QLabel *best = nullptr;
    int bestDistance = 1 << 30;
    const QGroupBox *group = groupOf(w, scope);
    for (const QLabel *label : (group ? static_cast<const QWidget *>(group) : scope)->findChildren<QLabel *>()) {
        if (!label->isVisible() || plain(label->text()).isEmpty())
            continue;
        if (label->buddy() == w)
            return label;
        QRect l = globalRect(label);
        // A label's box may reach under the editor beside it; what the user reads ends
        // with its text.
        if (label->alignment() & Qt::AlignLeft)
            l.setWidth(qMin(l.width(), label->sizeHint().width()));
        int distance;
        if (l.right() <= r.left() + 2 && qAbs(l.center().y() - r.center().y()) <= r.height() / 2 + 2)
            distance = r.left() - l.right();
        else if (l.bottom() <= r.top() + 2 && l.left() < r.right() && l.right() > r.left() - 40)
            distance = 4 * (r.top() - l.bottom()) + 200;
        else
            continue;
        if (distance < bestDistance && distance < 420) {
            bestDistance = distance;
            best = label;
        }
    }
    return best;
}

} // namespace

QString editorName(const QWidget *w, const QWidget *scope)
{
    if (!scope)
        scope = w->window();
    editor_kind kind = editor_kind::Line;
    editorKind(w, &kind);
    QString name;
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        name = plain(button->text());
    if (name.isEmpty()) {
        if (const QLabel *label = labelBeside(w, scope))
            name = plain(label->text());
    }
    if (name.isEmpty()) {
        if (const QGroupBox *group = groupOf(w, scope))
            name = plain(group->title());
    }
    if (name.isEmpty())
        name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (name.size() > 40)
        name = name.left(37) + QStringLiteral("...");
    return QStringLiteral("\"%1\" (%2)").arg(name, kindName(kind));
}

QStringList editorNames(const QList<QWidget *> &editors, const QWidget *scope)
{
    QStringList names;
    for (const QWidget *w : editors)
        names << editorName(w, scope);
    for (int i = 0; i < editors.size(); ++i) {
        const QGroupBox *group = groupOf(editors[i], scope);
        if (group && names.count(names[i]) > 1)
            names[i] += QStringLiteral(" of \"%1\"").arg(plain(group->title()));
    }
    return names;
}

QString walkRow(const QString &page, const walk_place &place, const QString &editor, const QString &way)
{
    QStringList parts{page};
    if (!place.text.isEmpty())
        parts << place.text;
    parts << editor;
    if (!way.isEmpty())
        parts << way;
    return parts.join(QStringLiteral(" > "));
}

// ============================================================ the pages

namespace {

QComboBox *descriptionCategories(gui_class &w)
{
    return w.descsPage->categoryCombo;
}

} // namespace

namespace {

// An action's daytime limit in another mode keeps no range, and an action of another type
// keeps no operation the type does not offer: the first ones cannot be typed back.
const QString DaytimeLimits = QStringLiteral(" > cell \"Daytime Limits\"");
const QString ActionType = QStringLiteral(" > cell \"Type\"");
// Where the action table's Insert and Paste put their actions. (A timer's field made "Any"
// keeps no value of its own.)
const QString PasteBefore = QStringLiteral(" > \"Before\"");
// The type of an action whose records the file keeps first.
const QString Enabling = QStringLiteral("Enabling");

} // namespace

const QList<walk_page> &walkPages()
{
    // The tools of the scene, mask and program pages (Groupped Channels and Steps, Copying) act
    // on the ticks of their grids and on their ranges when a button is pressed, and "Replace"
    // tells the step table's Paste how to paste; the Remote Control settings send an address or
    // a code on "Set"; the Settings/Other page's date and time, calibration and event generator
    // work on the controller on their buttons, and its monitor's rate is the monitor's. Row 2
    // of the Clock list is the first timer: rows 0 and 1 (the sun) show other editors, row 1
    // the sunset's delay. A DMX output channel made linear or non-linear keeps no thresholds,
    // which the triggered characteristic had; a scene made finite again lasts a second, and so
    // do a program step's duration (a file keeps no time under an infinite one) and a program's
    // fade-down after a break; extra entries switched off are gone (they come back on as none);
    // a chained event of another type starts at its first number; an input type the controller
    // reads as unused without its being -1 comes back as -1; a delay made undefined keeps no
    // time, a program's step that another one follows keeps no fade-down (the step count
    // changed), and an end of the DMX output events range moved past the other end takes that
    // one along.
    static const QList<walk_page> pages = {
        {"events-inputs", nullptr, {}, {PasteBefore}, {DaytimeLimits, ActionType}, {{ActionType, Enabling}}},
        {"events-clock", nullptr, {1, 2}, {PasteBefore}, {DaytimeLimits, ActionType, QStringLiteral(" > \"Any\"")}},
        {"events-internal", nullptr, {}, {PasteBefore}, {DaytimeLimits, ActionType}},
        {"events-delays",
         nullptr,
         {},
         {PasteBefore},
         {DaytimeLimits, ActionType, QStringLiteral(" > cell \"Delay Time\": \"Defined\"")}},
        {"events-remote", nullptr, {}, {PasteBefore}, {DaytimeLimits, ActionType}, {{ActionType, Enabling}}},
        {"events-dmx-output", nullptr, {}, {PasteBefore}, {DaytimeLimits, ActionType}},
        {"scenes", nullptr, {}, {"Groupped Channels", "Copying"}, {" > \"Infinite\""}},
        {"programs",
         nullptr,
         {},
         {"Groupped Steps", "Copying", QStringLiteral(" > \"Replace\"")},
         {" > \"Fade down time after break:\" (check box)", " > \"Chained event:\"", " > cell \"Duration | inf.\": \"QCheckBox\"",
          " > \"Number of scenes in program:\""}},
        {"sequences", nullptr, {}, {PasteBefore}, {DaytimeLimits, ActionType}},
        {"masks", nullptr, {}, {"Groupped Channels", "Copying"}, {" > \"Infinite\""}},
        {"settings-inputs", nullptr, {}, {}, {" > cell \"Input Type\""}},
        {"settings-dmx-output",
         nullptr,
         {},
         {},
         {" > \"Linear\"", " > \"Triggered\"", " > \"Non-linear\"", " > \"From channel\"", " > \"To channel\""}},
        {"settings-remote", nullptr, {}, {" > \"Do not use RCU\"", " > \"Not used\"", " > \"Forced\"", " > \"Forced code\""}, {}},
        {"settings-descriptions", descriptionCategories, {}, {" > (list)"}, {}},
        {"settings-other",
         nullptr,
         {},
         {" > \"Refresh rate (ms)\"", " > \"Use system date and time\"", " > \"Calibration\"", " > \"Adjustment:\"",
          " > \"Choose event:\"", " > (date editor)", " > \"DST\"", " > \"Events Generator\""},
         {" > \"Enable extra entries"}},
    };
    return pages;
}

bool walk_page::lists(const QStringList &entries, const walk_place &place, const QWidget *widget, const QString &editor)
{
    for (const QString &entry : entries) {
        const qsizetype mark = entry.indexOf(QStringLiteral(" > "));
        const QString tab = mark < 0 ? entry : entry.left(mark);
        const QString label = mark < 0 ? QString() : entry.mid(mark + 3);
        bool onTab = tab.isEmpty();
        for (const auto &[tabs, index] : place.tabs) {
            // A tab's editors are those on its page, not those beside its tab widget.
            if (tabs && plain(tabs->tabText(index)) == tab && widget && tabs->widget(index)->isAncestorOf(widget))
                onTab = true;
        }
        if (onTab && (label.isEmpty() || editor.contains(label)))
            return true;
    }
    return false;
}

QStringList walk_page::firstRowItemsOf(const walk_place &place, const walk_target &target, const QString &editor) const
{
    QStringList items;
    if (!target.isCell())
        return items;
    for (const auto &[entry, item] : firstRowItems) {
        if (lists({entry}, place, target.view, editor))
            items << item;
    }
    return items;
}

const walk_page *findWalkPage(const QString &name)
{
    for (const walk_page &p : walkPages()) {
        if (name == QLatin1String(p.name))
            return &p;
    }
    return nullptr;
}

// ============================================================ the ways out

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

void pressOnFocus(Qt::Key key)
{
    if (QWidget *w = focused())
        QTest::keyClick(w, key);
    QCoreApplication::processEvents();
}

bool inside(const QWidget *scope, const QWidget *w)
{
    return w && scope && (w == scope || scope->isAncestorOf(w));
}

void leaveByReturn(walk_leaving &)
{
    pressOnFocus(Qt::Key_Return);
}

// Tab until the focus is out of the editor; a composite editor takes a few.
void leaveByTab(walk_leaving &l)
{
    for (int i = 0; i < 12 && l.scope && l.scope->isVisible() && inside(l.scope, focused()); ++i)
        pressOnFocus(Qt::Key_Tab);
}

void leaveByClick(walk_leaving &l)
{
    l.walk.clickAnotherControl(l.scope, l.place);
}

// The table whose other row a user clicks: the cell's own, or the page's first.
QAbstractItemView *rowTable(const walk_leaving &l)
{
    QAbstractItemView *view = l.target.isCell() ? l.target.view.data()
        : l.place.rows.isEmpty()                ? nullptr
                                                : l.place.rows.first().first.data();
    return view && view->model()->rowCount() > 1 ? view : nullptr;
}

bool hasAnotherRow(const walk_leaving &l)
{
    return rowTable(l) != nullptr;
}

// Another row of the cell's table, or of the page's first table.
void leaveByRow(walk_leaving &l)
{
    QAbstractItemView *view = rowTable(l);
    const int row = view->currentIndex().row();
    l.walk.makeCurrent(view, row + 1 < view->model()->rowCount() ? row + 1 : row - 1);
}

void leaveByMainTab(walk_leaving &l)
{
    QTabBar *bar = l.walk.window().tabWidget_main->tabBar();
    const int current = bar->currentIndex();
    const int other = current == ScenesTab ? EventsTab : ScenesTab;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(other).center());
    QCoreApplication::processEvents();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(current).center());
    QCoreApplication::processEvents();
}

void leaveBySave(walk_leaving &l)
{
    l.walk.save(l.saveName);
}

void leaveByEscape(walk_leaving &)
{
    pressOnFocus(Qt::Key_Escape);
}

void leaveByClosing(walk_leaving &l)
{
    if (l.scope)
        l.scope->close();
    QCoreApplication::processEvents();
}

} // namespace

const QList<way_out> &walkWays()
{
    static const QList<way_out> ways = {
        //  name                          typed only, on the page, window, leave, open where
        {"Return", true, true, true, leaveByReturn, nullptr},
        {"Tab", false, true, false, leaveByTab, nullptr},
        {"a click on another control", false, true, true, leaveByClick, nullptr},
        {"another row", false, true, false, leaveByRow, hasAnotherRow},
        {"another tab", false, true, false, leaveByMainTab, nullptr},
        {"File > Save", true, true, false, leaveBySave, nullptr},
        {"Escape", false, false, true, leaveByEscape, nullptr},
        {"closing the window", false, false, true, leaveByClosing, nullptr},
    };
    return ways;
}

const way_out *findWay(const QString &name)
{
    for (const way_out &w : walkWays()) {
        if (name == QLatin1String(w.name))
            return &w;
    }
    return nullptr;
}

// ============================================================ the walk

window_walk::window_walk(main_window_fixture &fixture, single_fields singles)
    : f(fixture), dir(std::make_unique<QTemporaryDir>())
{
    walkConfiguration(*f.controller, singles);
    const QString first = filePath(QStringLiteral("walk.cfg625"));
    f.controller->write_confDataToFile(first, false);
    f.ui.messages.clear();
    if (!QFile::exists(first)) {
        startProblem = QStringLiteral("the walk configuration could not be written");
        return;
    }
    // What the file holds: the save packed the stores into the image.
    const configuration_snapshot written = configuration_snapshot::of(*f.controller);
    f.controller->ClearConfig(0xFFFFFFFF);
    gui_class &w = window();
    w.resize(1100, 800);
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) {
        startProblem = QStringLiteral("the window did not become active");
        return;
    }
    // What the walk checks is what the editors hold and store, not how they look: the window
    // is not painted, which would spend most of the walk laying out the longest descriptions.
    w.setUpdatesEnabled(false);
    heldClockMs = f.clock.nowMs;
    if (!openFile(first)) {
        startProblem = QStringLiteral("the walk configuration did not open: ") + f.ui.messageTexts().join(QLatin1Char('|'));
        return;
    }
    referenceFile = filePath(QStringLiteral("reference.cfg625"));
    if (!save(referenceFile)) {
        startProblem = QStringLiteral("the reference file could not be saved");
        return;
    }
    referenceBytes = fileBytes(referenceFile);
    takeReference();
    if (!(*referenceSnapshot == written))
        openProblem = QStringLiteral("walk.cfg625: File > Open did not bring back what the walk wrote: ")
            + configurationDifference(written, *referenceSnapshot);
}

window_walk::~window_walk()
{
    closeLeftovers();
}

gui_class &window_walk::window()
{
    return *f.window;
}

controller_configuration_class &window_walk::configuration()
{
    return *f.controller;
}

void window_walk::note(const QString &text)
{
    if (!notes.contains(text))
        notes << text;
}

// ---------------------------------------------------------- pages and places

void window_walk::showPage(const walk_page &p)
{
    walkedSinceOpen = true;
    page = &p;
    for (int i = 0; i < pageTabCount; ++i) {
        if (QLatin1String(pageTabs[i].name) == QLatin1String(p.name))
            ::showPage(window(), pageTabs[i]);
    }
    QCoreApplication::processEvents();
}

QWidget *window_walk::pageWidget() const
{
    gui_class &w = *f.window;
    switch (w.tabWidget_main->currentIndex()) {
    case EventsTab: return w.tabWidget_events->currentWidget();
    case SettingsTab: return w.tabWidget_settings->currentWidget();
    default: return w.tabWidget_main->currentWidget();
    }
}

void window_walk::forEachPlace(const std::function<void(const walk_place &)> &visit, bool alongTheDiagonal)
{
    diagonal = alongTheDiagonal;
    walkTabs(walk_place(), visit);
}

namespace {

int depthOf(const QWidget *w)
{
    int d = 0;
    for (const QWidget *p = w; p; p = p->parentWidget())
        ++d;
    return d;
}

void chooseTab(QTabWidget *tabs, int index)
{
    if (tabs->currentIndex() == index)
        return;
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCoreApplication::processEvents();
    if (tabs->currentIndex() != index)
        tabs->setCurrentIndex(index);
}

void chooseCategory(QComboBox *box, int index)
{
    if (box->currentIndex() == index)
        return;
    box->setFocus(Qt::TabFocusReason);
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
    QCoreApplication::processEvents();
}

} // namespace

void window_walk::walkTabs(walk_place place, const std::function<void(const walk_place &)> &visit)
{
    QWidget *root = pageWidget();
    QList<QTabWidget *> inner;
    for (QTabWidget *t : root->findChildren<QTabWidget *>()) {
        if (t->isVisible() && t->count() > 0 && t != root)
            inner << t;
    }
    std::stable_sort(inner.begin(), inner.end(),
                     [](const QTabWidget *a, const QTabWidget *b) { return depthOf(a) < depthOf(b); });
    for (QTabWidget *t : inner) {
        const bool chosen = std::any_of(place.tabs.cbegin(), place.tabs.cend(),
                                        [t](const auto &tab) { return tab.first == t; });
        if (chosen)
            continue;
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabEnabled(i) || !t->isTabVisible(i))
                continue;
            walk_place p = place;
            p.tabs << std::make_pair(QPointer<QTabWidget>(t), i);
            p.text = (place.text.isEmpty() ? QString() : place.text + QStringLiteral(", ")) + plain(t->tabText(i));
            show(p);
            walkTabs(p, visit);
        }
        return;
    }
    walkCategories(place, visit);
}

void window_walk::walkCategories(walk_place place, const std::function<void(const walk_place &)> &visit)
{
    QComboBox *box = page && page->categories ? page->categories(window()) : nullptr;
    if (!box) {
        walkRows(place, 0, visit);
        return;
    }
    for (int i = categoryRange.first; i < box->count() && i < categoryRange.second; ++i) {
        walk_place p = place;
        p.categoryBox = box;
        p.category = i;
        p.text = (place.text.isEmpty() ? QString() : place.text + QStringLiteral(", ")) + box->itemText(i);
        show(p);
        walkRows(p, 0, visit);
    }
}

QList<QAbstractItemView *> window_walk::tableViews() const
{
    QList<QAbstractItemView *> views;
    for (QAbstractItemView *v : pageWidget()->findChildren<QAbstractItemView *>()) {
        if (v->isVisible() && v->model() && !qobject_cast<QHeaderView *>(v))
            views << v;
    }
    // Left to right, then top to bottom: a page's list stands left of what it chooses.
    std::stable_sort(views.begin(), views.end(), [](const QAbstractItemView *a, const QAbstractItemView *b) {
        const QPoint pa = a->mapToGlobal(QPoint(0, 0));
        const QPoint pb = b->mapToGlobal(QPoint(0, 0));
        return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
    });
    return views;
}

QList<int> window_walk::rowsToVisit(QAbstractItemView *view, int depth) const
{
    const int rows = view->model()->rowCount();
    QList<int> visit;
    if (rows == 0)
        return visit;
    visit << 0;
    if (depth == 0 && page) {
        for (int r : page->extraRows) {
            if (r < rows && !visit.contains(r))
                visit << r;
        }
    }
    if (!visit.contains(rows - 1))
        visit << rows - 1;
    return visit;
}

void window_walk::walkRows(walk_place place, int depth, const std::function<void(const walk_place &)> &visit)
{
    const QList<QAbstractItemView *> views = tableViews();
    if (depth >= views.size()) {
        show(place);
        visit(place);
        return;
    }
    QAbstractItemView *view = views[depth];
    QList<int> rows = rowsToVisit(view, depth);
    // Along the diagonal the tables inside follow the first one: their first row beside its
    // first (and its other rows), their last beside its last.
    if (diagonal && depth > 0 && !rows.isEmpty() && !place.rows.isEmpty()) {
        const auto &[outer, outerRow] = place.rows.first();
        const bool last = outer && outerRow == outer->model()->rowCount() - 1 && outerRow > 0;
        rows = {last ? rows.last() : rows.first()};
    }
    if (rows.isEmpty()) {
        walkRows(place, depth + 1, visit);
        return;
    }
    for (int r : rows) {
        walk_place p = place;
        p.rows << std::make_pair(QPointer<QAbstractItemView>(view), r);
        const QString header = view->model()->headerData(0, Qt::Horizontal).toString();
        const QString table = header.isEmpty() ? QStringLiteral("table %1").arg(depth + 1) : QStringLiteral("\"%1\"").arg(plain(header));
        p.text = (place.text.isEmpty() ? QString() : place.text + QStringLiteral(", ")) + QStringLiteral("%1 row %2").arg(table).arg(r + 1);
        show(p);
        walkRows(p, depth + 1, visit);
    }
}

void window_walk::show(const walk_place &place)
{
    walkedSinceOpen = true;
    gui_class &w = window();
    if (page) {
        for (int i = 0; i < pageTabCount; ++i) {
            if (QLatin1String(pageTabs[i].name) != QLatin1String(page->name))
                continue;
            if (pageTabs[i].subTab >= 0) {
                QTabWidget *sub = pageTabs[i].mainTab == EventsTab ? w.tabWidget_events : w.tabWidget_settings;
                if (w.tabWidget_main->currentIndex() != pageTabs[i].mainTab || sub->currentIndex() != pageTabs[i].subTab)
                    ::showPage(w, pageTabs[i]);
            } else if (w.tabWidget_main->currentIndex() != pageTabs[i].mainTab) {
                ::showPage(w, pageTabs[i]);
            }
        }
    }
    for (const auto &[tabs, index] : place.tabs) {
        if (tabs)
            chooseTab(tabs, index);
    }
    if (place.categoryBox)
        chooseCategory(place.categoryBox, place.category);
    for (const auto &[view, row] : place.rows) {
        if (view && row < view->model()->rowCount())
            makeCurrent(view, row);
    }
    QCoreApplication::processEvents();
}

namespace {

// A column of a row that a click makes current without opening an editor.
QModelIndex clickableIndex(const QAbstractItemView *view, int row)
{
    const QAbstractItemModel *m = view->model();
    auto *table = qobject_cast<const QTableView *>(view);
    QModelIndex fallback;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (table && table->isColumnHidden(c))
            continue;
        const QModelIndex index = m->index(row, c);
        if (!fallback.isValid())
            fallback = index;
        if (!(m->flags(index) & Qt::ItemIsEditable) || view->editTriggers() == QAbstractItemView::NoEditTriggers)
            return index;
    }
    return fallback;
}

// A text as it reads in every repeat of a field: the numbers that tell the repeats apart (a
// strip's channel, a row's number) left out.
QString withoutNumbers(QString text)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    return plain(text.replace(number, QStringLiteral("#")));
}

// The texts a user reads in the widget's own container: its labels, in their order on
// the screen.
QString containerLabels(const QWidget *container)
{
    QList<const QLabel *> labels;
    for (const QObject *o : container->children()) {
        auto *label = qobject_cast<const QLabel *>(o);
        if (label && label->isVisible() && !plain(label->text()).isEmpty())
            labels << label;
    }
    std::stable_sort(labels.begin(), labels.end(), [](const QLabel *a, const QLabel *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QStringList texts;
    for (const QLabel *label : std::as_const(labels))
        texts << withoutNumbers(label->text());
    return texts.join(QLatin1Char('|'));
}

// A group of widgets alike are repeats of one field (the channel strips, the rows of a
// list): the same classes up to the page, the same place among their siblings of their
// class, and nothing a user reads that tells them apart, numbers aside: their own text,
// the labels of their container, the titles of the group boxes they stand in. Fields that
// only share a form (each the first spin box of a group box of its own) are not alike.
QString alikeKey(const QWidget *w, const QWidget *root)
{
    QStringList parts;
    const QWidget *p = w->parentWidget();
    int sibling = 0;
    if (p) {
        for (const QObject *o : p->children()) {
            if (o == w)
                break;
            if (o->metaObject() == w->metaObject())
                ++sibling;
        }
    }
    QString own = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + QString::number(sibling);
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        own += QLatin1Char(':') + withoutNumbers(button->text());
    if (p)
        own += QLatin1Char('[') + containerLabels(p) + QLatin1Char(']');
    parts << own;
    for (; p && p != root; p = p->parentWidget()) {
        QString container = QString::fromLatin1(p->metaObject()->className());
        if (auto *group = qobject_cast<const QGroupBox *>(p))
            container += QLatin1Char(':') + withoutNumbers(group->title());
        parts << container;
    }
    return parts.join(QLatin1Char('/'));
}

bool lessOnScreen(const QWidget *a, const QWidget *b)
{
    const QPoint pa = a->mapToGlobal(QPoint(0, 0));
    const QPoint pb = b->mapToGlobal(QPoint(0, 0));
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
}

// The editors among the widgets under root: visible, taking the focus, of a kind the walk
// knows, not a table's; of a group of alike ones (more than two), the first and last.
QList<QWidget *> editorsUnder(QWidget *root, QStringList *disabled, QStringList *groups)
{
    QList<QWidget *> found;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus || !editorKind(w))
            continue;
        bool inView = false;
        for (QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
            if (qobject_cast<QAbstractItemView *>(p))
                inView = true;
        }
        if (inView)
            continue;
        if (!w->isEnabled()) {
            if (disabled)
                *disabled << editorName(w, root);
            continue;
        }
        found << w;
    }
    std::stable_sort(found.begin(), found.end(), lessOnScreen);
    QHash<QString, QList<QWidget *>> alike;
    QStringList order;
    for (QWidget *w : found) {
        const QString key = alikeKey(w, root);
        if (!alike.contains(key))
            order << key;
        alike[key] << w;
    }
    QList<QWidget *> walked;
    for (QWidget *w : found) {
        const QList<QWidget *> &group = alike[alikeKey(w, root)];
        if (group.size() <= 2 || w == group.first() || w == group.last())
            walked << w;
        else if (groups && w == group[1])
            *groups << QStringLiteral("%1 alike %2: the first and last walked").arg(group.size()).arg(editorName(w, root));
    }
    return walked;
}

} // namespace

void window_walk::makeCurrent(QAbstractItemView *view, int row)
{
    if (view->currentIndex().row() == row)
        return;
    const QModelIndex index = clickableIndex(view, row);
    view->scrollTo(index);
    QCoreApplication::processEvents();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QCoreApplication::processEvents();
    if (view->currentIndex().row() != row) {
        note(QStringLiteral("a click did not make row %1 of a table current").arg(row + 1));
        view->setCurrentIndex(index);
    }
}

QList<walk_target> window_walk::windowTargets(QWidget *window)
{
    QList<walk_target> list;
    const QList<QWidget *> editors = editorsUnder(window, nullptr, nullptr);
    const QStringList names = editorNames(editors, window);
    for (int i = 0; i < editors.size(); ++i) {
        walk_target t;
        t.widget = editors[i];
        editorKind(editors[i], &t.kind);
        t.name = names[i];
        list << t;
    }
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || qobject_cast<QHeaderView *>(view) || view->editTriggers() == QAbstractItemView::NoEditTriggers)
            continue;
        const QAbstractItemModel *m = view->model();
        for (int c = 0; m && m->rowCount() > 0 && c < m->columnCount(); ++c) {
            if (!(m->flags(m->index(0, c)) & Qt::ItemIsEditable))
                continue;
            walk_target t;
            t.view = view;
            t.column = c;
            t.name = QStringLiteral("cell \"%1\"").arg(plain(m->headerData(c, Qt::Horizontal).toString()));
            list << t;
        }
    }
    return list;
}

QList<walk_target> window_walk::targets(const walk_place &place)
{
    QList<walk_target> list;
    QStringList disabled;
    QStringList groups;
    const QList<QWidget *> editors = editorsUnder(pageWidget(), &disabled, &groups);
    const QStringList names = editorNames(editors, pageWidget());
    for (int i = 0; i < editors.size(); ++i) {
        walk_target t;
        t.widget = editors[i];
        editorKind(editors[i], &t.kind);
        t.name = names[i];
        list << t;
    }
    for (const QString &d : disabled) {
        const QString text = QStringLiteral("%1 (%2): disabled").arg(d, place.text);
        if (!unreachable.contains(text))
            unreachable << text;
    }
    for (const QString &g : groups)
        note(g);
    for (const auto &[view, row] : place.rows) {
        if (!view || view->editTriggers() == QAbstractItemView::NoEditTriggers || !view->isEnabled())
            continue;
        const QAbstractItemModel *m = view->model();
        auto *table = qobject_cast<QTableView *>(view.data());
        for (int c = 0; c < m->columnCount(); ++c) {
            if ((table && table->isColumnHidden(c)) || !(m->flags(m->index(row, c)) & Qt::ItemIsEditable))
                continue;
            walk_target t;
            t.view = view;
            t.column = c;
            const QString header = plain(m->headerData(c, Qt::Horizontal).toString());
            t.name = QStringLiteral("cell \"%1\"").arg(header.isEmpty() ? QString::number(c + 1) : header);
            list << t;
        }
    }
    return list;
}

// ---------------------------------------------------------- focus and editors

bool window_walk::giveFocus(QWidget *editor)
{
    // Keys and focus go to the active window: a window of the walk's that closed may have
    // left none active, as a user's click into the window makes it active again.
    activate(editor->window());
    for (QWidget *p = editor->parentWidget(); p; p = p->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(editor);
    }
    editor_kind kind = editor_kind::Line;
    editorKind(editor, &kind);
    const bool text = kind == editor_kind::Line || kind == editor_kind::Spin || kind == editor_kind::Time
        || kind == editor_kind::DateTime;
    if (text) {
        QWidget *target = editor;
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor)) {
            if (auto *line = spin->findChild<QLineEdit *>())
                target = line;
        }
        const QPoint at(qMin(8, target->width() / 2), target->height() / 2);
        if (!covered(editor)) {
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        } else {
            note(QStringLiteral("%1: covered, given the focus without a click").arg(editorName(editor)));
            editor->setFocus(Qt::MouseFocusReason);
        }
    } else {
        editor->setFocus(Qt::TabFocusReason);
    }
    QCoreApplication::processEvents();
    return inside(editor, focused()) || (editor->focusProxy() && inside(editor->focusProxy(), focused()));
}

bool window_walk::covered(QWidget *editor)
{
    QWidget *target = editor;
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor)) {
        if (auto *line = spin->findChild<QLineEdit *>())
            target = line;
    }
    const QPoint at(qMin(8, target->width() / 2), target->height() / 2);
    QWidget *top = target->window();
    if (top == target)
        return false;
    return !inside(editor, top->childAt(top->mapFromGlobal(target->mapToGlobal(at))));
}

opened_editor window_walk::open(const walk_target &cell)
{
    opened_editor opened;
    QAbstractItemView *view = cell.view;
    const int row = view->currentIndex().row();
    const QModelIndex index = view->model()->index(row, cell.column);
    view->scrollTo(index);
    QCoreApplication::processEvents();
    QSet<QWidget *> before;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            before << w;
    }
    const QPoint at = view->visualRect(index).center();
    const QAbstractItemView::EditTriggers triggers = view->editTriggers();
    if (triggers & QAbstractItemView::DoubleClicked) {
        // A user's double click on a cell: the click that makes it current, then the second.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    } else if (triggers & QAbstractItemView::EditKeyPressed) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::keyClick(view, Qt::Key_F2);
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    QCoreApplication::processEvents();

    QWidget *editor = nullptr;
    if (QWidget *popup = QApplication::activePopupWidget()) {
        editor = popup;
        opened.window = true;
    }
    if (!editor) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !before.contains(w) && !qobject_cast<QMenu *>(w) && w->inherits("QWidget")
                && !w->inherits("QTipLabel")) {
                editor = w;
                opened.window = true;
            }
        }
    }
    if (!editor)
        editor = view->indexWidget(index);
    if (!editor)
        return opened;
    opened.widget = editor;
    if (editorKind(editor)) {
        opened.parts << editor;
        opened.partNames << cell.name;
        opened.shown << editor;
    } else {
        for (QWidget *w : editor->findChildren<QWidget *>()) {
            if (w->isVisible() && editorKind(w))
                opened.shown << w;
        }
        QStringList groups;
        const QList<QWidget *> parts = editorsUnder(editor, nullptr, &groups);
        const QStringList names = editorNames(parts, editor);
        for (int i = 0; i < parts.size(); ++i) {
            opened.parts << parts[i];
            opened.partNames << cell.name + QStringLiteral(": ") + names[i];
        }
        for (const QString &g : groups)
            note(cell.name + QStringLiteral(": ") + g);
    }
    return opened;
}

void window_walk::closeLeftovers()
{
    // An item view commits an editor left by Return a moment later: that comes first.
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
        QCoreApplication::processEvents();
    }
    if (!f.window)
        return;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != f.window.get() && !qobject_cast<QMenu *>(w) && !w->inherits("QTipLabel")
            && w->parentWidget())
            w->close();
    }
    activate(f.window.get());
    for (QAbstractItemView *view : f.window->findChildren<QAbstractItemView *>()) {
        if (QWidget *fw = focused(); fw && view->viewport()->isAncestorOf(fw))
            QTest::keyClick(fw, Qt::Key_Escape);
    }
    QCoreApplication::processEvents();
}

void window_walk::activate(QWidget *top)
{
    if (QApplication::activeWindow() == top || QApplication::activePopupWidget())
        return;
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top, 2000))
        note(QStringLiteral("a window did not become active again"));
}

bool window_walk::clickAnotherControl(QWidget *scope, const walk_place &place)
{
    // The current row of the page's first table, when the editor is not in that table: a
    // control that changes nothing when clicked.
    for (const auto &[view, row] : place.rows) {
        if (!view || inside(view, scope) || inside(scope, view))
            continue;
        const QModelIndex index = clickableIndex(view, view->currentIndex().row());
        if (!index.isValid())
            continue;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QCoreApplication::processEvents();
        return true;
    }
    // Else another text of the page: a line edit, else a spin box, outside the editor.
    QList<QWidget *> candidates;
    for (QWidget *w : editorsUnder(pageWidget(), nullptr, nullptr)) {
        editor_kind kind;
        editorKind(w, &kind);
        if (inside(scope, w) || (kind != editor_kind::Line && kind != editor_kind::Spin))
            continue;
        if (auto *line = qobject_cast<QLineEdit *>(w); line && line->isReadOnly())
            continue;
        candidates << w;
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](QWidget *a, QWidget *b) {
        return qobject_cast<QLineEdit *>(a) && !qobject_cast<QLineEdit *>(b);
    });
    if (!candidates.isEmpty())
        return giveFocus(candidates.first());
    // Else the current row of the editor's own table, at a column that opens nothing.
    for (const auto &[view, row] : place.rows) {
        if (!view)
            continue;
        const QModelIndex index = clickableIndex(view, view->currentIndex().row());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QCoreApplication::processEvents();
        return true;
    }
    return false;
}

QString window_walk::shownText(const QWidget *w)
{
    if (auto *check = qobject_cast<const QAbstractButton *>(w))
        return check->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return spin->text();
    if (auto *line = qobject_cast<const QLineEdit *>(w))
        return line->text();
    return QString();
}

QString window_walk::shownText(const opened_editor &editor)
{
    // A disabled part shows nothing the user can edit (the duration of an infinite step).
    QStringList parts;
    for (const QPointer<QWidget> &p : editor.shown) {
        if (p && p->isVisible() && p->isEnabled())
            parts << shownText(p);
    }
    return parts.join(QStringLiteral(" | "));
}

// ---------------------------------------------------------- the configuration

namespace {

// Feeds a digest through a buffer of a few kilobytes: the many small values of the stores
// in few calls, and no copy made of the large pieces (the image alone is 2 MB).
class digest_feed
{
public:
    void put(const void *data, std::size_t size)
    {
        if (used + size > sizeof buffer) {
            flush();
            if (size > sizeof buffer) {
                hash.addData(QByteArrayView(static_cast<const char *>(data), qsizetype(size)));
                return;
            }
        }
        std::memcpy(buffer + used, data, size);
        used += size;
    }
    template <typename T>
    void value(T v)
    {
        put(&v, sizeof v);
    }
    void text(const QString &t)
    {
        value(t.size());
        put(t.constData(), std::size_t(t.size()) * sizeof(QChar));
    }
    QByteArray result()
    {
        flush();
        return hash.result();
    }

private:
    void flush()
    {
        hash.addData(QByteArrayView(buffer, qsizetype(used)));
        used = 0;
    }
    QCryptographicHash hash{QCryptographicHash::Md5};
    char buffer[16384];
    std::size_t used = 0;
};

} // namespace

walk_fingerprint window_walk::fingerprint() const
{
    const controller_configuration_class &c = *f.controller;
    digest_feed out;
    out.put(c.confData, ImageSize);
    auto texts = [&out](const auto &array) {
        for (const QString &t : array)
            out.text(t);
    };
    texts(c.sceneDescs);
    texts(c.maskDescs);
    texts(c.programDescs);
    texts(c.eventDescs);
    texts(c.stateDescs);
    texts(c.inputDescs);
    texts(c.rcuKeyDescs);
    for (int n = 0; n < int(ProgramCount); ++n) {
        const program_class *p = c.programList.find(n);
        if (!p)
            continue;
        out.value(n);
        out.value(p->recurrences);
        out.value(p->stepCount());
        for (const program_step_class *step : p->steps) {
            out.value(step->scene);
            out.value(step->event);
            out.value(step->infinite);
            out.value(step->fadeUp.msecsSinceStartOfDay());
            out.value(step->duration.msecsSinceStartOfDay());
            out.value(step->fadeDown.msecsSinceStartOfDay());
        }
    }
    for (const extra_entry_class *e : c.extraEntries) {
        out.value(e->source);
        out.value(e->start);
        out.value(e->asProgram);
    }
    out.value(c.eventActions.enablingInput);
    for (u32 code = 0; code < EventCount; ++code) {
        // An event whose list was emptied writes as one that never had a list.
        const int n = qMax(c.eventActions.count(code), 0);
        out.value(n);
        for (int j = 0; j < n; ++j) {
            u8 record[event_action_class::RecordSize];
            c.eventActions.action(code, j)->write(record, 0);
            out.put(record, sizeof record);
        }
    }
    for (const timer_entry_class &t : c.timerTable) {
        u8 bytes[TimerEntrySize];
        t.write(bytes, 0);
        out.put(bytes, sizeof bytes);
    }
    for (const QList<u16> &g : c.couplingGroups) {
        out.value(int(g.size()));
        for (u16 scene : g)
            out.value(scene);
    }
    for (const QList<u16> &d : c.sequenceDelays) {
        out.value(int(d.size()));
        for (u16 delay : d)
            out.value(delay);
    }
    out.value(int(c.delaysInUse.size()));
    for (u16 delay : c.delaysInUse)
        out.value(delay);
    out.put(c.rcuKeyCodes, controller_configuration_class::RcuKeyCount);
    out.value(c.rcuAddress);
    out.value(c.clockCalibration);
    return {out.result()};
}

QString readableText(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    if (shown.size() > 70)
        shown = shown.left(32) + QStringLiteral("...") + shown.right(32) + QStringLiteral(" (%1 characters)").arg(text.size());
    return shown;
}

QString window_walk::differenceFromReference()
{
    // The current configuration as a file holds it: a save packs the stores into the image.
    save(filePath(QStringLiteral("difference.cfg625")));
    return configurationDifference(*referenceSnapshot, configuration_snapshot::of(*f.controller));
}

bool window_walk::save(const QString &fileName)
{
    QFile::remove(fileName);
    f.clock.nowMs = heldClockMs;
    f.ui.fileAnswers << fileName;
    const int messages = messageCount();
    window().saveAction->trigger();
    QCoreApplication::processEvents();
    // The box telling the outcome is the save's, not the walk's.
    while (f.ui.messages.size() > messages)
        f.ui.messages.removeLast();
    f.ui.fileAnswers.clear();
    return QFile::exists(fileName);
}

bool window_walk::openFile(const QString &fileName)
{
    f.ui.fileAnswers << fileName;
    const int messages = messageCount();
    window().openAction->trigger();
    QCoreApplication::processEvents();
    const QStringList told = messagesSince(messages);
    if (afterOpen)
        afterOpen();
    while (f.ui.messages.size() > messages)
        f.ui.messages.removeLast();
    f.ui.fileAnswers.clear();
    return told.size() == 1 && told.first().contains(QStringLiteral("successful"));
}

void window_walk::reset()
{
    closeLeftovers();
    openFile(referenceFile);
    walkedSinceOpen = false;
}

void window_walk::startOver()
{
    closeLeftovers();
    if (walkedSinceOpen)
        reset();
}

void window_walk::setAfterOpen(std::function<void()> run)
{
    afterOpen = std::move(run);
    reset();
    takeReference();
}

void window_walk::takeReference()
{
    referencePrint = packedFingerprint();
    referenceSnapshot = std::make_unique<configuration_snapshot>(configuration_snapshot::of(*f.controller));
}

walk_fingerprint window_walk::packedFingerprint()
{
    f.controller->packStores();
    return fingerprint();
}

QString window_walk::filePath(const QString &name) const
{
    return dir->filePath(name);
}

QByteArray window_walk::fileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

int window_walk::messageCount() const
{
    return int(f.ui.messages.size());
}

QStringList window_walk::messagesSince(int count) const
{
    QStringList texts;
    for (int i = count; i < f.ui.messages.size(); ++i)
        texts << f.ui.messages[i].text;
    return texts;
}

namespace {

bool goesOn(const message_request &box)
{
    if (box.icon != message_icon::Question)
        return false;
    const int answer = defaultAnswer(box);
    if (!box.customButtons.isEmpty()) {
        const button_role role = box.customButtons.value(answer).role;
        return role == button_role::Accept || role == button_role::Yes || role == button_role::Apply;
    }
    return unsigned(answer) & (message_button::Ok | message_button::Yes | message_button::Apply);
}

} // namespace

QStringList window_walk::refusalsSince(int count) const
{
    QStringList texts;
    for (int i = count; i < f.ui.messages.size(); ++i) {
        if (!goesOn(f.ui.messages[i]))
            texts << f.ui.messages[i].text;
    }
    return texts;
}

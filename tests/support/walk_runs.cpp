#include "tests/support/walk_runs.h"

#include "tests/support/editor_walk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

namespace {

// ============================================================ value makers

// Types text key by key; a letter outside ASCII comes as the key event a keyboard layout
// with that letter sends.
void typeText(QWidget *editor, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(editor, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void typeLineBack(QWidget *editor, const typed_value &v)
{
    if (v.backIndex > 0) {
        QTest::keyClick(editor, Qt::Key_End);
        for (int i = 0; i < v.backIndex; ++i)
            QTest::keyClick(editor, Qt::Key_Backspace);
    } else {
        QTest::keyClick(editor, Qt::Key_Home);
        typeText(editor, v.before.left(1));
    }
}

// Three characters at the end; a line that is full loses its first one instead (a page
// may trim a description, and a character at the end may leave a blank there).
typed_value typeLine(QWidget *editor, const value_turn &)
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    typed_value v;
    v.before = line->text();
    v.typeBack = typeLineBack;
    if (line->isReadOnly())
        return v;
    const QString added = QStringLiteral(" \u0105&");
    if (line->text().size() + added.size() <= line->maxLength()) {
        QTest::keyClick(line, Qt::Key_End);
        typeText(line, added);
        v.keys = QStringLiteral("End, \"%1\"").arg(added);
        v.backIndex = int(added.size());
    } else if (!line->text().isEmpty() && !line->text().front().isSpace() && line->text().size() > 1
               && !line->text().at(1).isSpace()) {
        QTest::keyClick(line, Qt::Key_Home);
        QTest::keyClick(line, Qt::Key_Delete);
        v.keys = QStringLiteral("Home, Delete");
        v.backIndex = 0;
    }
    return v;
}

void typeNumber(QWidget *editor, int value)
{
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QString::number(value));
}

void typeSpinBack(QWidget *editor, const typed_value &v)
{
    typeNumber(editor, v.backIndex);
}

// The next value up (the one below at the top), typed over the selected number: off the
// step of a box that steps by more than one.
typed_value typeSpin(QWidget *editor, const value_turn &)
{
    auto *spin = qobject_cast<QSpinBox *>(editor);
    typed_value v;
    v.before = spin ? spin->text() : QString();
    v.typeBack = typeSpinBack;
    if (!spin || spin->minimum() == spin->maximum())
        return v;
    v.backIndex = spin->value();
    const int value = spin->value() < spin->maximum() ? spin->value() + 1 : spin->value() - 1;
    typeNumber(editor, value);
    v.keys = QStringLiteral("Ctrl+A, \"%1\"").arg(value);
    return v;
}

// The keys a user types for a time or date: each section's digits in full (a one-digit hour
// as two), the last digits of a fraction of a second left off as a user leaves them.
QString timeKeys(const QDateTimeEdit *editor, const QDateTime &when)
{
    QDateTimeEdit scratch;
    scratch.setDisplayFormat(editor->displayFormat());
    scratch.setDateTimeRange(QDateTime(QDate(1752, 9, 14), QTime(0, 0)), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
    scratch.setDateTime(when);
    QString keys;
    for (int i = 0; i < scratch.sectionCount(); ++i) {
        const QDateTimeEdit::Section section = scratch.sectionAt(i);
        QString text = scratch.sectionText(section);
        const int width = section == QDateTimeEdit::YearSection ? 4 : section == QDateTimeEdit::MSecSection ? 3 : 2;
        if (section == QDateTimeEdit::MSecSection && i == scratch.sectionCount() - 1) {
            while (text.size() > 1 && text.endsWith(QLatin1Char('0')))
                text.chop(1);
        } else {
            text = text.rightJustified(width, QLatin1Char('0'));
        }
        keys += text;
    }
    return keys;
}

// A date or time with one section taken from another.
QDateTime withSection(QDateTime dt, QDateTimeEdit::Section section, const QDateTime &from)
{
    QDate d = dt.date();
    QTime t = dt.time();
    switch (section) {
    case QDateTimeEdit::YearSection: d = QDate(from.date().year(), d.month(), qMin(d.day(), QDate(from.date().year(), d.month(), 1).daysInMonth())); break;
    case QDateTimeEdit::MonthSection: d = QDate(d.year(), from.date().month(), qMin(d.day(), QDate(d.year(), from.date().month(), 1).daysInMonth())); break;
    case QDateTimeEdit::DaySection: d = QDate(d.year(), d.month(), qMin(from.date().day(), d.daysInMonth())); break;
    case QDateTimeEdit::HourSection: t = QTime(from.time().hour(), t.minute(), t.second(), t.msec()); break;
    case QDateTimeEdit::MinuteSection: t = QTime(t.hour(), from.time().minute(), t.second(), t.msec()); break;
    case QDateTimeEdit::SecondSection: t = QTime(t.hour(), t.minute(), from.time().second(), t.msec()); break;
    case QDateTimeEdit::MSecSection: t = QTime(t.hour(), t.minute(), t.second(), from.time().msec()); break;
    default: break;
    }
    return QDateTime(d, t);
}

// Types each section of `when` as a user does, a click selecting the section, then its
// digits. In the order of the sections, unless a time between the one shown and `when`
// lies outside the editor's range (a time typed up to the longest, whose seconds would
// overshoot it while its fraction is still the old one): then from the last section back.
void typeSections(QDateTimeEdit *editor, const QDateTime &when)
{
    const QString keys = timeKeys(editor, when);
    QList<int> order;
    for (int i = 0; i < editor->sectionCount(); ++i)
        order << i;
    QDateTime passing = editor->dateTime();
    for (int i : std::as_const(order)) {
        passing = withSection(passing, editor->sectionAt(i), when);
        if (passing < editor->minimumDateTime() || passing > editor->maximumDateTime()) {
            std::reverse(order.begin(), order.end());
            break;
        }
    }
    // Each section's keys, cut from the keys of the whole.
    QStringList sectionKeys;
    int at = 0;
    for (int i = 0; i < editor->sectionCount(); ++i) {
        const QDateTimeEdit::Section section = editor->sectionAt(i);
        const int width = i == editor->sectionCount() - 1 ? int(keys.size()) - at
            : section == QDateTimeEdit::YearSection      ? 4
            : section == QDateTimeEdit::MSecSection      ? 3
                                                         : 2;
        sectionKeys << keys.mid(at, width);
        at += width;
    }
    if (order.first() == 0) {
        editor->setSelectedSection(editor->sectionAt(0));
        QTest::keyClicks(editor, keys);
        return;
    }
    for (int i : std::as_const(order)) {
        editor->setSelectedSection(editor->sectionAt(i));
        QTest::keyClicks(editor, sectionKeys[i]);
    }
}

void typeTimeBack(QWidget *editor, const typed_value &v)
{
    auto *edit = qobject_cast<QDateTimeEdit *>(editor);
    const QDateTime before = QDateTime::fromString(v.before, Qt::ISODateWithMs);
    typeSections(edit, before);
}

// How far off the grid of its editor a typed time lies, in tenths of the grid, by turn: a
// time with a fraction of a second stands on whole tenths (the controller counts in them),
// one without seconds on whole ten minutes (the daytime limits count in them). Half a step
// off and more (the editors round each another way), and every third turn on it.
constexpr int OffGridTenths[] = {5, 0, 7};

qint64 gridOf(QDateTimeEdit::Sections shown)
{
    if (shown & QDateTimeEdit::MSecSection)
        return 100;
    if ((shown & QDateTimeEdit::MinuteSection) && !(shown & QDateTimeEdit::SecondSection))
        return 600000;
    return 0;  // whole seconds: every value the sections show is on the grid
}

// A time or date apart from the shown one by a step its sections show, inside the editor's
// range: an hour, a minute and a second and a half, else less; off the grid of the editor
// as the turn says. Typed section by section.
typed_value typeTime(QWidget *editor, const value_turn &turn)
{
    auto *edit = qobject_cast<QDateTimeEdit *>(editor);
    typed_value v;
    v.typeBack = typeTimeBack;
    const QDateTime now = edit->dateTime();
    v.before = now.toString(Qt::ISODateWithMs);
    const QDateTime low = edit->minimumDateTime();
    const QDateTime high = edit->maximumDateTime();
    const QDateTimeEdit::Sections shown = edit->displayedSections();
    const qint64 offGrid = gridOf(shown) * OffGridTenths[(turn.way + turn.page + turn.place) % std::size(OffGridTenths)] / 10;
    // Steps on the grid, each then moved off it: a time without seconds steps by whole ten
    // minutes, one with tenths of a second by tenths.
    QList<qint64> steps;
    if (shown & QDateTimeEdit::DateSections_Mask)
        steps << 86400000LL + 3600000LL << 86400000LL;
    if (shown & QDateTimeEdit::SecondSection)
        steps << 3661500 << 61500 << 1500;
    else
        steps << 4200000 << 600000 << 3600000;
    for (qint64 step : std::as_const(steps)) {
        for (int sign : {1, -1}) {
            const QDateTime candidate = now.addMSecs(sign * (step + offGrid));
            if (candidate < low || candidate > high
                || (!(shown & QDateTimeEdit::DateSections_Mask) && candidate.date() != now.date()))
                continue;
            if (timeKeys(edit, candidate) == timeKeys(edit, now))
                continue;
            typeSections(edit, candidate);
            v.keys = QStringLiteral("\"%1\"").arg(timeKeys(edit, candidate));
            QDateTimeEdit shown;
            shown.setDisplayFormat(edit->displayFormat());
            shown.setDateTimeRange(low, high);
            shown.setDateTime(candidate);
            v.shows = shown.text();
            return v;
        }
    }
    return v;
}

// Moves a list towards an item by the arrow keys, as a user does on a list with the focus;
// a list that skips an item may end elsewhere.
void moveList(QComboBox *box, int item)
{
    for (int i = 0; i < box->count() && box->currentIndex() != item; ++i) {
        const int before = box->currentIndex();
        QTest::keyClick(box, box->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
        if (box->currentIndex() == before)
            break;
    }
}

void typeComboBack(QWidget *editor, const typed_value &v)
{
    moveList(qobject_cast<QComboBox *>(editor), v.backIndex);
}

// The item a list is set to on a turn. The first ways out choose the next item (the one
// before at the end of the list), the first and the last, and the items only this place
// chooses; the others the rest in their order, each page and place starting where the one
// before it stopped. So a short list has each of its items chosen at one place, an action's
// operations (the same list on every event page) across the pages, and a long list its ends
// at each place.
int chosenItem(const QComboBox *box, const value_turn &turn)
{
    const int current = box->currentIndex();
    const int count = box->count();
    QList<int> order;
    const auto add = [&](int item) {
        if (item >= 0 && item < count && item != current && !order.contains(item)
            && !turn.itemsNotChosen.contains(box->itemText(item)))
            order << item;
    };
    add(current + 1 < count ? current + 1 : current - 1);
    add(0);
    add(count - 1);
    for (const QString &item : turn.itemsFirst)
        add(box->findText(item));
    const int ends = int(order.size());
    for (int item = 0; item < count; ++item)
        add(item);
    if (order.isEmpty())
        return -1;
    const int rest = int(order.size()) - ends;
    if (turn.way < ends || rest == 0)
        return order[turn.way % order.size()];
    const int inPlace = int(std::count_if(walkWays().cbegin(), walkWays().cend(), [](const way_out &w) { return w.inPlace; }));
    return order[ends + (turn.way - ends + (turn.page + turn.place) * qMax(1, inPlace - ends)) % rest];
}

typed_value typeCombo(QWidget *editor, const value_turn &turn)
{
    auto *box = qobject_cast<QComboBox *>(editor);
    typed_value v;
    v.before = box->currentText();
    v.typeBack = typeComboBack;
    if (box->count() < 2)
        return v;
    const int before = box->currentIndex();
    const int item = chosenItem(box, turn);
    if (item >= 0)
        moveList(box, item);
    const int reached = box->currentIndex();
    if (reached == before)
        return v;
    v.backIndex = before;
    const int keys = qAbs(reached - before);
    v.keys = QStringLiteral("%1%2 to \"%3\"")
                 .arg(reached > before ? QStringLiteral("Down") : QStringLiteral("Up"))
                 .arg(keys > 1 ? QStringLiteral(" x%1").arg(keys) : QString())
                 .arg(box->currentText());
    return v;
}

void typeCheckBack(QWidget *editor, const typed_value &)
{
    QTest::keyClick(editor, Qt::Key_Space);
}

typed_value typeCheck(QWidget *editor, const value_turn &)
{
    typed_value v;
    v.before = window_walk::shownText(editor);
    v.typeBack = typeCheckBack;
    QTest::keyClick(editor, Qt::Key_Space);
    v.keys = QStringLiteral("Space");
    return v;
}

// The radio button of the group that was checked, by its place among its siblings.
void typeRadioBack(QWidget *editor, const typed_value &v)
{
    const QList<QRadioButton *> group = editor->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    if (v.backIndex >= 0 && v.backIndex < group.size()) {
        group[v.backIndex]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(group[v.backIndex], Qt::Key_Space);
    }
}

// An unchecked radio button is checked by Space; a checked one offers nothing (its group's
// others are walked).
typed_value typeRadio(QWidget *editor, const value_turn &)
{
    auto *radio = qobject_cast<QRadioButton *>(editor);
    typed_value v;
    v.before = window_walk::shownText(editor);
    v.typeBack = typeRadioBack;
    if (radio->isChecked())
        return v;
    const QList<QRadioButton *> group = editor->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < group.size(); ++i) {
        if (group[i]->isChecked())
            v.backIndex = i;
    }
    QTest::keyClick(radio, Qt::Key_Space);
    v.keys = QStringLiteral("Space");
    return v;
}

const value_maker makers[] = {
    {"line edit", typeLine}, {"spin box", typeSpin}, {"time editor", typeTime}, {"date editor", typeTime},
    {"list", typeCombo},     {"check box", typeCheck}, {"radio button", typeRadio},
};

} // namespace

const value_maker *makerFor(const QWidget *editor)
{
    editor_kind kind;
    if (!editorKind(editor, &kind))
        return nullptr;
    for (const value_maker &m : makers) {
        if (kindName(kind) == QLatin1String(m.kind))
            return &m;
    }
    return nullptr;
}

// ============================================================ the untouched walk

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + readableText(text) + QLatin1Char('"');
}

struct walk_counts {
    int places = 0;
    int editors = 0;
    int rows = 0;
};

void describeOutput(window_walk &walk, const walk_page &page, const walk_counts &counts, QStringList &output)
{
    output << QStringLiteral("%1: %2 places, %3 editors, %4 rows of the walk")
                  .arg(QLatin1String(page.name))
                  .arg(counts.places)
                  .arg(counts.editors)
                  .arg(counts.rows);
    for (const QString &u : std::as_const(walk.unreachable))
        output << QStringLiteral("  not reached: ") + u;
    for (const QString &n : std::as_const(walk.notes))
        output << QStringLiteral("  note: ") + n;
}

} // namespace

QStringList untouchedWalk(window_walk &walk, const walk_page &page, QStringList &output)
{
    QStringList failures;
    walk_counts counts;
    walk_fingerprint reference = walk.fingerprint();
    walk.showPage(page);
    if (walk.fingerprint() != reference) {
        failures << QStringLiteral("%1: showing the page changed the configuration: %2")
                        .arg(QLatin1String(page.name), walk.differenceFromReference());
        walk.reset();
        walk.showPage(page);
        reference = walk.fingerprint();
    }
    walk.forEachPlace([&](const walk_place &place) {
        ++counts.places;
        for (const walk_target &target : walk.targets(place)) {
            ++counts.editors;
            for (const way_out &way : walkWays()) {
                if (way.typedOnly)
                    continue;
                walk.show(place);
                const int boxes = walk.messageCount();
                QWidget *scope = target.widget;
                bool isWindow = false;
                if (target.isCell()) {
                    const opened_editor opened = walk.open(target);
                    if (!opened.widget) {
                        walk.note(QStringLiteral("%1 (%2): opens no editor").arg(target.name, place.text));
                        break;
                    }
                    isWindow = opened.window;
                    if (!(isWindow ? way.window : way.inPlace)) {
                        walk.closeLeftovers();
                        continue;
                    }
                    for (const QPointer<QWidget> &part : opened.parts) {
                        if (part && part->isVisible())
                            walk.giveFocus(part);
                    }
                    scope = opened.widget;
                } else {
                    if (!way.inPlace)
                        continue;
                    walk.giveFocus(target.widget);
                }
                walk_leaving leaving{walk, place, target, scope, isWindow, QString()};
                if (!way.isOpen(leaving)) {
                    walk.closeLeftovers();
                    continue;
                }
                ++counts.rows;
                way.leave(leaving);
                walk.closeLeftovers();
                const QString row = walkRow(QLatin1String(page.name), place, target.name, QLatin1String(way.name));
                const QStringList told = walk.messagesSince(boxes);
                if (!told.isEmpty())
                    failures << row + QStringLiteral(": a box came: ") + quoted(told.join(QStringLiteral(" | ")));
                if (walk.fingerprint() != reference) {
                    failures << row + QStringLiteral(": the configuration changed: ") + walk.differenceFromReference();
                    walk.reset();
                    reference = walk.fingerprint();
                }
            }
        }
    });
    const QString after = walk.filePath(QStringLiteral("untouched.cfg625"));
    walk.save(after);
    if (window_walk::fileBytes(after) != walk.referenceBytes)
        failures << QStringLiteral("%1: the file saved after the walk is not the one saved before it: %2")
                        .arg(QLatin1String(page.name), walk.differenceFromReference());
    describeOutput(walk, page, counts, output);
    return failures;
}

// ============================================================ the typed walk

namespace {

struct typed_run {
    window_walk &walk;
    const walk_page &page;
    const way_out &way;
    QStringList &failures;
    walk_counts &counts;
    bool isSave() const { return QLatin1String(way.name) == QLatin1String("File > Save"); }
    bool isReturn() const { return QLatin1String(way.name) == QLatin1String("Return"); }
    value_turn turn() const
    {
        value_turn t;
        const QList<way_out> &ways = walkWays();
        for (int i = 0; i < ways.size(); ++i) {
            if (QLatin1String(ways[i].name) == QLatin1String(way.name))
                t.way = i;
        }
        const QList<walk_page> &pages = walkPages();
        for (int i = 0; i < pages.size(); ++i) {
            if (QLatin1String(pages[i].name) == QLatin1String(page.name))
                t.page = i;
        }
        return t;
    }
};

// One editor typed into at a place: a widget of the page, or a part of a cell's editor.
struct typed_edit {
    walk_place place;
    walk_target target;
    int part = 0;
    QString partName;
    QString row;      // the failure lines' start: page, place, editor, way and keys
    QString before;   // what the editor (a cell's whole editor) showed before the typing
    QString left;     // and when it was left: empty when it closed itself as it was typed into
    QString cellBefore;  // what the cell showed before, and when it was left
    QString cellLeft;
    typed_value value;
    QStringList told; // the boxes the edit brought
    bool stores = false;  // no box refused it, and the way out is one that stores
    bool reached = true;  // the editor was there to type into
    bool lossy = false;   // typing back cannot give back the file
};

// The editor of a target at the place, reached as a user reaches it: a widget of the page,
// or the part of the cell's editor, which is opened.
struct reached_editor {
    QWidget *editor = nullptr;
    QWidget *scope = nullptr;
    bool window = false;
    QString name;
    opened_editor opened;
};

// What a cell's whole editor shows: a part may show or hide others (the daytime editor's
// mode shows its time boxes or not), so it is compared whole. The part typed into shows
// `typedShows` when given (what it shows once it took the keys).
QString wholeText(const reached_editor &r, const QString &typedShows = QString())
{
    QStringList parts;
    for (const QPointer<QWidget> &p : r.opened.shown) {
        if (p && p->isVisible() && p->isEnabled())
            parts << (p == r.editor && !typedShows.isEmpty() ? typedShows : window_walk::shownText(p));
    }
    return parts.join(QStringLiteral(" | "));
}

// The parts of an editor a user sees as he types into it: the typed one, or every part of a
// cell's editor that shows.
QList<QPointer<QWidget>> partsSeen(const reached_editor &r)
{
    if (!r.opened.widget)
        return {r.editor};
    QList<QPointer<QWidget>> seen;
    for (const QPointer<QWidget> &p : r.opened.shown) {
        if (p && p->isVisible() && p->isEnabled())
            seen << p;
    }
    return seen;
}

// What those parts show now, also where the way out hid them as it closed the editor;
// empty when one of them is gone.
QString textOf(const QList<QPointer<QWidget>> &parts)
{
    QStringList texts;
    for (const QPointer<QWidget> &p : parts) {
        if (!p)
            return QString();
        texts << window_walk::shownText(p);
    }
    return texts.join(QStringLiteral(" | "));
}

QString cellText(const walk_target &target)
{
    const QAbstractItemView *view = target.view;
    return view->model()->index(view->currentIndex().row(), target.column).data().toString();
}

// The part of a cell's editor is found again by its name where it has one: which parts a
// user can reach depends on the value (an infinite step's duration is disabled).
bool reach(window_walk &walk, const walk_place &place, const walk_target &target, int part, reached_editor &r,
           const QString &partName = QString())
{
    walk.show(place);
    if (!target.isCell()) {
        r.editor = r.scope = target.widget;
        r.name = target.name;
        return r.editor != nullptr;
    }
    const opened_editor opened = walk.open(target);
    if (!partName.isEmpty() && opened.partNames.contains(partName))
        part = int(opened.partNames.indexOf(partName));
    if (part >= opened.parts.size() || !opened.parts[part]) {
        walk.closeLeftovers();
        return false;
    }
    r.editor = opened.parts[part];
    r.opened = opened;
    r.scope = opened.widget;
    r.window = opened.window;
    r.name = opened.partNames[part];
    return true;
}

// What the editor of a target shows now (a cell's whole editor, opened for it and closed
// again), and what its cell shows.
struct shown_now {
    QString editor;
    QString cell;
};

shown_now showsNow(window_walk &walk, const walk_place &place, const walk_target &target)
{
    walk.show(place);
    if (!target.isCell())
        return {window_walk::shownText(target.widget), QString()};
    shown_now now;
    now.cell = cellText(target);
    const opened_editor opened = walk.open(target);
    now.editor = opened.widget ? window_walk::shownText(opened) : QStringLiteral("(no editor)");
    walk.closeLeftovers();
    return now;
}

// Types back the value the editor had, confirmed by Return.
bool typeBack(typed_run &run, const walk_place &place, const typed_edit &edit)
{
    reached_editor r;
    if (!reach(run.walk, place, edit.target, edit.part, r, edit.partName))
        return false;
    run.walk.giveFocus(r.editor);
    edit.value.typeBack(r.editor, edit.value);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : r.editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    run.walk.closeLeftovers();
    return true;
}

// The editors a typed walk reaches at a place: each widget, and each part of each cell's
// editor.
struct typed_case {
    walk_place place;
    walk_target target;
    int part = 0;
    int placeNumber = 0;  // the place's among the page's places, from 0
    bool again = false;  // typed once already: a row of the walk counted
    bool retried = false;  // not reached in a batch, tried again from the reference file
};

// Types a value into the editor and leaves it by the run's way out. True with the edit to
// check after a save and an open; false when the way out is not one of this editor's, the
// editor offers no other value, it was checked already (an input of a button), or it is a
// lossy choice and `lossy` is false (or the other way round).
bool typeAndLeave(typed_run &run, const typed_case &c, bool lossy, typed_edit &edit, QStringList &failures)
{
    const walk_place &place = c.place;
    const walk_target &target = c.target;
    const int part = c.part;
    window_walk &walk = run.walk;
    reached_editor r;
    if (!reach(walk, place, target, part, r)) {
        edit.reached = false;
        return false;
    }
    if (!(r.window ? run.way.window : run.way.inPlace) || !r.editor->isVisible() || !r.editor->isEnabled()) {
        walk.closeLeftovers();
        return false;
    }
    const walk_leaving probe{walk, place, target, r.scope, r.window, QString()};
    if (!run.way.isOpen(probe)) {
        walk.closeLeftovers();
        return false;
    }
    if (window_walk::covered(r.editor)) {
        // Something else stands where a user would click into it (the time boxes the
        // daytime editor's list covers): what a user types, he types where he sees it.
        walk.note(QStringLiteral("%1 (%2): covered, not typed into").arg(r.name, place.text));
        walk.closeLeftovers();
        return false;
    }
    const QWidget *named = target.isCell() ? static_cast<QWidget *>(target.view) : r.editor;
    const bool buttonInput = run.page.isButtonInput(place, named, r.name);
    edit.lossy = !buttonInput && run.page.isLossyChoice(place, named, r.name);
    if (edit.lossy != lossy) {
        walk.closeLeftovers();
        return false;
    }
    edit.place = place;
    edit.target = target;
    edit.part = part;
    edit.partName = target.isCell() ? r.name : QString();
    edit.before = target.isCell() ? wholeText(r) : window_walk::shownText(r.editor);
    if (target.isCell())
        edit.cellBefore = cellText(target);
    // What the configuration held before: for File > Save (which must store the edit) and
    // for the inputs of a button (which must store nothing).
    const walk_fingerprint unedited = run.isSave() || buttonInput ? walk.fingerprint() : walk_fingerprint();
    if (!walk.giveFocus(r.editor))
        walk.note(QStringLiteral("%1 (%2): did not take the focus").arg(r.name, place.text));
    // An input of a button stores nothing: the next value tells what leaving it does, and
    // a chooser of what the page shows is walked through its every choice as places.
    value_turn turn;
    if (!buttonInput) {
        turn = run.turn();
        turn.place = c.placeNumber;
        (target.isCell() && target.view->currentIndex().row() == 0 ? turn.itemsFirst : turn.itemsNotChosen) =
            run.page.firstRowItemsOf(place, target, r.name);
    }
    edit.value = makerFor(r.editor)->type(r.editor, turn);
    if (edit.value.keys.isEmpty()) {
        walk.note(QStringLiteral("%1 (%2): no other value to type").arg(r.name, place.text));
        walk.closeLeftovers();
        return false;
    }
    if (!c.again)
        ++run.counts.rows;
    // A time editor shows the time it took in full once its edit ends.
    if (!target.isCell())
        edit.left = edit.value.shows.isEmpty() ? window_walk::shownText(r.editor) : edit.value.shows;
    else if (r.opened.widget && r.opened.widget->isVisible())
        edit.left = wholeText(r, edit.value.shows);
    edit.row = walkRow(QLatin1String(run.page.name), place, r.name, QLatin1String(run.way.name)) + QStringLiteral(", typed ")
        + edit.value.keys;
    // What the editor shows once its edit ended (a typed number it keeps in whole units, a
    // time with its full fraction, or moved to the grid it counts in): read as it reports the
    // end of its edit, before a way out that changes the row or the tab shows another value
    // in it, and also where the way out hid it. Where no end was reported (File > Save ends
    // the edit as it saves; a cell's editor closed by the way out took what was typed as it
    // closed), read once it was left: a cell's editor shows that cell's value only.
    QString ended;
    QMetaObject::Connection endOfEdit;
    const QList<QPointer<QWidget>> seen = partsSeen(r);
    const auto readEnded = [&ended, &seen] { ended = textOf(seen); };
    if (auto *line = qobject_cast<QLineEdit *>(r.editor))
        endOfEdit = QObject::connect(line, &QLineEdit::editingFinished, line, readEnded);
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(r.editor))
        endOfEdit = QObject::connect(spin, &QAbstractSpinBox::editingFinished, spin, readEnded);
    const int boxes = walk.messageCount();
    walk_leaving leaving{walk, place, target, r.scope, r.window, walk.filePath(QStringLiteral("typed.cfg625"))};
    run.way.leave(leaving);
    QObject::disconnect(endOfEdit);
    if (ended.isEmpty() && (run.isSave() || target.isCell()))
        readEnded();
    if (!ended.isEmpty())
        edit.left = ended;
    const bool stored = (run.isSave() || buttonInput) && walk.fingerprint() != unedited;
    walk.closeLeftovers();
    edit.told = walk.messagesSince(boxes);
    const bool refused = !walk.refusalsSince(boxes).isEmpty();
    if (buttonInput) {
        if (!edit.told.isEmpty())
            failures << edit.row + QStringLiteral(": a box came: ") + quoted(edit.told.join(QStringLiteral(" | ")));
        if (walk.fingerprint() != unedited) {
            failures << edit.row + QStringLiteral(": an input of a button stored something: ") + walk.differenceFromReference();
            walk.reset();
            return false;
        }
        // What it shows is the page's, not the configuration's, and no open brings it back:
        // typed back, the next editors and rows find the page as the reference left it.
        typeBack(run, place, edit);
        if (walk.fingerprint() != unedited) {
            failures << edit.row + QStringLiteral(": typing back an input of a button stored something: ")
                    + walk.differenceFromReference();
            walk.reset();
        }
        return false;
    }
    // A window of its own stores on its confirm only; a refused value stores nothing.
    edit.stores = !refused && (!r.window || run.isReturn());
    if (run.isSave() && edit.stores && !stored) {
        failures << edit.row + QStringLiteral(": the file saved with the focus in the editor holds %1, not %2")
                                       .arg(quoted(edit.before), quoted(edit.left));
    }
    if (target.isCell()) {
        walk.show(place);
        edit.cellLeft = cellText(target);
    }
    return true;
}

// After the save and the open: the editor (and its cell) show what they showed when it was
// left; an edit a user expects to be stored changed what they show.
bool checkShown(typed_run &run, const walk_place &place, const typed_edit &edit, QStringList &failures)
{
    const shown_now now = showsNow(run.walk, place, edit.target);
    QString problem;
    if (!edit.stores) {
        if (now.editor != edit.before)
            problem = QStringLiteral("showed %1 before, %2 after a save and an open").arg(quoted(edit.before), quoted(now.editor));
        else if (edit.target.isCell() && now.cell != edit.cellBefore)
            problem = QStringLiteral("the cell showed %1 before, %2 after a save and an open").arg(quoted(edit.cellBefore), quoted(now.cell));
    } else if (!edit.left.isEmpty() && now.editor != edit.left) {
        problem = QStringLiteral("showed %1 when left, %2 after a save and an open").arg(quoted(edit.left), quoted(now.editor));
    } else if (edit.target.isCell() && now.cell != edit.cellLeft) {
        problem = QStringLiteral("the cell showed %1 when the editor was left, %2 after a save and an open")
                      .arg(quoted(edit.cellLeft), quoted(now.cell));
    } else if (now.editor == edit.before && (!edit.target.isCell() || now.cell == edit.cellBefore)) {
        problem = QStringLiteral("the edit was not kept: %1 shows as before").arg(quoted(now.editor));
    }
    if (problem.isEmpty())
        return true;
    if (!edit.told.isEmpty())
        problem += (edit.stores ? QStringLiteral(" (after a box answered: %1)") : QStringLiteral(" (a box refused it: %1)"))
                       .arg(quoted(edit.told.join(QStringLiteral(" | "))));
    else if (!edit.stores)
        problem += QStringLiteral(" (this way out stores nothing)");
    failures << edit.row + QStringLiteral(": ") + problem;
    return false;
}

// Saves, opens and checks the edits; then types them back and checks the file is the one
// before. False with the failures found when anything differed.
bool saveOpenAndTypeBack(typed_run &run, const QList<typed_edit> &edits, QStringList &failures,
                         QList<int> *notShown = nullptr)
{
    window_walk &walk = run.walk;
    const QString typedFile = walk.filePath(QStringLiteral("typed.cfg625"));
    walk.save(typedFile);
    if (!walk.openFile(typedFile)) {
        failures << QStringLiteral("%1: the file saved could not be opened").arg(QLatin1String(run.page.name));
        return false;
    }
    bool shownAsLeft = true;
    for (int i = 0; i < edits.size(); ++i) {
        if (checkShown(run, edits[i].place, edits[i], failures))
            continue;
        shownAsLeft = false;
        if (notShown)
            *notShown << i;
    }
    if (!shownAsLeft)
        return false;
    // A choice that keeps no room for what the first one held cannot be typed back.
    if (edits.first().lossy) {
        walk.reset();
        return true;
    }
    for (auto e = edits.crbegin(); e != edits.crend(); ++e) {
        if (e->stores && !typeBack(run, e->place, *e)) {
            failures << e->row + QStringLiteral(": the editor could not be reached again");
            return false;
        }
    }
    // What a save would write (the stores packed into the image, the descriptions) equals
    // what the reference file holds: compared without writing the file.
    if (walk.packedFingerprint() == walk.referencePrint)
        return true;
    QStringList typed;
    for (const typed_edit &e : edits)
        typed << e.row;
    failures << (edits.size() == 1 ? edits.first().row : QStringLiteral("%1 (%2 editors)").arg(QLatin1String(run.page.name)).arg(edits.size()))
            + QStringLiteral(": typing back the values shown before does not give back the file: ") + walk.differenceFromReference();
    return false;
}

void collectCases(typed_run &run, const walk_place &place, QList<typed_case> &cases)
{
    window_walk &walk = run.walk;
    ++run.counts.places;
    for (const walk_target &target : walk.targets(place)) {
        ++run.counts.editors;
        if (!target.isCell()) {
            cases << typed_case{place, target, 0, run.counts.places - 1};
            continue;
        }
        walk.show(place);
        const opened_editor opened = walk.open(target);
        if (!opened.widget)
            walk.note(QStringLiteral("%1 (%2): opens no editor").arg(target.name, place.text));
        walk.closeLeftovers();
        for (int part = 0; part < opened.parts.size(); ++part)
            cases << typed_case{place, target, part, run.counts.places - 1};
    }
}

// The field a case types into, as far as the walk can tell: a widget at the first table's
// row (a page's editors show the item chosen there), or a cell's part at its row. The same
// widget reached on every tab of a page is one field, typed once a batch.
QString fieldOf(const typed_case &c)
{
    const QAbstractItemView *view = c.target.isCell() ? c.target.view.data() : nullptr;
    int row = -1;
    for (const auto &[v, r] : c.place.rows) {
        if (view ? v == view : row < 0)
            row = r;
    }
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(quintptr(c.target.widget.data()))
        .arg(quintptr(view))
        .arg(c.target.column)
        .arg(c.part)
        .arg(row);
}

// Every editor of the page typed into and left, then one save and open: the usual case,
// where every editor stores what it shows, costs one save for the page and the way out.
// A field typed already waits for the next batch: a second value typed into it would
// replace the first before it was checked. Where anything differed, the editors it names
// again each on its own from the reference file, so each fault is named with its editor
// (and editors that only disturb one another, as a step's program time its duration, are
// not), and the others in the next batch; where the file did not come back, every editor
// on its own. An editor an edit before it in the batch took away (a step count changed
// shows no step's actions until a step is chosen again) waits for the next batch, which
// starts from the reference file. Returns the cases left for the next batch.
QList<typed_case> typeBatch(typed_run &run, const QList<typed_case> &cases, bool lossy)
{
    window_walk &walk = run.walk;
    QList<typed_edit> edits;
    QList<typed_case> typed;  // the cases of the edits, in their order
    QList<bool> faulted;      // whether typing into it found a fault by itself
    QList<typed_case> alone;  // to be typed again each on its own
    QList<typed_case> later;
    QList<typed_case> unreached;
    QStringList batchFailures;
    QSet<QString> fields;
    for (const typed_case &c : cases) {
        const QString field = fieldOf(c);
        if (fields.contains(field)) {
            later << c;
            continue;
        }
        typed_edit edit;
        const qsizetype failed = batchFailures.size();
        const bool check = typeAndLeave(run, c, lossy, edit, batchFailures);
        const bool fault = batchFailures.size() > failed;
        if (check) {
            edits << edit;
            typed << c;
            faulted << fault;
            fields << field;
        } else if (fault) {
            alone << c;
        } else if (!edit.reached && !c.retried) {
            unreached << c;
            unreached.last().retried = true;
        } else if (!edit.reached) {
            walk.note(QStringLiteral("%1 (%2): not there to type into, also from the reference file")
                          .arg(c.target.name, c.place.text));
        }
    }
    // The cases not reached go on from the reference file.
    const auto rest = [&walk, &unreached](const QList<typed_case> &cases) {
        if (!unreached.isEmpty())
            walk.reset();
        return cases + unreached;
    };
    const bool anyFault = !alone.isEmpty() || faulted.contains(true);
    QList<int> notShown;
    if (!anyFault && (edits.isEmpty() || saveOpenAndTypeBack(run, edits, batchFailures, &notShown)))
        return rest(later);
    walk.reset();
    if (edits.size() + alone.size() <= 1) {
        run.failures << batchFailures;
        return rest(later);
    }
    // Every editor showed what it was left with, yet typing back did not give back the file:
    // which editor kept more than it showed, each on its own tells.
    const bool unnamed = !anyFault && notShown.isEmpty();
    QList<typed_case> again;
    for (int i = 0; i < typed.size(); ++i)
        (unnamed || faulted[i] || notShown.contains(i) ? alone : again) << typed[i];
    for (typed_case &c : alone)
        c.again = true;
    for (typed_case &c : again)
        c.again = true;
    for (const typed_case &c : std::as_const(alone)) {
        typed_edit edit;
        QStringList single;
        if (!typeAndLeave(run, c, lossy, edit, single)) {
            run.failures << single;
            continue;
        }
        if (!saveOpenAndTypeBack(run, {edit}, single) || !single.isEmpty()) {
            run.failures << single;
            walk.reset();
        }
    }
    return rest(again + later);
}

// The editors whose first value can be typed back first, then the lossy choices, after
// whose batch the reference file is opened again.
void typeAll(typed_run &run, const QList<typed_case> &cases)
{
    for (bool lossy : {false, true}) {
        QList<typed_case> rest = cases;
        while (!rest.isEmpty())
            rest = typeBatch(run, rest, lossy);
    }
}

} // namespace

QStringList typedWalk(window_walk &walk, const walk_page &page, const way_out &way, QStringList &output)
{
    QStringList failures;
    walk_counts counts;
    typed_run run{walk, page, way, failures, counts};
    walk.showPage(page);
    QList<typed_case> cases;
    walk.forEachPlace([&](const walk_place &place) { collectCases(run, place, cases); }, true);
    typeAll(run, cases);
    describeOutput(walk, page, counts, output);
    return failures;
}

void reportWalk(const QStringList &output, const QStringList &failures)
{
    for (const QString &line : output)
        qInfo().noquote() << line;
    for (const QString &line : failures)
        qInfo().noquote() << QStringLiteral("FAILED: ") + line;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 rows of the walk failed (each named above with FAILED), the first: %2")
                                                .arg(failures.size())
                                                .arg(failures.value(0))));
}

/*
 * Shows and edits the steps of one delay sequence as a table: one row per step with its delay's
 * time and the running total, then a "finish" row. The steps and times live in currentController;
 * every call builds a fresh aseq_delay_chain over it and the current sequence, so the view keeps
 * only its row count and texts. Step-count changes go through setRows, which checks room for
 * actions and asks before taking delays over, then sizes the rows and rewrites the texts. Insert,
 * delete and finish-previous edit through the chain and point the action editor at the affected
 * event, and changeStepNumber tells the count box the step count kept.
 */
#include "programs/aseq_conf_widget.h"

#include "events/action_room.h"
#include "events/aevents_conf_widget.h"
#include "link/kd620_controller_class.h"
#include "model/delay_entry_class.h"
#include "model/event_code.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/time_codec.h"
#include "model/user_interaction.h"
#include "programs/aseq_conf_delegate.h"
#include "programs/aseq_delay_chain.h"
#include "programs/aseq_settings_widget.h"
#include "widgets/page_base.h"
#include "widgets/table_setup.h"

#include <QDebug>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>

namespace {

// A column's header text and its width in pixels, indexed by the column enum.
struct column_entry {
    const char *header;
    int width;
};
const column_entry Columns[aseq_conf_widget::ColumnCount] = {
    {QT_TRANSLATE_NOOP("aseq_conf_widget", "Step No."), 100},
    {QT_TRANSLATE_NOOP("aseq_conf_widget", "Delay Time"), 170},
    {QT_TRANSLATE_NOOP("aseq_conf_widget", "Global Time"), 190},
};

const QString TimeFormat = QStringLiteral("h:mm:ss:zzz");
// 24 hours × 3600 seconds × 10 tenths.
constexpr quint64 TenthsPerDay = 864000;

// The time of a step whose delay got no time yet; from there on the sequence's timing is
// not known.
QString undefinedText()
{
    return QStringLiteral("undefined");
}

} // namespace

aseq_conf_widget::aseq_conf_widget(QWidget *parent)
    : QTableView(parent)
{
    // The model starts without rows; load(0) below gives it the rows of sequence 0.
    stepModel = new QStandardItemModel(0, ColumnCount, this);
    for (int c = 0; c < ColumnCount; ++c)
        stepModel->setHorizontalHeaderItem(c, new QStandardItem(tr(Columns[c].header)));
    setModel(stepModel);
    setFont(page_base::listFont());

    table_setup setup;
    setup.stretchLastColumn = false;
    setup.showHorizontalHeader = true;
    setup.showVerticalHeader = false;
    setup.editTriggers = editTriggers();  // the view's own: a double click or F2 edits a delay
    setup.selectionMode = QAbstractItemView::ExtendedSelection;
    setup.selectionBehavior = QAbstractItemView::SelectRows;
    setUpTable(this, setup);
    for (int c = 0; c < ColumnCount; ++c)
        setColumnWidth(c, Columns[c].width);

    delegate = new aseq_conf_delegate(this);
    setItemDelegate(delegate);
    // Closing an editor, stored or not, rewrites every text, so the global times after an edited
    // delay follow its new time.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, qOverload<QWidget *>(&aseq_conf_widget::refresh));

    // chain() dereferences currentController, so it must be set before the widget is built.
    load(0);
}

aseq_delay_chain aseq_conf_widget::chain() const
{
    // Built anew on each call, so it reflects edits made elsewhere to the configuration.
    return aseq_delay_chain(*currentController, sequence);
}

int aseq_conf_widget::rowsFor(int n)
{
    // The finish row exists only with steps: 3 steps take 4 rows, 0 steps take none.
    return n > 0 ? n + 1 : 0;
}

int aseq_conf_widget::stepCount() const
{
    return chain().stepCount();
}

u16 aseq_conf_widget::rowEvent(int row) const
{
    return chain().rowEvent(row);
}

int aseq_conf_widget::currentStepRow() const
{
    const QModelIndex current = currentIndex();
    // The finish row (row n) counts as no step, so nothing is inserted before or deleted at it.
    if (!current.isValid() || current.row() >= stepCount())
        return -1;
    return current.row();
}

void aseq_conf_widget::setSequence(int q)
{
    sequence = q;
    delegate->setSequence(q);
    const int n = stepCount();
    // The count box learns the new sequence's count first; setRows emits again if it keeps fewer
    // steps.
    emit changeStepNumber(n);
    setRows(n);
}

QString aseq_conf_widget::timeText(u32 tenths)
{
    // A whole day is a time a delay holds, which a time of day cannot show.
    if (tenths == delay_entry_class::WholeDay)
        return QStringLiteral("24:00:00:000");
    return tenthsToTime(tenths).toString(TimeFormat);
}

QString aseq_conf_widget::globalTimeText(quint64 tenths)
{
    // Example: 1,000,000 tenths is 1 day and 136,000 tenths, shown as "1 day 3:46:40:000".
    const int days = int(tenths / TenthsPerDay);
    const QString dayText = days > 0 ? tr("%n day(s) ", nullptr, days) : QString();
    return dayText + timeText(u32(tenths % TenthsPerDay));
}

void aseq_conf_widget::connectRowReports()
{
    if (page) {
        // UniqueConnection keeps a repeated connect from reporting each row change twice.
        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, page, &aseq_settings_widget::stepRowChange,
                Qt::UniqueConnection);
    }
}

void aseq_conf_widget::disconnectRowReports()
{
    if (page)
        disconnect(selectionModel(), &QItemSelectionModel::currentRowChanged, page, &aseq_settings_widget::stepRowChange);
}

void aseq_conf_widget::refresh(QWidget *)
{
    refresh();
}

void aseq_conf_widget::refresh()
{
    const QList<u16> &steps = chain().steps();
    const int n = int(steps.size());
    // With no steps the model already has no rows, so there is nothing to write.
    if (n == 0)
        return;
    const int rows = stepModel->rowCount();
    if (rows != n + 1)
        qDebug() << "Niezgodność rozmiarów!" << n << rows;

    // Writes are skipped for rows the model lacks, so a size mismatch only leaves rows blank.
    auto setText = [&](int row, int column, const QString &text) {
        if (row < rows)
            stepModel->setData(stepModel->index(row, column), text);
    };
    quint64 total = 0;
    bool timingKnown = true;
    for (int r = 0; r < n; ++r) {
        setText(r, StepColumn, QStringLiteral("   %1").arg(r + 1));
        const u16 d = steps[r];
        // A step whose delay number is out of range shows no time and "undefined".
        if (d >= image_layout::DelayCount) {
            setText(r, DelayTimeColumn, QString());
            setText(r, GlobalTimeColumn, undefinedText());
            continue;
        }
        const u32 time = delay_entry_class(readU32(currentController->confData, image_layout::delayEntry(d))).time();
        setText(r, DelayTimeColumn, timeText(time));
        // Once a delay has no time, every later global time is "undefined": delays of 10, unset
        // and 20 tenths show 0:00:01:000, undefined, undefined.
        timingKnown &= time != delay_entry_class::UnsetTime;
        if (timingKnown)
            total += time;
        setText(r, GlobalTimeColumn, timingKnown ? globalTimeText(total) : undefinedText());
    }
    setText(n, StepColumn, tr("finish"));
    setText(n, DelayTimeColumn, QString());
    setText(n, GlobalTimeColumn, QString());
}

void aseq_conf_widget::setRows(int n)
{
    aseq_delay_chain steps = chain();
    // Every new step is started by a Delay Start action: each needs its record.
    const int newDelays = steps.delaysToResize(n);
    if (!action_room::roomForActions(currentController->eventActions, newDelays, this)
        || !mayTakeOver(steps, newDelays)) {
        emit changeStepNumber(steps.stepCount());  // the count box goes back to the steps kept
        return;
    }
    // The action editor shows no event while the steps change.
    if (actionEditor)
        actionEditor->setEvent(NoEvent);
    // The resize may stop short of n when delays run out; the count is reread from the chain.
    const bool allGotDelays = steps.resize(n);
    n = steps.stepCount();
    if (n > 0) {
        stepModel->setRowCount(rowsFor(n));
    } else {
        // Without rows there is no step to follow: the action editor already shows none.
        disconnectRowReports();
        stepModel->setRowCount(0);
        connectRowReports();
    }
    // The warning comes after the rows show the steps that were made.
    if (!allGotDelays)
        warnNoFreeDelay();
    refresh();
}

void aseq_conf_widget::load(int q)
{
    sequence = q;
    // The row current before belongs to another sequence, or another configuration.
    clearCurrentStep();
    stepModel->setRowCount(rowsFor(stepCount()));
    refresh();
}

void aseq_conf_widget::clearCurrentStep()
{
    clearSelection();
    selectionModel()->clearCurrentIndex();
}

void aseq_conf_widget::insertStep()
{
    const int row = currentStepRow();
    if (row < 0)
        return;
    aseq_delay_chain steps = chain();
    // The same room and take-over checks as setRows, for the delays the insertion needs.
    const int newDelays = steps.delaysToInsert(row);
    if (!action_room::roomForActions(currentController->eventActions, newDelays, this)
        || !mayTakeOver(steps, newDelays))
        return;
    if (!steps.insertStep(row)) {
        warnNoFreeDelay();
        return;
    }
    const int n = steps.stepCount();
    // The row count is adjusted only when the step count now differs from what the rows show.
    if (stepModel->rowCount() != rowsFor(n)) {
        emit changeStepNumber(n);
        setRows(n);
    }
    if (actionEditor)
        actionEditor->setEvent(steps.rowEvent(row));
    refresh();
}

void aseq_conf_widget::deleteStep()
{
    const int row = currentStepRow();
    if (row < 0)
        return;
    aseq_delay_chain steps = chain();
    const u16 event = steps.deleteStep(row);
    const int n = steps.stepCount();
    if (stepModel->rowCount() != rowsFor(n)) {
        emit changeStepNumber(n);
        setRows(n);
    }
    if (actionEditor)
        actionEditor->setEvent(event);
    refresh();
}

void aseq_conf_widget::cleanPrevStep()
{
    const QModelIndex current = currentIndex();
    // Row 0 has no previous step to finish.
    if (!current.isValid() || current.row() == 0)
        return;
    aseq_delay_chain steps = chain();
    if (!action_room::roomForActions(currentController->eventActions,
                                     steps.actionsToFinishPreviousStep(current.row()), this))
        return;
    steps.finishPreviousStep(current.row());
    refresh();
    // The page's events are refreshed, as finishing the previous step changed actions.
    emit refreshEvents();
}

void aseq_conf_widget::warnNoFreeDelay()
{
    showMessage(message_icon::Warning, tr("Action failed!"), tr("To many delays defined!"), message_button::Ok,
                message_button::NoButton, this);
}

bool aseq_conf_widget::mayTakeOver(aseq_delay_chain &steps, int count)
{
    // The delays that would have to be taken over for `count` new ones; empty means enough free
    // delays are left.
    const QList<u16> taken = steps.takeOvers(count);
    if (taken.isEmpty())
        return true;
    // The answers are the indexes of customButtons below: 0 is No, 1 is Yes.
    enum answer { AnswerNo, AnswerYes };
    message_request question;
    question.icon = message_icon::Question;
    question.title = tr("Confirmation");
    const int takenCount = int(taken.size());
    // The programs chained to a delay taken over lose their chain with it: said only when
    // some program chains to one of them.
    question.text = steps.anyChained(taken)
        ? tr("Not enough free delays without a time, end actions or a program chained to them are left.\n"
             "%n delay(s) from Delay %1 on would become steps of this sequence, losing their times and end "
             "actions; the programs chained to them would chain to nothing.\nReally want to do so?",
             nullptr, takenCount)
        : tr("Not enough free delays without a time or end actions of their own are left.\n"
             "%n delay(s) from Delay %1 on would become steps of this sequence, losing their times "
             "and end actions.\nReally want to do so?",
             nullptr, takenCount);
    // Delays are shown from 1: a first taken delay of index 4 reads "Delay 5"; tr fills %n with
    // takenCount.
    question.text = question.text.arg(taken.first() + 1);
    question.customButtons = {{tr("No"), button_role::No}, {tr("Yes!"), button_role::Yes}};
    // No is the default, so pressing Enter keeps the delays.
    question.defaultCustomButton = AnswerNo;
    question.parentWidget = this;
    if (userInteraction().showMessage(question) != AnswerYes)
        return false;
    // The same chain object then lets the caller's resize or insertion use the listed delays.
    steps.allowTakeOvers(taken);
    return true;
}

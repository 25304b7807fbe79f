/*
 * Stands in for the user in tests. While an instance lives it is the installed user interaction.
 * Every box, title, progress and chooser call is appended to public lists or counters, and answers
 * are taken from queues the test fills beforehand. Each answer queue is consumed front first, and
 * when one is empty a fixed fallback applies: the box's default, an empty file name, the first
 * filter, Cancel. clear() empties the records between steps but leaves the scripted answers and
 * progressShown as they are.
 */
#include "tests/support/scripted_interaction.h"

#include "link/kd620_controller_class.h"

scripted_interaction::scripted_interaction()
{
    installUserInteraction(this);
}

scripted_interaction::~scripted_interaction()
{
    // Installs nullptr rather than whatever interaction was installed before this one.
    installUserInteraction(nullptr);
}

QStringList scripted_interaction::messageTexts() const
{
    QStringList texts;
    for (const message_request &m : messages)
        texts << m.text;
    return texts;
}

QStringList scripted_interaction::messageTitles() const
{
    QStringList titles;
    for (const message_request &m : messages)
        titles << m.title;
    return titles;
}

void scripted_interaction::clear()
{
    messages.clear();
    windowTitles.clear();
    progressBegins.clear();
    progressValues.clear();
    progressLabels.clear();
    progressShownAtMessages.clear();
    progressEnds = 0;
    processEventsCalls = 0;
    inputHolds = 0;
    inputReleases = 0;
    fileCaptions.clear();
    fileDirs.clear();
    saveDialogsConfirm.clear();
    openFileDirs.clear();
    openFileFilters.clear();
    reconnectLists.clear();
}

int scripted_interaction::showMessage(const message_request &request)
{
    messages << request;
    // Kept index for index with messages, so a test can tell whether a progress dialog was open
    // when box i came.
    progressShownAtMessages << progressShown;
    // A queued answer is returned as it stands, without checking it against the box's buttons;
    // defaultAnswer decides only when the queue is empty.
    if (!answers.isEmpty())
        return answers.dequeue();
    return defaultAnswer(request);
}

void scripted_interaction::setMainWindowTitle(const QString &title)
{
    windowTitles << title;
}

void scripted_interaction::progressBegin(const progress_request &request)
{
    progressBegins << request;
    // A flag, not a count: a second begin without an end leaves it true, and one end clears it.
    progressShown = true;
}

void scripted_interaction::progressSetValue(int value)
{
    progressValues << value;
}

void scripted_interaction::progressSetLabel(const QString &label)
{
    progressLabels << label;
}

void scripted_interaction::progressEnd()
{
    ++progressEnds;
    progressShown = false;
}

void scripted_interaction::processEvents()
{
    ++processEventsCalls;
}

void scripted_interaction::holdUserInput()
{
    ++inputHolds;
}

void scripted_interaction::releaseUserInput()
{
    ++inputReleases;
}

QString scripted_interaction::chooseOpenFile(const QString &caption, const QString &dir, const QString &filter,
                                             dialog_parent, QString *selectedFilter)
{
    fileCaptions << caption;
    fileDirs << dir;
    openFileDirs << dir;
    openFileFilters << filter;
    // With no scripted filter, the first entry of the ";;"-separated list is reported: "Config
    // (*.cfg625);;All (*)" gives "Config (*.cfg625)".
    const QString chosenFilter = filterAnswers.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0)
                                                         : filterAnswers.dequeue();
    if (selectedFilter)
        *selectedFilter = chosenFilter;
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString scripted_interaction::chooseSaveFile(const QString &caption, const QString &dir, const QString &filter,
                                             dialog_parent, QString *selectedFilter)
{
    // Both save choosers share answerSaveChooser and the same queues; only the flag recorded here
    // tells them apart.
    saveDialogsConfirm << true;
    return answerSaveChooser(caption, dir, filter, selectedFilter);
}

QString scripted_interaction::chooseSaveFileUnconfirmed(const QString &caption, const QString &dir,
                                                        const QString &filter, dialog_parent,
                                                        QString *selectedFilter)
{
    saveDialogsConfirm << false;
    return answerSaveChooser(caption, dir, filter, selectedFilter);
}

// Unlike chooseOpenFile it records nothing into openFileDirs or openFileFilters, so those lists
// hold open choosers only.
QString scripted_interaction::answerSaveChooser(const QString &caption, const QString &dir, const QString &filter,
                                                QString *selectedFilter)
{
    fileCaptions << caption;
    fileDirs << dir;
    const QString chosenFilter = filterAnswers.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0)
                                                         : filterAnswers.dequeue();
    if (selectedFilter)
        *selectedFilter = chosenFilter;
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

bool scripted_interaction::askReconnect(const QStringList &otherSerials)
{
    reconnectLists << otherSerials;
    // A default reconnect_answer is Cancel with serialIndex 0, so an unscripted dialog returns
    // false.
    const reconnect_answer answer = reconnectAnswers.isEmpty() ? reconnect_answer() : reconnectAnswers.dequeue();
    // Change does what the dialog's Change button does.
    if (answer.button == reconnect_answer::Change && currentController)
        currentController->getUsbDev()->setSerialNumber(otherSerials.value(answer.serialIndex));
    // Retry and Change both give true. For Change, the serial is set only when a current
    // controller exists, and QStringList::value yields an empty string for an index outside the
    // list.
    return answer.button != reconnect_answer::Cancel;
}

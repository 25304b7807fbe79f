/*
 * Builds and drives the Copying tab: the constructor lays out its widgets, then wires the spin
 * boxes and buttons to the slots. Each copy slot reads a range from its spin boxes and the first
 * destination from the page's program table. It then builds a program_copy_run from a source
 * controller into the current one, checks that the destinations fit, and hands the run to finish,
 * which adds the pool and reversal settings and runs it. The other configuration lives in the
 * page's tmpDev: each Open replaces it and clrCfg empties it. A complete run emits programsCopied.
 */
#include "programs/aprogram_settings_copying.h"

#include "link/configuration_load.h"
#include "link/kd620_controller_class.h"
#include "model/image_layout.h"
#include "model/user_interaction.h"
#include "programs/aprogram_conf_widget.h"
#include "programs/aprogram_settings_widget.h"
#include "programs/image_program_reader.h"
#include "programs/program_copy_run.h"
#include "widgets/page_base.h"
#include "widgets/window_services.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>
#include <optional>

namespace {

constexpr int ProgramCount = int(image_layout::ProgramCount);
constexpr int SceneCount = int(image_layout::SceneCount);

// The answer of the overlap question that goes on, by button index.
constexpr int AnswerYes = 1;

// Rows and columns of the tab, in pixels.
constexpr int GroupX = 20;
constexpr int GroupWidth = 610;
constexpr int SpinWidth = 70;
constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 26;
constexpr int ButtonX = 490;
constexpr int RowHeight = 24;

QLabel *labelAt(const QString &text, QWidget *parent, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setFont(page_base::listFont());
    // Three pixels down, so the text sits level with a spin box or button placed at the same y.
    label->move(x, y + 3);
    return label;
}

QSpinBox *programSpinAt(QWidget *parent, int x, int y)
{
    auto *spin = new QSpinBox(parent);
    spin->setGeometry(x, y, SpinWidth, RowHeight);
    // Programs are shown from 1; every slot subtracts 1 before indexing or copying.
    spin->setRange(1, ProgramCount);
    return spin;
}

QPushButton *buttonAt(const QString &text, QWidget *parent, int x, int y)
{
    auto *button = new QPushButton(text, parent);
    button->setFont(page_base::listFont());
    button->setGeometry(x, y, ButtonWidth, ButtonHeight);
    return button;
}

} // namespace

aprogram_settings_copying::aprogram_settings_copying(aprogram_settings_widget *page, QWidget *parent)
    : QWidget(parent)
    , page(page)
{
    createWidgets();
    connectSignals();
}

void aprogram_settings_copying::createWidgets()
{
    // Placeholder text until refresh shows the page's current program.
    copyProgramLabel = new QLabel(QStringLiteral("Program: 1"), this);
    copyProgramLabel->setAlignment(Qt::AlignCenter);
    copyProgramLabel->setGeometry(0, 15, 650, 20);

    labelAt(tr("Unused scenes pool starts from"), this, GroupX + 20, 52);
    scenePoolSpin = new QSpinBox(this);
    scenePoolSpin->setGeometry(260, 52, SpinWidth, RowHeight);
    scenePoolSpin->setRange(1, SceneCount);
    scenePoolSpin->setValue(1);

    reverseBox = new QCheckBox(tr("Reverse steps' order"), this);
    reverseBox->setFont(page_base::listFont());
    reverseBox->setGeometry(GroupX + 20, 88, 300, 22);

    createCurrentGroup();
    createAnotherGroup();
}

void aprogram_settings_copying::createCurrentGroup()
{
    currentGroup = new QGroupBox(tr("Current Configuration"), this);
    currentGroup->setGeometry(GroupX, 130, GroupWidth, 120);
    labelAt(tr("Copy from range:"), currentGroup, 20, 35);
    copyFromSpin = programSpinAt(currentGroup, 150, 35);
    labelAt(tr("to"), currentGroup, 235, 35);
    copyToSpin = programSpinAt(currentGroup, 260, 35);
    copyButton = buttonAt(tr("Copy"), currentGroup, ButtonX, 34);
    noScenesBox = new QCheckBox(tr("Do not copy scenes"), currentGroup);
    noScenesBox->setFont(page_base::listFont());
    noScenesBox->setGeometry(20, 75, 300, 22);
}

void aprogram_settings_copying::createAnotherGroup()
{
    anotherGroup = new QGroupBox(tr("Another Configuration"), this);
    anotherGroup->setGeometry(GroupX, 275, GroupWidth, 165);
    labelAt(tr("File:"), anotherGroup, 20, 35);
    altFileEdit = new QLineEdit(anotherGroup);
    altFileEdit->setGeometry(60, 35, ButtonX - 75, RowHeight);
    altBrowseButton = buttonAt(tr("Browse"), anotherGroup, ButtonX, 34);
    altOpenButton = buttonAt(tr("Open"), anotherGroup, ButtonX - ButtonWidth - 10, 74);
    altReleaseButton = buttonAt(tr("Release"), anotherGroup, ButtonX, 74);
    labelAt(tr("Copy from range:"), anotherGroup, 20, 120);
    altFromSpin = programSpinAt(anotherGroup, 150, 120);
    labelAt(tr("to"), anotherGroup, 235, 120);
    altToSpin = programSpinAt(anotherGroup, 260, 120);
    altCopyButton = buttonAt(tr("Copy"), anotherGroup, ButtonX, 119);
    altCopyButton->setEnabled(false);
}

void aprogram_settings_copying::connectSignals()
{
    using tab = aprogram_settings_copying;
    // Only the "from" spin box is watched, since moving it must raise the lowest "to" the user may
    // pick.
    connect(copyFromSpin, &QSpinBox::valueChanged, this, &tab::lowLimit_1);
    connect(copyButton, &QPushButton::clicked, this, &tab::copyPgm);
    connect(altBrowseButton, &QPushButton::clicked, this, &tab::browseFile);
    connect(altOpenButton, &QPushButton::clicked, this, &tab::readFile);
    // Release goes straight to the page, which owns the temporary controller.
    connect(altReleaseButton, &QPushButton::clicked, page, &aprogram_settings_widget::destTmpDev);
    connect(altFromSpin, &QSpinBox::valueChanged, this, &tab::lowLimit_2);
    connect(altCopyButton, &QPushButton::clicked, this, &tab::copyAltPgm);
}

void aprogram_settings_copying::refresh()
{
    copyProgramLabel->setText(QStringLiteral("Program: %1").arg(page->currentProgram + 1));
    // The spin box's range 1..ProgramCount keeps this index within 0..ProgramCount-1.
    page->showOtherDescription(currentController->programDescs[size_t(copyFromSpin->value() - 1)]);
}

// --- slots ------------------------------------------------------------------------------

void aprogram_settings_copying::lowLimit_1(int v)
{
    // qBound keeps the index valid even for a value from outside the spin box; for example, v = 0
    // reads program 0's description.
    page->showOtherDescription(currentController->programDescs[size_t(qBound(1, v, ProgramCount) - 1)]);
    // QSpinBox raises its value to a new minimum, so the range's last program is never before its
    // first.
    copyToSpin->setMinimum(v);
}

void aprogram_settings_copying::lowLimit_2(int v)
{
    altToSpin->setMinimum(v);
    // Only while another configuration is open; the description comes from that configuration, not
    // the current one.
    if (const kd620_controller_class *other = page->tmpDev)
        page->showOtherDescription(other->programDescs[size_t(altFromSpin->value() - 1)]);
}

void aprogram_settings_copying::browseFile()
{
    // An empty field starts the dialog in the working directory.
    const QString start = altFileEdit->text().isEmpty() ? QStringLiteral("./") : altFileEdit->text();
    const QString name = userInteraction().chooseOpenFile(
        tr("Choose a project description file for Kd620 controller"), start,
        tr("Varidex 625 project/config files (*.kdg;*.cfg;*.cfg625);;All files (*)"), dialog_parent::None);
    // A cancelled dialog returns an empty name and leaves the field and the other configuration as
    // they were.
    if (name.isEmpty())
        return;
    altFileEdit->setText(name);
    // A chosen file is opened at once, without a click on Open.
    readFile();
}

void aprogram_settings_copying::readFile()
{
    // At most one other configuration exists among the pages, and each Open starts from a
    // fresh one: a file the reader refuses leaves nothing behind to copy from.
    if (window_services *window = windowServices())
        window->destTmpDev();
    page->destTmpDev();
    // If the read fails, the unique_ptr destroys the new controller on return.
    auto other = std::make_unique<kd620_controller_class>();
    // The window goes on naming the configuration it edits.
    other->retitlesWindow = false;
    // Any nonzero result is taken as a refused file.
    if (other->read_confDataFromFile(altFileEdit->text()) != 0)
        return;
    // Ownership passes to the page, which keeps the controller as tmpDev.
    page->tmpDev = other.release();
    altCopyButton->setEnabled(true);
    // Applies the new configuration's description and the "to" minimum for the current "from"
    // value.
    lowLimit_2(altFromSpin->value());
}

void aprogram_settings_copying::copyPgm()
{
    const int dest = destination();
    const int from = copyFromSpin->value() - 1;
    const int to = copyToSpin->value() - 1;
    // For example, shown values 4 to 6 give from 3, to 5 and count 3.
    const int count = to - from + 1;
    if (dest < 0 || count < 1)
        return;
    // Copying a program onto itself is refused with a message.
    if (dest == from) {
        inform(tr("Useless action!"), tr("Choose another source!"));
        return;
    }
    kd620_controller_class &current = *currentController;
    // The source is read from the current program list, so a program missing from it yields
    // nullopt.
    program_copy_run run(current, current, [&current](int s) -> std::optional<copied_program> {
        const program_class *p = current.programList.find(s);
        return p ? std::optional<copied_program>(copied_program::of(*p)) : std::nullopt;
    }, page->stepTable);
    if (!withinProgramCount(run, dest, count))
        return;
    // Asks only when the ranges overlap. With from 2, to 4 and count 3, dest 3 overlaps (3 ≤ 4 and
    // 5 ≥ 2), but dest 5 does not (5 > 4).
    if (dest <= to && dest + count - 1 >= from && !confirmOverlap())
        return;
    // Within one configuration, scene numbers stay valid, so the user may keep the programs' own
    // scenes.
    run.keepScenes = noScenesBox->isChecked();
    finish(run, from, to, dest);
}

void aprogram_settings_copying::copyAltPgm()
{
    const kd620_controller_class *other = page->tmpDev;
    const int dest = destination();
    const int from = altFromSpin->value() - 1;
    const int to = altToSpin->value() - 1;
    const int count = to - from + 1;
    // Nothing happens without an open configuration, a selected row or a forward range.
    if (!other || dest < 0 || count < 1)
        return;
    // The reader is captured by value into the run's source function and reads programs from the
    // other configuration's image.
    const image_program_reader reader(other->confData);
    program_copy_run run(*other, *currentController, [reader](int s) { return reader.read(s); }, page->stepTable);
    if (!withinProgramCount(run, dest, count))
        return;
    // The other configuration's scene numbers mean nothing here: its scenes always come along,
    // their levels and descriptions; their times stay those of the pool scenes.
    run.keepScenes = false;
    run.sceneTimes = false;
    finish(run, from, to, dest);
}

void aprogram_settings_copying::clrCfg()
{
    if (!page->tmpDev)
        return;
    // Only the contents are cleared: tmpDev stays allocated, but copying from it is disabled until
    // the next Open.
    page->tmpDev->ClearConfig(kd620_controller_class::ClearEverything);
    altCopyButton->setEnabled(false);
    page->showOtherDescription(QString());
}

// --- helpers ----------------------------------------------------------------------------

int aprogram_settings_copying::destination() const
{
    // An invalid current index has row -1, which both copy slots treat as "no destination".
    return page->programTable->currentIndex().row();
}

bool aprogram_settings_copying::withinProgramCount(const program_copy_run &run, int dest, int count)
{
    // The run itself decides whether count programs from dest on fit.
    if (run.destinationsFit(dest, count))
        return true;
    inform(tr("Unrealisable action!"), tr("Program number limit exceeded!"));
    return false;
}

bool aprogram_settings_copying::confirmOverlap()
{
    message_request request;
    request.icon = message_icon::Warning;
    request.title = tr("You are warned!");
    request.text = tr("Ranges are overlapping!\nDo you really want to copy?");
    request.customButtons = {{tr("Cancel"), button_role::Reject}, {tr("Yes, I do!"), button_role::Accept}};
    request.defaultCustomButton = 0;
    request.noEscapeButton = true;
    request.parentWidget = page->stepTable;
    return userInteraction().showMessage(request) == AnswerYes;
}

void aprogram_settings_copying::inform(const QString &title, const QString &text)
{
    // Messages are parented to the page's step table.
    showMessage(message_icon::Information, title, text, message_button::Ok, message_button::NoButton,
                static_cast<QObject *>(page->stepTable));
}

void aprogram_settings_copying::finish(program_copy_run &run, int from, int to, int dest)
{
    // The pool spin box counts from 1; the run counts from 0.
    run.firstPoolScene = scenePoolSpin->value() - 1;
    run.reverse = reverseBox->isChecked();
    // Any result other than Completed ends here without the signal.
    if (run.run(from, to, dest) != program_copy_run::Completed)
        return;
    // The copied scenes may have taken the place of the scene on the stage: in Live it shows
    // what the configuration holds now, once the page has shown it.
    std::optional<configuration_load> load;
    // The load exists only when scenes came along. It lives until finish returns, so it is
    // destroyed after the page has handled programsCopied.
    if (!run.keepScenes)
        load.emplace(*currentController);
    emit programsCopied();
}

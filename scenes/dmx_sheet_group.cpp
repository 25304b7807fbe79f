/*
 * Builds the group's controls and runs both directions of the DMX sheet transfer for one
 * dmx_sheet_kind. Export checks the range, asks before replacing a file and about the column
 * limit, then hands the sheet text to writeDmxSheet. Import runs in two steps: chooseFile() reads
 * the sheet into sheetRecords and sheetReport and narrows the spin boxes to its numbers; migrate()
 * later writes the chosen records, relocated, into the current controller's configuration and
 * emits sheetStored. The action button is enabled only once one of these steps has succeeded, and
 * dropRecords() clears what was read when the direction changes or the group is destroyed.
 */
#include "scenes/dmx_sheet_group.h"

#include "link/configuration_load.h"
#include "link/kd620_controller_class.h"
#include "model/user_interaction.h"
#include "scenes/dmx_sheet_kind.h"
#include "scenes/dmx_sheet_reader.h"
#include "scenes/dmx_sheet_record_class.h"
#include "scenes/dmx_sheet_writer.h"
#include "scenes/level_set.h"
#include "widgets/page_base.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <climits>
#include <optional>

namespace {

// Answers of the column-limit question, in the order of its buttons.
enum column_answer { ColumnsYes, ColumnsRepair, ColumnsCancel };

// Each helper creates its widget as a child of parent, so Qt deletes it with the group; callers
// keep the returned pointer only to set it up further.
QLabel *addLabel(QWidget *parent, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(page_base::listFont());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QPushButton *addButton(QWidget *parent, const QString &text, const QRect &place)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(place);
    button->setFont(page_base::listFont());
    return button;
}

QSpinBox *addSpinBox(QWidget *parent, const QRect &place)
{
    auto *box = new QSpinBox(parent);
    box->setGeometry(place);
    return box;
}

// The keys a line names at most, and the length it shows of each.
constexpr int NamedRows = 3;
constexpr int NamedKeyLength = 20;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString shownKey(QString text)
{
    // A key longer than the limit keeps its first 19 characters plus an ellipsis: a 25-character
    // key becomes 20 characters, then quoted.
    if (text.size() > NamedKeyLength)
        text = text.left(NamedKeyLength - 1) + QChar(0x2026);
    return quoted(text);
}

// A cell as a spreadsheet names it: its column in letters (A..Z, AA..), then its row.
QString cellName(qsizetype column, int row)
{
    constexpr int Letters = 26;
    QString letters;
    // Bijective base 26 with n one-based: column 0 gives n=1, "A"; column 25 gives n=26, "Z";
    // column 26 gives n=27, then 'A' and n=1, 'A', so "AA" and, for row 1, "AA1".
    for (qsizetype n = column + 1; n > 0; n = (n - 1) / Letters)
        letters.prepend(QChar(u'A' + char16_t((n - 1) % Letters)));
    return letters + QString::number(row);
}

} // namespace

// kind is held by reference, so the dmx_sheet_kind passed must outlive the group.
dmx_sheet_group::dmx_sheet_group(const dmx_sheet_kind &kind, QWidget *page, QWidget *copyingTab)
    : QGroupBox(copyingTab)
    , kind(kind)
    , page(page)
{
    createWidgets();
}

dmx_sheet_group::~dmx_sheet_group()
{
    // sheetRecords holds raw owned pointers, which nothing else frees.
    dropRecords();
}

void dmx_sheet_group::createWidgets()
{
    setTitle(kind.ofMasks ? tr("Import / Export Masks") : tr("Import / Export Scenes"));
    setGeometry(10, 430, 631, 181);
    // The only radio buttons of the group: they exclude each other.
    sheetImportRadio = new QRadioButton(tr("Import"), this);
    sheetImportRadio->setGeometry(200, 20, 90, 24);
    // Import is checked from the start, so importing() is true until Export is picked.
    sheetImportRadio->setChecked(true);
    sheetExportRadio = new QRadioButton(tr("Export"), this);
    sheetExportRadio->setGeometry(350, 20, 110, 24);

    addLabel(this, tr("File:"), QRect(20, 62, 51, 17));
    sheetFileEdit = new QLineEdit(this);
    sheetFileEdit->setGeometry(90, 60, 331, 21);
    sheetBrowseButton = addButton(this, tr("Browse"), QRect(440, 59, 75, 23));
    sheetChooseButton = addButton(this, tr("Choose"), QRect(530, 59, 75, 23));

    addLabel(this, tr("Copy from range:"), QRect(60, 102, 131, 21));
    sheetFrom = addSpinBox(this, QRect(200, 100, 71, 22));
    // Until a sheet is read, both ends span every scene or mask, the whole set by default.
    sheetFrom->setRange(1, kind.count());
    sheetFrom->setValue(1);
    addLabel(this, tr("to"), QRect(290, 102, 21, 17));
    sheetTo = addSpinBox(this, QRect(330, 100, 71, 22));
    sheetTo->setRange(1, kind.count());
    sheetTo->setValue(kind.count());

    addLabel(this, kind.ofMasks ? tr("Relocate masks:") : tr("Relocate scenes:"), QRect(60, 142, 131, 21));
    // Its range is set by the first sheet read.
    sheetRelocation = addSpinBox(this, QRect(200, 140, 71, 22));
    // Zero stores each column at its own number, since storeSheet targets number - 1 + relocation.
    sheetRelocation->setValue(0);
    sheetActionButton = addButton(this, tr("Import"), QRect(440, 140, 101, 23));
    // Enabled only by chooseFile(): on a named export file or a sheet read.
    sheetActionButton->setEnabled(false);
}

bool dmx_sheet_group::importing() const
{
    return sheetImportRadio->isChecked();
}

QString dmx_sheet_group::exportTitle() const
{
    return kind.ofMasks ? tr("Export masks:") : tr("Export scenes:");
}

QString dmx_sheet_group::importTitle() const
{
    return kind.ofMasks ? tr("Import masks:") : tr("Import scenes:");
}

QString dmx_sheet_group::saveDialogTitle() const
{
    return kind.ofMasks ? tr("Choose file to save masks") : tr("Choose file to save scenes");
}

void dmx_sheet_group::tell(message_icon icon, const QString &title, const QString &text)
{
    showMessage(icon, title, text, message_button::Ok, message_button::NoButton, page);
}

void dmx_sheet_group::tellAboutFile(message_icon icon, const QString &title, const QString &text, const QString &fileName)
{
    showFileMessage(icon, title, text, fileName, page);
}

void dmx_sheet_group::dropRecords()
{
    // Clearing after the delete leaves no dangling pointers, and the reset report keeps a previous
    // sheet's notes out of the next outcome.
    qDeleteAll(sheetRecords);
    sheetRecords.clear();
    sheetReport = dmx_sheet_read_report();
}

// --- The four operations ------------------------------------------------------------------

void dmx_sheet_group::impOrExport()
{
    // A relocation applies only to stored records, so export leaves it disabled.
    sheetRelocation->setEnabled(importing());
    sheetActionButton->setText(importing() ? tr("Import") : tr("Export"));
    // A sheet read narrowed the ranges to its numbers; the values stay where they can.
    sheetFrom->setRange(1, kind.count());
    sheetTo->setRange(1, kind.count());
    // Records read for import do not apply to the other direction, so a new file must be chosen
    // before acting.
    sheetActionButton->setEnabled(false);
    dropRecords();
}

void dmx_sheet_group::browseImpExp()
{
    // Qt's file dialogs take several filters separated by ";;".
    const QString filter = tr("QVR DMX Sheets (*.dmx;*.csv)") + QLatin1String(";;") + tr("All files (*)");
    const QString start = sheetFileEdit->text().isEmpty() ? QStringLiteral("./") : sheetFileEdit->text();
    QString name;
    if (importing()) {
        name = userInteraction().chooseOpenFile(kind.ofMasks ? tr("Choose masks' value sheet")
                                                           : tr("Choose DMX value sheet"),
                                                start, filter, dialog_parent::None);
    } else {
        name = userInteraction().chooseSaveFile(saveDialogTitle(), start, filter, dialog_parent::None);
        // Only a name that came through the save dialog is marked confirmed; a name typed later is
        // asked about in exportSheet.
        if (!name.isEmpty())
            replaceConfirmedFile = name;
    }
    if (name.isEmpty())
        return;
    sheetFileEdit->setText(name);
    // Import reads the sheet at once; export only enables the button.
    chooseFile();
}

void dmx_sheet_group::chooseFile()
{
    sheetActionButton->setEnabled(false);
    // With no name the action stays disabled.
    if (sheetFileEdit->text().isEmpty())
        return;
    if (importing())
        readSheet();
    else
        sheetActionButton->setEnabled(true);  // the file is tested when it is written
}

void dmx_sheet_group::migrate()
{
    // Import stores what readSheet() left in sheetRecords; the button is enabled only after a
    // successful read.
    if (importing())
        storeSheet();
    else
        exportSheet();
}

// --- Export -------------------------------------------------------------------------------

void dmx_sheet_group::exportSheet()
{
    const QString name = sheetFileEdit->text();
    if (name.isEmpty())
        return;
    const int from = sheetFrom->value();
    int to = sheetTo->value();
    // The two spin boxes are set independently, so a reversed range can reach here.
    if (from > to) {
        tell(message_icon::Critical, exportTitle(), tr("Invalid range!"));
        return;
    }
    // The save dialog asked before it named an existing file; a name typed in the field
    // gets the same question before that file is replaced.
    if (name != replaceConfirmedFile && !confirmReplace(name, saveDialogTitle(), dialog_parent::None))
        return;
    // confirmColumns may lower to, through its reference, and the text and the count below use the
    // lowered value.
    if (!confirmColumns(from, to))
        return;
    const whole_file::result written = writeDmxSheet(name, dmxSheetText(*currentController, kind, from, to));
    switch (written.outcome) {
    case whole_file::status::CannotOpen:
        tellAboutFile(message_icon::Critical, exportTitle(),
                      whole_file::withReason(tr("Cannot open file %1 to write!").arg(name), written), name);
        return;
    case whole_file::status::CannotWrite:
        tell(message_icon::Critical, exportTitle(), whole_file::withReason(tr("Cannot open writing stream!"), written));
        return;
    case whole_file::status::Ok:
        break;
    }
    // From 3 to 7 exports 5 columns.
    const int exported = to - from + 1;
    tell(message_icon::Information, exportTitle(),
         kind.ofMasks ? tr("%n mask(s) exported!", nullptr, exported) : tr("%n scene(s) exported!", nullptr, exported));
}

// More value columns than a spreadsheet of old takes: go on, cut the range to them, or
// stop. False to stop.
bool dmx_sheet_group::confirmColumns(int from, int &to)
{
    // to - from is the column count minus one: 1..255 gives 254 and passes without asking, 1..256
    // gives 255 and asks.
    if (to - from < dmx_sheet_format::SpreadsheetValueColumns)
        return true;
    message_request question;
    question.icon = message_icon::Question;
    question.title = exportTitle();
    question.text = kind.ofMasks ? tr("Required number of masks exceeds Excel limits!\nContinue anyway?")
                               : tr("Required number of scenes exceeds Excel limits!\nContinue anyway?");
    question.customButtons = {{tr("Yes!"), button_role::Yes},
                              {tr("Repair"), button_role::Action},
                              {tr("Cancel"), button_role::Reject}};
    // The answer is the button's index, so column_answer follows the order of customButtons.
    question.defaultCustomButton = ColumnsYes;
    question.noEscapeButton = true;
    question.parentWidget = page;
    switch (userInteraction().showMessage(question)) {
    case ColumnsYes:
        return true;
    case ColumnsRepair:
        // Repair keeps the range's start and cuts it to 255 columns: from 10 gives to 264, also
        // shown in the box.
        to = from + dmx_sheet_format::SpreadsheetValueColumns - 1;
        sheetTo->setValue(to);
        return true;
    // Cancel, or any other answer, stops the export.
    default:
        return false;
    }
}

// --- Import -------------------------------------------------------------------------------

void dmx_sheet_group::readSheet()
{
    QFile file(sheetFileEdit->text());
    if (!file.open(QIODevice::ReadOnly)) {
        tellAboutFile(message_icon::Critical, importTitle(),
                      whole_file::withReason(tr("Cannot open file %1!").arg(file.fileName()), file.errorString()),
                      file.fileName());
        return;
    }
    // The report is taken on every result, so the NoColumns message can still list the rows not
    // read.
    dmx_sheet_reader reader(file, kind);
    const dmx_sheet_reader::result result = reader.read(sheetRecords);
    sheetReport = reader.report();
    switch (result) {
    case dmx_sheet_reader::InvalidSheet:
        tell(message_icon::Critical, importTitle(),
             tr("Invalid DMX sheet!") + QLatin1Char('\n') + refusalText(reader.refusal()));
        return;
    case dmx_sheet_reader::NoMemory:
        tell(message_icon::Critical, importTitle(), tr("Not enough memory!"));
        return;
    // The records are now empty and the button stays disabled, as chooseFile() left it.
    case dmx_sheet_reader::NoColumns:
        tell(message_icon::Critical, importTitle(),
             withSheetNotes(kind.ofMasks ? tr("No valid masks found!") : tr("No valid scenes found!")));
        return;
    case dmx_sheet_reader::Read:
        break;
    }
    // The reader returns Read only with at least one record, so showRecordsRange() may take
    // first() and last().
    showRecordsRange();
    sheetActionButton->setEnabled(true);
}

// The ranges offer the numbers the sheet holds, and relocations that keep all of them
// within the scenes or masks.
void dmx_sheet_group::showRecordsRange()
{
    // Records are sorted by number, so these are the lowest and highest. With first 5, last 20 and
    // 100 scenes, relocation runs from -4 (5 goes to scene 1) to 80 (20 goes to scene 100).
    const int first = sheetRecords.first()->number;
    const int last = sheetRecords.last()->number;
    sheetFrom->setMinimum(first);
    sheetFrom->setValue(first);
    sheetTo->setMaximum(last);
    sheetTo->setValue(last);
    sheetRelocation->setRange(1 - first, kind.count() - last);
}

void dmx_sheet_group::storeSheet()
{
    const int from = sheetFrom->value();
    const int to = sheetTo->value();
    const int relocation = sheetRelocation->value();
    // The records actually written, for the outcome's notes.
    QList<const dmx_sheet_record_class *> stored;
    {
        // Scenes imported in Live: the stage shows them once the page has shown them.
        std::optional<configuration_load> load;
        // load lives until the block closes, after sheetStored has been emitted and the page has
        // redrawn.
        if (kind.set.live)
            load.emplace(*currentController);
        for (const dmx_sheet_record_class *record : std::as_const(sheetRecords)) {
            // Numbers and the range are both 1-based; records outside the range are passed.
            if (record->number < from || record->number > to)
                continue;
            // Target is 0-based: number 7 with relocation 2 gives 8, scene 9.
            const int target = record->number - 1 + relocation;
            if (!kind.set.contains(target))
                continue;  // the relocation's range keeps every record in; never write past it
            storeRecord(*record, target);
            stored.append(record);
        }
        // Emitted even when no record was stored.
        emit sheetStored();
    }
    const int count = int(stored.size());
    tell(message_icon::Information, importTitle(),
         withSheetNotes(kind.ofMasks ? tr("%n mask(s) imported!", nullptr, count)
                                     : tr("%n scene(s) imported!", nullptr, count),
                        stored));
}

// What the sheet gives replaces what the scene or mask holds; every other field stays.
void dmx_sheet_group::storeRecord(const dmx_sheet_record_class &record, int target)
{
    const level_set &set = kind.set;
    u8 *image = currentController->confData;
    scene_times_record times = set.times(image, target);
    // A time the sheet did not give keeps its stored value.
    times.fadeUp = record.fadeUp.value_or(times.fadeUp);
    times.duration = record.duration.value_or(times.duration);
    times.fadeDown = record.fadeDown.value_or(times.fadeDown);
    set.setTimes(image, target, times);  // keeps the record's fourth word
    u8 *levels = set.levels(image, target);
    // Only channels whose bit is set in levelsRead were given by the sheet; the others keep their
    // level.
    for (size_t channel = 0; channel < record.levels.size(); ++channel) {
        if (record.levelsRead.test(channel))
            levels[channel] = record.levels[channel];
    }
    // A description is replaced only when the sheet gave one.
    if (record.description)
        set.description(*currentController, target) = *record.description;
}

QString dmx_sheet_group::withSheetNotes(const QString &outcome, const QList<const dmx_sheet_record_class *> &stored) const
{
    QStringList lines{outcome};
    // Names at most three keys: five rows not read show three keys and an ellipsis, with the count
    // 5.
    if (const int rows = int(sheetReport.rowsNotRead.size()); rows > 0) {
        QStringList keys;
        for (const QString &key : sheetReport.rowsNotRead.mid(0, NamedRows))
            keys << shownKey(key);
        if (rows > NamedRows)
            keys << QString(QChar(0x2026));
        lines << tr("%n row(s) not read, their fields kept: %1", nullptr, rows).arg(keys.join(QStringLiteral(", ")));
    }
    const QString cells = cellsLeftNote(stored);
    if (!cells.isEmpty())
        lines << cells;
    if (const qint64 values = sheetReport.valuesWithoutNumber; values > 0) {
        // tr's %n takes an int, so a larger count is shown as INT_MAX.
        const int shown = int(std::min<qint64>(values, INT_MAX));
        lines << tr("%n value(s) outside the numbered columns not imported", nullptr, shown);
    }
    return lines.join(QLatin1Char('\n'));
}

// Why a sheet was refused, where a spreadsheet shows it.
QString dmx_sheet_group::refusalText(const dmx_sheet_refusal &refusal) const
{
    switch (refusal.why) {
    case dmx_sheet_refusal::Empty:
        return tr("The file is empty.");
    case dmx_sheet_refusal::NoHeader: {
        const QString cell = refusal.firstCell.isEmpty()
            ? tr("Its first cell is empty.")
            : tr("Its first cell holds %1.").arg(shownKey(refusal.firstCell));
        return cell + QLatin1Char('\n')
            + tr("A DMX sheet begins with %1 or %2 in its first cell, its cells separated by \";\".")
                  .arg(quoted(QLatin1String(dmx_sheet_format::SceneHeader)),
                       quoted(QLatin1String(dmx_sheet_format::MaskHeader)));
    }
    case dmx_sheet_refusal::TextBesideHeader:
        // The refusal's column is 0-based: column 3 is shown as D1.
        return tr("Cell %1 holds text; the first row of a DMX sheet holds its header alone.")
            .arg(cellName(refusal.column, 1));
    // Callers ask only for a refused sheet, so None falls through to an empty text.
    case dmx_sheet_refusal::None:
        break;
    }
    return QString();
}

// How many cells of the records stored gave their field nothing, and the first of them in
// the sheet: its row's key and its column's number.
QString dmx_sheet_group::cellsLeftNote(const QList<const dmx_sheet_record_class *> &stored) const
{
    int cells = 0;
    const dmx_sheet_record_class *first = nullptr;
    for (const dmx_sheet_record_class *record : stored) {
        // Records with no cell left have no first place set, so they are passed.
        if (record->cellsLeft == 0)
            continue;
        cells += record->cellsLeft;
        // Places compare by row, then column: row 4 column 7 comes before row 5 column 0.
        const auto place = [](const dmx_sheet_record_class *r) { return std::pair(r->firstCellLeftRow, r->column); };
        if (!first || place(record) < place(first))
            first = record;
    }
    if (!first)
        return QString();
    const QString text = kind.ofMasks
        ? tr("%n cell(s) without a valid value, their fields kept; the first: row %1, mask %2", nullptr, cells)
        : tr("%n cell(s) without a valid value, their fields kept; the first: row %1, scene %2", nullptr, cells);
    // Names the row by its key and the column by its scene or mask number, not its place in the
    // sheet.
    return text.arg(shownKey(first->firstCellLeftKey), QString::number(first->number));
}

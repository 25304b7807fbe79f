/*
 * Shows and edits the remote-control settings held in the current controller object: a key table
 * with one row per key, two groups built by the same helper for the system address and the
 * selected key's code, a description line, and buttons for files and the controller. Every edit
 * writes straight into the controller object, and each handler then redraws from it through
 * refreshTable() and, where the whole set changed, showStoredAddress(). The current row of the key
 * table decides which key the code group and the description line act on. The Remote Control
 * events tab follows the stored address through the remoteEventsEnabled signal.
 */
#include "settings/asettings_ired_tab.h"

#include "link/kd620_controller_class.h"
#include "model/rcu_settings_file.h"
#include "model/user_interaction.h"
#include "widgets/page_base.h"
#include "widgets/table_setup.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// There is one table row per key the controller object stores.
constexpr int KeyCount = controller_configuration_class::RcuKeyCount;
// This is the highest address counted as used. It is also the address spin box's maximum.
constexpr int MaxAddress = 31;
// This is the highest code counted as used and the code spin box's maximum.
constexpr int MaxCode = 63;
// This marks an unused address or code. Because it is above both maxima, every "<= Max" test
// treats it as unused.
constexpr u8 None = 0xFF;
// Room the cell's margins take from the Description column's width.
constexpr int CellMargins = 8;

// Each entry holds a column's header text, left untranslated here and passed through tr() with its
// comment when the model is built, and the column's width in pixels.
struct key_column_entry {
    struct {
        const char *source;
        const char *comment;
    } header;
    int width;
};

// The array is indexed by key_column. The widths 62 + 50 + 240 = 352 fit inside the 370-pixel
// table.
const key_column_entry KeyColumns[asettings_ired_tab::KeyColumnCount] = {
    {QT_TRANSLATE_NOOP3("asettings_ired_tab", "Button", "column name"), 62},  // "Przycisk" whole in bold
    {QT_TRANSLATE_NOOP3("asettings_ired_tab", "Code", "column name"), 50},
    {QT_TRANSLATE_NOOP3("asettings_ired_tab", "Description", "column name"), 240},
};

QFont buttonFont()
{
    return QFont(QStringLiteral("MS Shell Dlg"), 10, QFont::Normal);
}

// A used code shows as a number after two spaces: 7 gives "  7". A code above MaxCode, such as
// None, shows as "  - -".
QString codeText(u8 code)
{
    return code <= MaxCode ? QStringLiteral("  %1").arg(code) : QStringLiteral("  - -");
}

// The system address and the selected button's code are set alike: a box that leaves the
// value unused, a forced value with its Set button, and a button that learns it from the remote.
struct forced_value_texts {
    QString title, unused, caption, set, get;
};

struct forced_value_group {
    QGroupBox *box;
    QCheckBox *unusedBox;
    QLabel *caption;
    QSpinBox *spin;
    QPushButton *setButton;
    QPushButton *getButton;
};

// Every widget is a child of the group box, so the positions below are relative to it. The box
// always sits at x 400 and is 140 pixels high. The caller reads the pointers it needs out of the
// returned struct.
forced_value_group createForcedValueGroup(QWidget *parent, int top, const forced_value_texts &texts, int maximum)
{
    forced_value_group group;
    group.box = new QGroupBox(texts.title, parent);
    group.box->setGeometry(400, top, 390, 140);
    group.unusedBox = new QCheckBox(texts.unused, group.box);
    group.unusedBox->setGeometry(15, 28, 250, 24);
    group.caption = new QLabel(texts.caption, group.box);
    group.caption->setGeometry(15, 62, 100, 26);
    group.spin = new QSpinBox(group.box);
    group.spin->setGeometry(120, 62, 70, 26);
    group.spin->setRange(0, maximum);
    group.setButton = new QPushButton(texts.set, group.box);
    group.setButton->setGeometry(210, 60, 100, 30);
    group.getButton = new QPushButton(texts.get, group.box);
    group.getButton->setGeometry(15, 98, 175, 30);
    for (QPushButton *button : {group.setButton, group.getButton})
        button->setFont(buttonFont());
    return group;
}

} // namespace

// The widgets must exist before connectSignals() connects them. The table and the address are then
// drawn from the controller object. With no current row yet, enableKeyControls() starts the
// description line and the code group disabled.
asettings_ired_tab::asettings_ired_tab(QWidget *parent)
    : QTabWidget(parent)
{
    createWidgets();
    connectSignals();
    refreshTable();
    showStoredAddress();
    enableKeyControls();
}

asettings_ired_tab::~asettings_ired_tab() = default;

void asettings_ired_tab::createWidgets()
{
    page_base::useNormalWeight(this);
    // The model has one row per key. Its header items are made first, and refreshTable() fills the
    // cells.
    keyModel = new QStandardItemModel(KeyCount, KeyColumnCount, this);
    for (int column = 0; column < KeyColumnCount; ++column)
        keyModel->setHorizontalHeaderItem(column, new QStandardItem(tr(KeyColumns[column].header.source, KeyColumns[column].header.comment)));
    // Set up before it gets its rows: a row header still shown would measure every row number.
    keyTable = new QTableView(this);
    keyTable->setFont(page_base::listFont());
    table_setup setup;
    setup.geometry = QRect(10, 20, 370, 570);
    setup.stretchLastColumn = false;
    setup.showHorizontalHeader = true;
    setup.showVerticalHeader = false;
    setup.selectionBehavior = QAbstractItemView::SelectRows;
    setUpTable(keyTable, setup);
    keyTable->setModel(keyModel);
    // Widths are set after setModel(), once the view has its columns.
    for (int column = 0; column < KeyColumnCount; ++column)
        keyTable->setColumnWidth(column, KeyColumns[column].width);

    createButtons();
    createAddressGroup();
    createButtonGroup();

    descriptionCaption = new QLabel(tr("Button description"), this);
    descriptionCaption->setGeometry(10, 605, 160, 26);
    descriptionCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    descEdit = new description_line_edit(this);
    descEdit->setGeometry(180, 603, 640, 30);
    descEdit->setFont(QFont(QStringLiteral("Arial Narrow"), 12, QFont::Normal));
}

void asettings_ired_tab::createButtons()
{
    // Each entry holds a reference to the member pointer, so assigning entry.button in the loop
    // sets the member itself.
    struct button_entry {
        QPushButton *&button;
        QString text;
        QRect geometry;
    };
    const button_entry entries[] = {
        {readFileButton, tr("Read from file"), QRect(400, 20, 170, 30)},
        {saveFileButton, tr("Save to file"), QRect(400, 56, 170, 30)},
        {clearButton, tr("Clear settings"), QRect(400, 92, 170, 30)},
        {readDeviceButton, tr("Read from controller"), QRect(600, 20, 190, 30)},
        {sendDeviceButton, tr("Send to controller"), QRect(600, 56, 190, 30)},
    };
    for (const button_entry &entry : entries) {
        entry.button = new QPushButton(entry.text, this);
        entry.button->setGeometry(entry.geometry);
        entry.button->setFont(buttonFont());
    }

    currentAddressCaption = new QLabel(tr("Current system address:"), this);
    currentAddressCaption->setGeometry(400, 145, 220, 24);
    currentAddressCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addressLabel = new QLabel(tr("undetermined"), this);
    addressLabel->setGeometry(630, 145, 160, 24);
}

void asettings_ired_tab::createAddressGroup()
{
    const forced_value_group group = createForcedValueGroup(
        this, 180, {tr("System Address"), tr("Do not use RCU"), tr("Forced"), tr("Set"), tr("Get from RCU")},
        MaxAddress);
    addressGroup = group.box;
    noRcuBox = group.unusedBox;
    forcedCaption = group.caption;
    addrSpin = group.spin;
    setAddrButton = group.setButton;
    getAddrButton = group.getButton;
}

void asettings_ired_tab::createButtonGroup()
{
    // This group sits 15 pixels below the address group, which starts at 180 and is 140 pixels
    // high.
    const forced_value_group group = createForcedValueGroup(
        this, 335, {tr("Selected Button"), tr("Not used"), tr("Forced code"), tr("Set"), tr("Get code from RCU")},
        MaxCode);
    buttonGroup = group.box;
    notUsedBox = group.unusedBox;
    forcedCodeCaption = group.caption;
    codeSpin = group.spin;
    setCodeButton = group.setButton;
    getCodeButton = group.getButton;
}

void asettings_ired_tab::connectSignals()
{
    // The selection model exists only once the table has a model, which createWidgets() gave it.
    connect(keyTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &asettings_ired_tab::buttonChange);
    connect(readFileButton, &QPushButton::clicked, this, &asettings_ired_tab::readRCUcfg);
    connect(saveFileButton, &QPushButton::clicked, this, &asettings_ired_tab::saveRCUcfg);
    connect(clearButton, &QPushButton::clicked, this, &asettings_ired_tab::clearRCUcfg);
    connect(setAddrButton, &QPushButton::clicked, this, &asettings_ired_tab::forceAddr);
    connect(setCodeButton, &QPushButton::clicked, this, &asettings_ired_tab::forceCode);
    connect(getCodeButton, &QPushButton::clicked, this, &asettings_ired_tab::getCode);
    connect(getAddrButton, &QPushButton::clicked, this, &asettings_ired_tab::getAddr);
    connect(noRcuBox, &QCheckBox::stateChanged, this, &asettings_ired_tab::useRCState);
    connect(notUsedBox, &QCheckBox::stateChanged, this, &asettings_ired_tab::unusedState);
    connect(readDeviceButton, &QPushButton::clicked, this, &asettings_ired_tab::readRCUdev);
    // Every finished edit of the description line is stored at once for the current key.
    connect(descEdit, &description_line_edit::descriptionEdited, this, &asettings_ired_tab::disableDescEdition);
    // Sending is the controller object's alone; the page shows nothing new afterwards.
    connect(sendDeviceButton, &QPushButton::clicked, currentController, &kd620_controller_class::writeRCU);
}

// ============================================================ showing the settings

void asettings_ired_tab::refreshTable()
{
    const kd620_controller_class &c = *currentController;
    for (int key = 0; key < KeyCount; ++key) {
        // The array is indexed by column number, so ButtonColumn and CodeColumn must stay 0 and 1
        // in this order.
        const QString texts[] = {tr("Btn %1").arg(key + 1), codeText(c.rcuKeyCodes[key])};
        for (int column : {ButtonColumn, CodeColumn}) {
            // An existing item is rewritten and a missing one is created. This lets the same loop
            // serve both the first fill and later refreshes.
            if (QStandardItem *item = keyModel->item(key, column))
                item->setText(texts[column]);
            else
                keyModel->setItem(key, column, new QStandardItem(texts[column]));
        }
        setDescriptionCell(key);
    }
    addressLabel->setText(addressText());
    const int key = currentKey();
    // With no current row, the line is emptied rather than left showing an earlier key's text.
    descEdit->showDescription(key < 0 ? QString() : c.rcuKeyDescs[size_t(key)]);
}

void asettings_ired_tab::showStoredAddress()
{
    // For example, a stored 5 unticks the box, enables the inputs, sets the spin box to 5 and
    // enables the events tab. A stored None ticks the box, disables the inputs, leaves the spin
    // box at its last value, shows "undetermined" and disables the tab.
    const u8 address = currentController->rcuAddress;
    const bool used = address <= MaxAddress;
    {
        // Shown, not chosen by the user: the tab follows the address below.
        const QSignalBlocker block(noRcuBox);
        noRcuBox->setChecked(!used);
    }
    enableAddressInputs(!used);
    if (used)
        addrSpin->setValue(address);
    addressLabel->setText(addressText());
    emit remoteEventsEnabled(used);
}

// True disables both inputs. This is called with the box's ticked state.
void asettings_ired_tab::enableAddressInputs(bool doNotUse)
{
    addrSpin->setDisabled(doNotUse);
    getAddrButton->setDisabled(doNotUse);
}

void asettings_ired_tab::enableKeyControls()
{
    const bool keyChosen = currentKey() >= 0;
    descEdit->setEnabled(keyChosen);
    buttonGroup->setEnabled(keyChosen);
}

// The Description column's width less the cell margins, 240 − 8 = 232 pixels with the default
// width, is passed together with the table font's metrics to build the cell text.
void asettings_ired_tab::setDescriptionCell(int key)
{
    const QFontMetrics metrics(keyTable->font());
    const int width = keyTable->columnWidth(DescriptionColumn) - CellMargins;
    const QString text = page_base::descriptionText(currentController->rcuKeyDescs[size_t(key)], metrics, width);
    if (QStandardItem *item = keyModel->item(key, DescriptionColumn))
        item->setText(text);
    else
        keyModel->setItem(key, DescriptionColumn, new QStandardItem(text));
}

int asettings_ired_tab::currentKey() const
{
    const QModelIndex current = keyTable->selectionModel()->currentIndex();
    // An invalid index, or a row outside 0..KeyCount−1, gives −1. Every caller that indexes the
    // key arrays checks for this first.
    return current.isValid() && current.row() < KeyCount ? current.row() : -1;
}

QString asettings_ired_tab::addressText() const
{
    const u8 address = currentController->rcuAddress;
    return address <= MaxAddress ? QStringLiteral("%1").arg(address) : tr("undetermined");
}

// Both indexes are ignored: the key is read again from the selection model.
void asettings_ired_tab::buttonChange(const QModelIndex &, const QModelIndex &)
{
    const int key = currentKey();
    descEdit->showDescription(key < 0 ? QString() : currentController->rcuKeyDescs[size_t(key)]);
    enableKeyControls();
}

// ============================================================ editing

void asettings_ired_tab::clearRCUcfg()
{
    // Clearing leaves every code and the address at None and every description empty.
    // showStoredAddress() then ticks "Do not use RCU" and disables the events tab.
    kd620_controller_class &c = *currentController;
    for (int key = 0; key < KeyCount; ++key) {
        c.rcuKeyCodes[key] = None;
        c.rcuKeyDescs[size_t(key)].clear();
    }
    c.rcuAddress = None;
    refreshTable();
    showStoredAddress();
}

void asettings_ired_tab::forceAddr()
{
    // Only stored: it reaches the controller with "Send to controller".
    const int forced = addrSpin->value();
    // A ticked box stores None whatever the spin box holds. Otherwise the spin value is stored,
    // for example 12, which enables the events tab. The spin box and check box are left as the
    // user set them; only the label and the table are redrawn.
    const u8 value = noRcuBox->isChecked() || forced > MaxAddress ? None : u8(forced);
    currentController->rcuAddress = value;
    emit remoteEventsEnabled(value != None);
    refreshTable();
}

void asettings_ired_tab::forceCode()
{
    const int key = currentKey();
    if (key < 0)
        return;
    // The comparison with None works on int, so a spin value, which is at most 63, can never be
    // taken for it.
    const int code = notUsedBox->isChecked() ? None : codeSpin->value();
    if (code == None)
        currentController->rcuKeyCodes[key] = None;
    else if (currentController->setRcuKeyCode(key, code) < 0)
        return;
    refreshTable();
}

void asettings_ired_tab::useRCState(int state)
{
    // Ticking disables the address inputs. Ticking alone stores nothing: the address changes only
    // with "Set".
    enableAddressInputs(state == Qt::Checked);
    if (state == Qt::Unchecked)
        emit remoteEventsEnabled(false);
}

void asettings_ired_tab::unusedState(int state)
{
    // With "Not used" ticked, the code spin box and "Get code from RCU" are disabled. "Set" then
    // stores None for the key.
    const bool ticked = state == Qt::Checked;
    codeSpin->setDisabled(ticked);
    getCodeButton->setDisabled(ticked);
}

void asettings_ired_tab::disableDescEdition()
{
    const int key = currentKey();
    if (key < 0)
        return;
    // Only the edited key's description and its table cell are rewritten, not the whole table.
    currentController->rcuKeyDescs[size_t(key)] = descEdit->text();
    setDescriptionCell(key);
}

// ============================================================ the controller

void asettings_ired_tab::getAddr()
{
    // A failed learning leaves the address as it was; the link tells the user why.
    currentController->readRcuAddress();
    // The label and the events tab follow whatever address the controller object holds after the
    // attempt.
    addressLabel->setText(addressText());
    emit remoteEventsEnabled(currentController->rcuAddress != None);
}

void asettings_ired_tab::getCode()
{
    // Without a current row the key number is out of range and the link refuses it.
    currentController->learnRcuKey(currentKey());
    // The whole table is redrawn, so a code that was learned shows in its row.
    refreshTable();
}

void asettings_ired_tab::readRCUdev()
{
    currentController->readRCU();
    // The events page is told first, and the address group then shows the address that was read.
    // refreshTable() afterwards rewrites the keys, codes and descriptions.
    announceReadAddress();
    refreshTable();
}

void asettings_ired_tab::announceReadAddress()
{
    emit keysReloaded();
    showStoredAddress();
}

// ============================================================ the ".rcu" file

QString asettings_ired_tab::rcuFilter() const
{
    // withExtension() compares the dialog's chosen filter with this exact string, so both dialogs
    // must be given it through fileFilters().
    return tr("Varidex RCU Settings (*.rcu)");
}

QString asettings_ired_tab::fileFilters() const
{
    return rcuFilter() + QLatin1String(";;") + tr("All files (*)");
}

QString asettings_ired_tab::withExtension(const QString &name, const QString &chosenFilter) const
{
    const QLatin1String extension(rcu_settings_file::Extension);
    // endsWith() compares case-sensitively here, so a name ending in an upper-case extension still
    // gets the extension appended when the ".rcu" filter is chosen.
    if (chosenFilter == rcuFilter() && !name.endsWith(extension))
        return name + extension;
    return name;
}

QString asettings_ired_tab::saveStartPath() const
{
    if (lastRcuFile.isEmpty())
        return QStringLiteral("./");
    // The folder of the last file: cut before its last separator, unless that is its first
    // character (a file in the root).
    const qsizetype separator = qMax(lastRcuFile.lastIndexOf(QLatin1Char('/')), lastRcuFile.lastIndexOf(QLatin1Char('\\')));
    // For example, "d:/rc/remote.rcu" gives "d:/rc". A name with no separator gives −1, and the
    // whole name is returned.
    return separator > 0 ? lastRcuFile.left(separator) : lastRcuFile;
}

void asettings_ired_tab::saveRCUcfg()
{
    // The same caption is reused for the replace question below.
    const QString caption = tr("Choose a RCU settings file for KD625 controller");
    QString chosenFilter;
    // The name chosen may take the extension: the question about replacing a file is asked
    // about the name written.
    const QString chosen = userInteraction().chooseSaveFileUnconfirmed(caption, saveStartPath(), fileFilters(),
                                                                       dialog_parent::None, &chosenFilter);
    if (chosen.isEmpty())
        return;
    const QString fileName = withExtension(chosen, chosenFilter);
    // The question is asked about the name actually written, after the extension may have been
    // added.
    if (!confirmReplace(fileName, caption, dialog_parent::None))
        return;
    // On failure the message carries the reason from the save result, and lastRcuFile keeps its
    // earlier value.
    const whole_file::result saved = rcu_settings_file::save(fileName, *currentController);
    if (!saved.ok()) {
        showFileMessage(message_icon::Critical, tr("File error"),
                        whole_file::withReason(tr("Cannot open file \"%1\" to write!").arg(fileName), saved), fileName,
                        this);
        return;
    }
    // lastRcuFile changes only after a successful save; reading a file never updates it.
    lastRcuFile = fileName;
}

void asettings_ired_tab::readRCUcfg()
{
    QString chosenFilter;
    // The open dialog starts at the last saved file itself, or at "./" when there is none yet.
    const QString chosen = userInteraction().chooseOpenFile(
        tr("Choose a RCU settings file for KD620 controller"), lastRcuFile.isEmpty() ? QStringLiteral("./") : lastRcuFile,
        fileFilters(), dialog_parent::None, &chosenFilter);
    if (chosen.isEmpty())
        return;
    // A file that exists under the name chosen opens as it is: the dialog lists
    // "Remote.RCU" under "*.rcu" too. Only a name no file has takes the extension.
    const QString fileName = QFileInfo::exists(chosen) ? chosen : withExtension(chosen, chosenFilter);
    QFile file(fileName);
    // The message adds the reason that QFile reports.
    if (!file.open(QIODevice::ReadOnly)) {
        showFileMessage(message_icon::Critical, tr("File error"),
                        whole_file::withReason(tr("Cannot open file \"%1\"!").arg(fileName), file.errorString()),
                        fileName, this);
        return;
    }
    // Whatever the read left in the controller object is then announced and shown, in the same
    // order as after reading from the controller.
    rcu_settings_file::read(file, fileName, *currentController, this);
    announceReadAddress();
    refreshTable();
}

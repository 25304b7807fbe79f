// What the walk's failure messages say when two configurations part: descriptions compared
// by the item they describe, each one lost, added or changed named with the category and
// row of the Descriptions page that shows it, as that page names them.
#include "link/kd620_controller_class.h"
#include "model/controller_configuration_class.h"
#include "model/event_code.h"
#include "model/image_layout.h"
#include "settings/asettings_descs_widget.h"
#include "tests/support/configuration_difference.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/description_fields.h"
#include "tests/support/page_fixture.h"

#include <QComboBox>
#include <QtTest>

#include <functional>
#include <memory>

using group = description_texts::group;
using edit = std::function<void(controller_configuration_class &)>;
// Registers the edit type with Qt's meta-type system so that the data rows can carry a lambda
// through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(edit)

namespace {

// The description of (group, index) in a configuration.
QString &description(controller_configuration_class &c, group g, int index)
{
    // Every group that is not listed falls through to the events' array, so a group value past
    // RcuKeys still resolves to eventDescs.
    switch (g) {
    case group::Scenes: return c.sceneDescs[size_t(index)];
    case group::Masks: return c.maskDescs[size_t(index)];
    case group::Programs: return c.programDescs[size_t(index)];
    case group::States: return c.stateDescs[size_t(index)];
    case group::Inputs: return c.inputDescs[size_t(index)];
    case group::RcuKeys: return c.rcuKeyDescs[size_t(index)];
    default: return c.eventDescs[size_t(index)];
    }
}

// Which description (group, index) a pointer into a configuration's arrays is.
bool itemOf(controller_configuration_class &c, const QString *text, group &g, int &index)
{
    // Each group k is matched with texts[k] and with the array whose first element description(c,
    // group(k), 0) returns. A pointer inside [first, first + count) belongs to that group, and its
    // index is the distance from first. For example, a pointer to c.maskDescs[4] gives the Masks
    // group and index 4.
    const description_texts all = description_texts::of(c);
    for (int k = 0; k < description_texts::GroupCount; ++k) {
        const qsizetype count = all.texts[k].size();
        const QString *first = &description(c, group(k), 0);
        if (text >= first && text < first + count) {
            g = group(k);
            index = int(text - first);
            return true;
        }
    }
    // The pointer lies in none of the description arrays.
    return false;
}

// The place expected for eventDescs[EventInternal + 1022]: the page numbers rows from 1, so index
// 1022 shows as "Internal event 1023".
const QString InternalEvent1023 = QStringLiteral("Settings > Descriptions > \"Events: internal\" > \"Internal event 1023\"");

} // namespace

class tst_configuration_difference : public QObject
{
    Q_OBJECT

private slots:
    void placesAreTheDescriptionsPageRows();
    void descriptionsComparedByItem_data();
    void descriptionsComparedByItem();
};

// Every category's first and last rows (and both events of a channel's first number) name
// the description that row edits as the page names the category and the row.
void tst_configuration_difference::placesAreTheDescriptionsPageRows()
{
    // The page is created with the fixture's tab page as its parent, so tearing down the fixture
    // also removes the page.
    auto f = std::make_unique<page_fixture>();
    auto *page = new asettings_descs_widget(f->tabPage.get());
    controller_configuration_class &c = *f->controller;
    for (int category = 0; category < asettings_descs_widget::CategoryCount; ++category) {
        const int rows = asettings_descs_widget::rowCount(category);
        // The first two rows and the last row of each category. A category with a single row
        // checks row 0 more than once.
        for (int row : {0, 1, rows - 1}) {
            group g;
            int index;
            // descArrays[category] + row must point into one of the configuration's own arrays,
            // not into a copy of it.
            QVERIFY(itemOf(c, page->descArrays[category] + row, g, index));
            QCOMPARE(descriptionPlace(g, index), QStringLiteral("Settings > Descriptions > \"%1\" > \"%2\"")
                                                     .arg(page->categoryCombo->itemText(category), page->itemName(category, row)));
        }
    }
    // The raw pointer is dropped before tearDown, which deletes the page together with its parent.
    page = nullptr;
    QVERIFY(page_fixture::tearDown(f).isEmpty());
}

void tst_configuration_difference::descriptionsComparedByItem_data()
{
    QTest::addColumn<edit>("change");
    QTest::addColumn<QString>("message");
    // Clearing a description the written configuration held is reported as "lost", with the old
    // text quoted.
    QTest::newRow("one lost") << edit([](controller_configuration_class &c) { c.eventDescs[EventInternal + 1022].clear(); })
                              << QStringLiteral("the description of %1 was lost (it was \"event 1023\")").arg(InternalEvent1023);
    // Event indices 1022 and 1023 are the on and off events of DMX input channel 512. The
    // Descriptions page has no row for them, so the message says "on no page".
    QTest::newRow("two lost, on no page")
        << edit([](controller_configuration_class &c) {
               c.eventDescs[1022].clear();
               c.eventDescs[1023].clear();
           })
        << QStringLiteral("the description of DMX input channel 512 (on), on no page was lost (it was \"dmx in 1023\"); "
                          "the description of DMX input channel 512 (off), on no page was lost (it was \"dmx in 1024\")");
    // Scene index 3071 is empty in the written configuration, so giving it text is reported as
    // "added" under Scene 3072.
    QTest::newRow("added") << edit([](controller_configuration_class &c) { c.sceneDescs[3071] = QStringLiteral("new"); })
                           << QStringLiteral("a description of Settings > Descriptions > \"Scenes\" > \"Scene 3072\" was added: \"new\"");
    QTest::newRow("changed") << edit([](controller_configuration_class &c) { c.eventDescs[EventInternal + 1022] += QLatin1Char('!'); })
                             << QStringLiteral("the description of %1 changed: \"event 1023\" became \"event 1023!\"").arg(InternalEvent1023);
    // Key 63 counted from zero is shown as "Btn 64"; the second argument selects its release
    // event.
    QTest::newRow("a key's release")
        << edit([](controller_configuration_class &c) { c.eventDescs[rcuKeyEvent(63, 2)] = QStringLiteral("r"); })
        << QStringLiteral("a description of Settings > Descriptions > \"Events: RCU keys events\" > \"Btn 64: released\" was added: \"r\"");
    // Five states are added, but only the first three are named and the remaining two are counted.
    QTest::newRow("the first three named, the rest counted")
        << edit([](controller_configuration_class &c) {
               for (u32 state = 0; state < 5; ++state)
                   c.stateDescs[state] = QStringLiteral("s");
           })
        << QStringLiteral("a description of Settings > Descriptions > \"States\" > \"State A1\" was added: \"s\"; "
                          "a description of Settings > Descriptions > \"States\" > \"State A2\" was added: \"s\"; "
                          "a description of Settings > Descriptions > \"States\" > \"State A3\" was added: \"s\"; "
                          "and 2 more descriptions differ");
    // A change to an image byte is listed before the description changes. "50" is the latitude
    // value that the cleared configuration holds.
    QTest::newRow("with the image")
        << edit([](controller_configuration_class &c) {
               c.confData[image_layout::Latitude] = 1;
               c.programDescs[0].clear();
           })
        << QStringLiteral("latitude (image 0x4ffc): \"50\" became \"1\"; "
                          "the description of Settings > Descriptions > \"Programs\" > \"Program 1\" was lost (it was \"program 1\")");
}

// A save that drops descriptions, adds or changes one: the message names each one by the
// item it describes, not the next line of a list that moved up.
void tst_configuration_difference::descriptionsComparedByItem()
{
    QFETCH(edit, change);
    kd620_controller_class c;
    // Starts every row from the same cleared configuration, so only the descriptions set below
    // differ from the defaults.
    c.ClearConfig(0xFFFFFFFF);
    // These are the descriptions that the data rows lose, change or leave untouched.
    c.eventDescs[1022] = QStringLiteral("dmx in 1023");
    c.eventDescs[1023] = QStringLiteral("dmx in 1024");
    c.eventDescs[1024] = QStringLiteral("event 1");
    c.eventDescs[EventInternal + 1022] = QStringLiteral("event 1023");
    c.eventDescs[EventInternal + 1023] = QStringLiteral("event 1024");
    c.programDescs[0] = QStringLiteral("program 1");
    // The snapshot is taken before the row's change is applied, so the difference reports exactly
    // that change.
    const configuration_snapshot written = configuration_snapshot::of(c);
    change(c);
    // Compares the difference message with the row's "message" column.
    QTEST(configurationDifference(written, configuration_snapshot::of(c)), "message");
}

// The test class is declared in this file, so its moc output is included here after QTEST_MAIN.
QTEST_MAIN(tst_configuration_difference)
#include "tst_configuration_difference.moc"

/*
 * Names a configuration's descriptions in test failure messages by where a user finds them on the
 * Descriptions page. descriptionPlace finds the group and index in the Categories table and builds
 * the row text through itemName and stateName. Indexes that no category covers get a DMX input
 * text or a group word and number. descriptionDifference compares two description_texts item by
 * item and names each differing item through describedChange, which calls descriptionPlace.
 */
#include "tests/support/description_fields.h"

#include "model/controller_configuration_class.h"
#include "model/event_code.h"
#include "tests/support/editor_walk.h"

using group = description_texts::group;

namespace {

// A category of the Descriptions page: its name in the category list, the item it starts
// at, how many rows it has and how many of its events one number owns (the word after the
// number names which: "on"/"off", "pressed"/"repeated"/"released"), and its item name with
// the number in place of %1.
struct description_category {
    group of;
    // For the Events group this is an event code, so each events category covers codes first to
    // first + rows - 1; the other groups start at item 0.
    int first;
    int rows;
    const char *name;
    const char *item;
    int eventsPerNumber;
};

const description_category Categories[] = {
    {group::States, 0, controller_configuration_class::StateCount, "States", "State %1", 1},
    {group::Inputs, 0, int(image_layout::InputCount), "Inputs", "Input %1", 1},
    {group::RcuKeys, 0, controller_configuration_class::RcuKeyCount, "RCU inputs", "Button %1", 1},
    {group::Scenes, 0, int(image_layout::SceneCount), "Scenes", "Scene %1", 1},
    {group::Masks, 0, int(image_layout::MaskCount), "Masks", "Mask %1", 1},
    {group::Programs, 0, int(image_layout::ProgramCount), "Programs", "Program %1", 1},
    {group::Events, EventTimer, int(image_layout::TimerRowCount), "Timers", "Timer %1", 1},
    {group::Events, EventDelay, int(image_layout::DelayCount), "Delays ( Events: delay end )", "Delay %1", 1},
    {group::Events, EventSequence, int(image_layout::SequenceCount), "Sequences ( Events: sequence start )",
     "Sequence %1", 1},
    {group::Events, EventDmxOut, 2 * int(image_layout::ChannelCount), "Events: DMX output", "Channel %1", 2},
    {group::Events, EventInternal, EventTimer - EventInternal, "Events: internal", "Internal event %1", 1},
    {group::Events, EventInput, 2 * int(image_layout::InputCount), "Events: input state changed", "Input %1", 2},
    {group::Events, EventRcuKey, 3 * controller_configuration_class::RcuKeyCount, "Events: RCU keys events", "Btn %1", 3},
};

// The States category names A1-A4, then eight states a letter from B.
QString stateName(int row)
{
    constexpr int StatesOfA = 4;
    constexpr int StatesPerLetter = 8;
    if (row < StatesOfA)
        return QStringLiteral("A%1").arg(row + 1);
    // Adding four puts row 4 at 8, the first state of B: row 4 gives B1, row 11 gives B8, row 12
    // gives C1.
    const int state = row + StatesOfA;
    return QStringLiteral("%1%2").arg(QChar('A' + state / StatesPerLetter)).arg(state % StatesPerLetter + 1);
}

QString itemName(const description_category &c, int row)
{
    if (c.of == group::States)
        return QString::fromLatin1(c.item).arg(stateName(row));
    // Each number owns eventsPerNumber rows, so the number is row / eventsPerNumber + 1 and the
    // word is picked by row % eventsPerNumber: with 2, row 5 reads "Input 3: off"; with 3, row 4
    // reads "Btn 2: repeated".
    const QString name = QString::fromLatin1(c.item).arg(row / c.eventsPerNumber + 1);
    static const char *const TwoEvents[] = {"on", "off"};
    static const char *const KeyEvents[] = {"pressed", "repeated", "released"};
    switch (c.eventsPerNumber) {
    case 2: return name + QStringLiteral(": ") + QLatin1String(TwoEvents[row % 2]);
    case 3: return name + QStringLiteral(": ") + QLatin1String(KeyEvents[row % 3]);
    default: return name;
    }
}

const char *groupWord(group g)
{
    // Indexed by the group enum, so the words must stay in the order Scenes, Masks, Programs,
    // States, Inputs, RcuKeys, Events.
    static const char *const words[] = {"scene", "mask", "program", "state", "input", "key", "event"};
    return words[g];
}

// One description named by its place, and what became of it.
QString describedChange(group g, int index, const QString &before, const QString &now)
{
    const QString place = descriptionPlace(g, index);
    // An empty text counts as no description; two empty texts never get here, as
    // descriptionDifference skips equal ones.
    if (now.isEmpty())
        return QStringLiteral("the description of %1 was lost (it was \"%2\")").arg(place, readableText(before));
    if (before.isEmpty())
        return QStringLiteral("a description of %1 was added: \"%2\"").arg(place, readableText(now));
    return QStringLiteral("the description of %1 changed: \"%2\" became \"%3\"").arg(place, readableText(before), readableText(now));
}

} // namespace

QString descriptionPlace(group g, int index)
{
    for (const description_category &c : Categories) {
        if (c.of == g && index >= c.first && index < c.first + c.rows) {
            return QStringLiteral("Settings > Descriptions > \"%1\" > \"%2\"")
                .arg(QLatin1String(c.name), itemName(c, index - c.first));
        }
    }
    // The DMX input events: a file holds their descriptions, and no page shows them.
    if (g == group::Events && index >= EventDmxIn && index < EventInternal) {
        // Each channel owns two codes, the even one "on" and the odd one "off": EventDmxIn + 3
        // reads channel 2 (off).
        return QStringLiteral("DMX input channel %1 (%2), on no page")
            .arg((index - EventDmxIn) / 2 + 1)
            .arg(QLatin1String((index - EventDmxIn) % 2 == 0 ? "on" : "off"));
    }
    // Any index not covered above, such as one past a category's rows, is named by its group's
    // word and a one-based number.
    return QStringLiteral("%1 %2").arg(QLatin1String(groupWord(g))).arg(index + 1);
}

QString descriptionDifference(const description_texts &before, const description_texts &now)
{
    constexpr int NamedAtMost = 3;
    QStringList named;
    int more = 0;
    for (int g = 0; g < description_texts::GroupCount; ++g) {
        const QStringList &was = before.texts[g];
        const QStringList &is = now.texts[g];
        // value(i) gives an empty string past a list's end, so a shorter list reads as its missing
        // items lost or added, not as every later item changed.
        for (qsizetype i = 0; i < qMax(was.size(), is.size()); ++i) {
            const QString a = was.value(i);
            const QString b = is.value(i);
            if (a == b)
                continue;
            // Only the first three differences, in group order and then index order, are spelt
            // out: five differing descriptions give three named and "and 2 more descriptions
            // differ".
            if (named.size() < NamedAtMost)
                named << describedChange(group(g), int(i), a, b);
            else
                ++more;
        }
    }
    if (more > 0)
        named << (more == 1 ? QStringLiteral("and 1 more description differs")
                            : QStringLiteral("and %1 more descriptions differ").arg(more));
    return named.join(QStringLiteral("; "));
}

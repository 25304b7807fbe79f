#include "model/config_file_descriptions.h"

#include "model/config_file_format.h"
#include "model/controller_configuration_class.h"
#include "model/description_bound.h"
#include "model/event_code.h"
#include "model/local_text.h"
#include "model/xml/xml_escape.h"
#include "model/xml/xml_node_class.h"

#include <QSet>
#include <QTextStream>

#include <algorithm>

using namespace config_file_format;

namespace {

// A group of descriptions numbered 1..count, one array of the controller.
struct description_group {
    const char *element;
    const char *lineElement;
    int count;
    QString *(*texts)(controller_configuration_class &c);
};

const description_group DescriptionGroups[] = {
    {"scenes", "scene", int(image_layout::SceneCount), [](controller_configuration_class &c) { return c.sceneDescs.data(); }},
    {"masks", "mask", int(image_layout::MaskCount), [](controller_configuration_class &c) { return c.maskDescs.data(); }},
    {"programs", "program", int(image_layout::ProgramCount), [](controller_configuration_class &c) { return c.programDescs.data(); }},
    {"states", "state", controller_configuration_class::StateCount, [](controller_configuration_class &c) { return c.stateDescs.data(); }},
    {"inputs", "input", int(image_layout::InputCount), [](controller_configuration_class &c) { return c.inputDescs.data(); }},
    {"RCU", "key", controller_configuration_class::RcuKeyCount, [](controller_configuration_class &c) { return c.rcuKeyDescs.data(); }},
};

// A range of event descriptions: number n (1..numbers) owns eventsPerNumber consecutive
// events, told apart by the mode word.
struct event_group {
    const char *element;
    const char *lineElement;
    u16 firstCode;
    int numbers;
    int eventsPerNumber;
};

const event_group EventGroups[] = {
    {"dmxin", "chnl", EventDmxIn, 512, 2},
    {"virtual", "event", EventInternal, 1024, 1},
    {"timers", "timer", EventTimer, 1024, 1},
    {"dmxout", "chnl", EventDmxOut, 512, 2},
    {"delays", "delay", EventDelay, int(image_layout::DelayCount), 1},
    {"sequences", "sequence", EventSequence, int(image_layout::SequenceCount), 1},
    {"RCU", "key", EventRcuKey, controller_configuration_class::RcuKeyCount, 3},
    {"inputs", "input", EventInput, int(image_layout::InputCount), 2},
};

// Mode words of the events of one number, by position.
const char *const TwoEventModes[] = {"on", "off"};
const char *const KeyEventModes[] = {"prsd", "rptd", "rlsd"};

// The position a mode word selects, whatever group it stands in; -1 for another word.
int modePosition(const QString &mode)
{
    if (mode == QLatin1String("on") || mode == QLatin1String("prsd"))
        return 0;
    if (mode == QLatin1String("off") || mode == QLatin1String("rptd"))
        return 1;
    if (mode == QLatin1String("rlsd"))
        return 2;
    return -1;
}

void writeLine(QTextStream &out, const QString &text)
{
    out << text << '\n';
}

// Written piece by piece: a description may be tens of thousands of characters long, and
// a save writes every one of them.
void writeDescriptionLine(QTextStream &out, const char *lineElement, int number, const char *mode, const QString &text)
{
    out << QLatin1Char('<') << QLatin1String(lineElement) << QLatin1String(" nr=\"") << QString::number(number);
    if (mode)
        out << QLatin1String("\" mode=\"") << QLatin1String(mode);
    out << QLatin1String("\">");
    xml_writeEscapedText(out, text);
    out << QLatin1String("</") << QLatin1String(lineElement) << QLatin1Char('>') << '\n';
}

void writeGroup(QTextStream &out, const description_group &group, controller_configuration_class &c)
{
    const QString *texts = group.texts(c);
    writeLine(out, QLatin1Char('<') + QLatin1String(group.element) + QLatin1Char('>'));
    for (int i = 0; i < group.count; ++i) {
        if (!texts[i].isEmpty())
            writeDescriptionLine(out, group.lineElement, i + 1, nullptr, texts[i]);
    }
    writeLine(out, QLatin1String("</") + QLatin1String(group.element) + QLatin1Char('>'));
}

void writeEventGroup(QTextStream &out, const event_group &group, controller_configuration_class &c)
{
    const char *const *modes = group.eventsPerNumber == 3 ? KeyEventModes : TwoEventModes;
    writeLine(out, QLatin1Char('<') + QLatin1String(group.element) + QLatin1Char('>'));
    for (int i = 0; i < group.numbers * group.eventsPerNumber; ++i) {
        const QString &text = c.eventDescs[group.firstCode + i];
        if (text.isEmpty())
            continue;
        writeDescriptionLine(out, group.lineElement, i / group.eventsPerNumber + 1,
                             group.eventsPerNumber > 1 ? modes[i % group.eventsPerNumber] : nullptr, text);
    }
    writeLine(out, QLatin1String("</") + QLatin1String(group.element) + QLatin1Char('>'));
}

// The description a line of a group sets, as an index into the group's array, or -1 when
// the line is to be passed over.
int plainIndex(const description_group &group, const xml_leaf_class &leaf)
{
    const int number = leaf.attribute(QStringLiteral("nr")).toInt();
    if (number < 1 || number > group.count)
        return -1;
    return number - 1;
}

// The event whose description a line of a group sets, or -1.
int eventIndex(const event_group &group, const xml_leaf_class &leaf)
{
    const int number = leaf.attribute(QStringLiteral("nr")).toInt();
    if (number < 1 || number > group.numbers)
        return -1;
    int position = 0;
    if (group.eventsPerNumber > 1) {
        position = modePosition(leaf.attribute(QStringLiteral("mode")));
        // A third event ("rlsd") exists only for remote-control keys.
        if (position < 0 || position >= group.eventsPerNumber)
            return -1;
    }
    return group.firstCode + group.eventsPerNumber * (number - 1) + position;
}

QString *plainTarget(const description_group &group, const xml_leaf_class &leaf, controller_configuration_class &c)
{
    const int index = plainIndex(group, leaf);
    return index < 0 ? nullptr : group.texts(c) + index;
}

QString *eventTarget(const event_group &group, const xml_leaf_class &leaf, controller_configuration_class &c)
{
    const int index = eventIndex(group, leaf);
    return index < 0 ? nullptr : &c.eventDescs[size_t(index)];
}

template <typename Group, typename Target>
void takeGroup(const xml_node_class &node, const Group &group, controller_configuration_class &c, Target target)
{
    for (const xml_leaf_class &leaf : node.leaves) {
        if (leaf.text.isEmpty())
            continue;
        // A longer text than a description holds comes from no file of ours: held to the
        // bound, it is written again on a line that reads back. Held in the form a save
        // and an open give back, what is opened is saved and opened unchanged.
        if (QString *description = target(group, leaf, c))
            *description = description_bound::held(xml_unescapeText(leaf.text));
    }
}

template <typename Group, std::size_t N>
const Group *groupNamed(const Group (&groups)[N], const QString &name)
{
    for (const Group &group : groups) {
        if (name == QLatin1String(group.element))
            return &group;
    }
    return nullptr;
}

// Whether a group sets one description twice: a line of ours is written for each at most.
template <typename Group, typename Index>
bool setsADescriptionTwice(const xml_node_class &node, const Group &group, Index index)
{
    QSet<int> set;
    for (const xml_leaf_class &leaf : node.leaves) {
        const int target = leaf.text.isEmpty() ? -1 : index(group, leaf);
        if (target < 0)
            continue;
        if (set.contains(target))
            return true;
        set.insert(target);
    }
    return false;
}

// The node of the descriptions in a parsed project description, or null.
const xml_node_class *descriptionsNode(xml_node_class &root)
{
    xml_node_class *project = root.findChild(QStringLiteral("project"));
    return project ? project->findChild(QStringLiteral("descriptions")) : nullptr;
}

void takeEvents(const xml_node_class &events, controller_configuration_class &c)
{
    for (const xml_node_class &node : events.children) {
        if (const event_group *group = groupNamed(EventGroups, node.name))
            takeGroup(node, *group, c, eventTarget);
    }
}

// The local 8-bit text, cut to at most 100 bytes without splitting a character.
QByteArray blockText(const QString &text)
{
    QByteArray bytes = text.toLocal8Bit();
    qsizetype characters = text.size();
    while (bytes.size() > qsizetype(DescriptionBlockSize)) {
        // Every character takes at least one byte: nothing past 100 characters can fit.
        characters = std::min(characters - 1, qsizetype(DescriptionBlockSize));
        if (characters > 0 && text.at(characters - 1).isHighSurrogate())
            --characters;
        bytes = text.left(characters).toLocal8Bit();
    }
    return bytes;
}

void appendBlocks(QByteArray &data, const QString *texts, u32 count)
{
    for (u32 i = 0; i < count; ++i) {
        QByteArray block = blockText(texts[i]);
        block.append(qsizetype(DescriptionBlockSize) - block.size(), '\0');
        data += block;
    }
}

// The blocks of one group when data reaches past them, each its text up to its first zero
// byte; none when data ends before them.
QList<QByteArrayView> blockTexts(const QByteArray &data, u32 offset, u32 count)
{
    QList<QByteArrayView> texts;
    if (u32(data.size()) < offset + DescriptionBlockSize * count)
        return texts;
    texts.reserve(count);
    for (u32 i = 0; i < count; ++i) {
        const char *block = data.constData() + offset + DescriptionBlockSize * i;
        texts.append(QByteArrayView(block, qstrnlen(block, DescriptionBlockSize)));
    }
    return texts;
}

void takeTexts(const QList<QByteArrayView> &blocks, local_text::encoding textEncoding, QString *texts)
{
    for (qsizetype i = 0; i < blocks.size(); ++i)
        texts[i] = description_bound::heldForm(local_text::decode(blocks[i], textEncoding));
}

} // namespace

namespace config_file_descriptions {

void writeProjectDescription(QTextStream &out, controller_configuration_class &c, const QByteArray &dateText)
{
    writeLine(out, QString());
    writeLine(out, QStringLiteral("<project>"));
    writeLine(out, QStringLiteral("<contents>Light visualisation project description</contents>"));
    writeLine(out, QLatin1String("<date>") + QLatin1String(dateText) + QLatin1String("</date>"));
    writeLine(out, QStringLiteral("<release>0.0.0.1</release>"));
    writeLine(out, QStringLiteral("<target>Kd620</target>"));
    writeLine(out, QStringLiteral("<descriptions>"));
    for (const description_group &group : DescriptionGroups)
        writeGroup(out, group, c);
    writeLine(out, QStringLiteral("<events>"));
    for (const event_group &group : EventGroups)
        writeEventGroup(out, group, c);
    writeLine(out, QStringLiteral("</events>"));
    writeLine(out, QStringLiteral("</descriptions>"));
    writeLine(out, QStringLiteral("<library></library>"));
    writeLine(out, QStringLiteral("<devices></devices>"));
    writeLine(out, QStringLiteral("<groups></groups>"));
    writeLine(out, QStringLiteral("</project>"));
}

qsizetype projectDescriptionEntries()
{
    // project, contents, date, release, target, descriptions, events, library, devices,
    // groups; then a group element and a line a description.
    qsizetype entries = 10;
    for (const description_group &group : DescriptionGroups)
        entries += 1 + group.count;
    for (const event_group &group : EventGroups)
        entries += 1 + group.numbers * group.eventsPerNumber;
    return entries;
}

bool setsADescriptionTwice(xml_node_class &root)
{
    const xml_node_class *descriptions = descriptionsNode(root);
    if (!descriptions)
        return false;
    for (const xml_node_class &node : descriptions->children) {
        if (node.name == QLatin1String("events")) {
            for (const xml_node_class &events : node.children) {
                const event_group *group = groupNamed(EventGroups, events.name);
                if (group && setsADescriptionTwice(events, *group, eventIndex))
                    return true;
            }
        } else if (const description_group *group = groupNamed(DescriptionGroups, node.name)) {
            if (setsADescriptionTwice(node, *group, plainIndex))
                return true;
        }
    }
    return false;
}

void takeProjectDescription(xml_node_class &root, controller_configuration_class &c)
{
    const xml_node_class *descriptions = descriptionsNode(root);
    if (!descriptions)
        return;
    for (const xml_node_class &node : descriptions->children) {
        if (node.name == QLatin1String("events"))
            takeEvents(node, c);
        else if (const description_group *group = groupNamed(DescriptionGroups, node.name))
            takeGroup(node, *group, c, plainTarget);
    }
}

QByteArray oldFormatBlocks(controller_configuration_class &c)
{
    QByteArray data;
    data.reserve(qsizetype(OldDataSize - OldSceneBlocks));
    appendBlocks(data, c.sceneDescs.data(), image_layout::SceneCount);
    appendBlocks(data, c.programDescs.data(), image_layout::ProgramCount);
    appendBlocks(data, c.eventDescs.data() + EventSequence, image_layout::SequenceCount);
    appendBlocks(data, c.maskDescs.data(), image_layout::MaskCount);
    return data;
}

void takeOldFormatBlocks(const QByteArray &data, controller_configuration_class &c)
{
    const QList<QByteArrayView> scenes = blockTexts(data, OldSceneBlocks, image_layout::SceneCount);
    const QList<QByteArrayView> programs = blockTexts(data, OldProgramBlocks, image_layout::ProgramCount);
    const QList<QByteArrayView> sequences = blockTexts(data, OldSequenceBlocks, image_layout::SequenceCount);
    const QList<QByteArrayView> masks = blockTexts(data, OldMaskBlocks, image_layout::MaskCount);
    // The blocks are one text of the file: a file made on Windows is read in its code page
    // throughout, also where a block's bytes alone would pass for the system's.
    const local_text::encoding textEncoding = local_text::encodingOf(scenes + programs + sequences + masks);
    takeTexts(scenes, textEncoding, c.sceneDescs.data());
    takeTexts(programs, textEncoding, c.programDescs.data());
    takeTexts(sequences, textEncoding, c.eventDescs.data() + EventSequence);
    takeTexts(masks, textEncoding, c.maskDescs.data());
}

} // namespace config_file_descriptions

/*
 * Keeps the chosen interface language in the parameters file, an XML file with an "ini" element
 * tagged by a device attribute. Reading and saving both go through readOurTree. It parses the
 * whole file under a synthetic root and accepts the tree only when it is valid and its ini element
 * names our device. readSavedLanguage takes two leaves from that element. saveLanguage updates the
 * same element, or a fresh one, and writes only that element as the whole file.
 */
#include "app/parameters_file.h"

#include "model/text_input.h"
#include "model/whole_file.h"
#include "model/xml/xml_element_class.h"

#include <QFile>
#include <QStringConverter>
#include <QTextStream>

#include <memory>

namespace {

const QString iniElement = QStringLiteral("ini");
const QString deviceAttribute = QStringLiteral("device");
const QString deviceName = QStringLiteral("Kd625");
const QString descLeaf = QStringLiteral("desc");
const QString langLeaf = QStringLiteral("lang");
const QString langNameLeaf = QStringLiteral("lang_name");

std::unique_ptr<xml_element_class> newRoot()
{
    auto root = std::make_unique<xml_element_class>(-1);
    root->name = QStringLiteral("@root");
    return root;
}

// The parsed file when it is valid and its "ini" element is ours; null otherwise.
std::unique_ptr<xml_element_class> readOurTree(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    text_input input(file);
    QTextStream &stream = input.stream();
    auto root = newRoot();
    QString line;
    // The body is empty: parse is called until it returns false, and validity is judged only
    // afterwards, on the whole tree.
    while (xml_element_class::parse(*root, stream, line)) {
    }
    if (!root->isValid())
        return nullptr;
    const xml_node_class *ini = root->findChild(iniElement);
    if (!ini || ini->attribute(deviceAttribute) != deviceName)
        return nullptr;
    return root;
}

} // namespace

saved_language readSavedLanguage(const QString &path)
{
    saved_language saved;
    if (const auto root = readOurTree(path)) {
        const xml_node_class *ini = root->findChild(iniElement);
        saved.code = ini->leafText(langLeaf, Qt::CaseInsensitive);
        saved.name = ini->leafText(langNameLeaf, Qt::CaseInsensitive);
    }
    return saved;
}

bool saveLanguage(const QString &path, const QString &code, const QString &name, QString *reason)
{
    auto root = readOurTree(path);
    // With a tree from readOurTree, ini is always found, since that function already checked it.
    // The null case covers a missing, invalid or foreign file, which is replaced by a new root.
    xml_node_class *ini = root ? root->findChild(iniElement) : nullptr;
    if (!ini) {
        root = newRoot();
        ini = &root->addChild(iniElement);
        ini->setAttribute(deviceAttribute, deviceName);
    }
    // The desc leaf is rewritten on every save, whatever the old file held there.
    ini->setLeaf(descLeaf, QStringLiteral("Kd620 parameters file"));
    ini->setLeaf(langLeaf, code);
    ini->setLeaf(langNameLeaf, name);

    // Written whole or not at all: a failed write leaves the old file.
    QByteArray contents;
    QTextStream stream(&contents, QIODevice::WriteOnly);
    stream.setEncoding(QStringConverter::System);
    // Only a copy of the ini element is written, so other top-level elements of the old file are
    // dropped.
    xml_node_class::write(stream, xml_node_class(*ini));
    stream.flush();
    const whole_file::result written = whole_file::write(path, contents);
    // reason is filled on success as well, with whatever whole_file reports.
    if (reason)
        *reason = written.reason;
    return written.ok();
}

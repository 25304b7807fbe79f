/*
 * Writes the tree under the given root as text in the system encoding into memory, then saves it
 * whole to the report file.
 */
#include "model/xml/xml_report.h"

#include "model/whole_file.h"
#include "model/xml/xml_element_class.h"

#include <QStringConverter>
#include <QTextStream>

bool writeXmlReport(const xml_element_class &root)
{
    QByteArray contents;
    QTextStream stream(&contents, QIODevice::WriteOnly);
    stream.setEncoding(QStringConverter::System);
    xml_node_class::write(stream, xml_node_class(root, -1));
    // Hands the stream's buffered text to the byte array; without it, the file could be written
    // short.
    stream.flush();
    return whole_file::write(QString::fromLatin1(XmlReportFileName), contents).ok();
}

/*
 * Describes where two configuration snapshots part. Image and description differences come from
 * imageDifference and descriptionDifference, joined by semicolons. Only when both agree does it
 * search the dumps for the first differing line, naming the item line above it, or else report the
 * line counts.
 */
#include "tests/support/configuration_difference.h"

#include "tests/support/configuration_fixture.h"
#include "tests/support/description_fields.h"
#include "tests/support/editor_walk.h"
#include "tests/support/image_fields.h"

#include <QStringList>

QString configurationDifference(const configuration_snapshot &before, const configuration_snapshot &now)
{
    QStringList parts;
    if (before.image != now.image)
        parts << imageDifference(before.image, now.image);
    if (!(before.descriptions == now.descriptions))
        parts << descriptionDifference(before.descriptions, now.descriptions);
    if (!parts.isEmpty())
        return parts.join(QStringLiteral("; "));
    // The stores: a line per item, an indented one per part of the item above it.
    for (qsizetype i = 0; i < qMin(before.dump.size(), now.dump.size()); ++i) {
        if (before.dump[i] == now.dump[i])
            continue;
        QString text = QStringLiteral("\"%1\" became \"%2\"").arg(readableText(before.dump[i]), readableText(now.dump[i]));
        for (qsizetype item = i; before.dump[i].startsWith(QLatin1Char(' ')) && item-- > 0;) {
            if (!before.dump[item].startsWith(QLatin1Char(' ')))
                return text + QStringLiteral(" in \"%1\"").arg(readableText(before.dump[item]));
        }
        return text;
    }
    // Reached when the shorter dump matches the start of the longer one line for line.
    return QStringLiteral("%1 items became %2").arg(before.dump.size()).arg(now.dump.size());
}

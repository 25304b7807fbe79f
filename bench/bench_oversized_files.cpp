// Opens files far larger than any our writers write, each holding more entries of a kind
// than the table they fill: a remote-control file with 655,000 entries for one key, a
// configuration whose description part holds 2,000,000 lines for scene 1, and a DMX sheet of
// 1,000,000 columns. Each is read as the program reads it: the first two must be refused, the
// sheet's columns past the scenes passed over, nothing kept of them; the figure is the time
// to that answer and how far the peak resident size rose while reading. A full configuration
// of ours, every description set, is opened alongside as the yardstick of a file that must
// be taken. A file that is not refused or passed over as said, or ours not opened, ends
// with exit code 1.

#include "model/controller_configuration_class.h"
#include "model/rcu_settings_file.h"
#include "scenes/dmx_sheet_kind.h"
#include "scenes/dmx_sheet_reader.h"
#include "scenes/dmx_sheet_record_class.h"
#include "tests/support/config_file_builder.h"
#include "tests/support/configuration_fixture.h"
#include "tests/support/scripted_interaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <algorithm>
#include <functional>

namespace {

int failedChecks = 0;

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Writes head, line count times, then tail, a megabyte at a time: making the file never
// raises the peak the readings are measured against.
bool writeRepeated(const QString &name, const QByteArray &head, const QByteArray &line, int count,
                   const QByteArray &tail)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    const int perPiece = std::max(1, int(1024 * 1024 / line.size()));
    const QByteArray piece = line.repeated(perPiece);
    for (int written = 0; written < count; written += perPiece) {
        const QByteArray bytes = count - written >= perPiece ? piece : line.repeated(count - written);
        if (file.write(bytes) != bytes.size())
            return false;
    }
    return file.write(tail) == tail.size();
}

// Runs a reading, prints its time and how far it raised the peak resident size, and counts
// a failed check.
void measure(const char *what, qint64 fileBytes, const std::function<bool()> &read)
{
    const long before = peakKiB();
    QElapsedTimer timer;
    timer.start();
    const bool ok = read();
    const qint64 ms = timer.elapsed();
    std::printf("%-52s %6.1f MB  %7lld ms  peak +%ld KiB%s\n", what, double(fileBytes) / 1e6, static_cast<long long>(ms),
                peakKiB() - before, ok ? "" : "  CHECK FAILED");
    if (!ok)
        ++failedChecks;
}

bool writeRcuFile(const QString &name)
{
    return writeRepeated(name, "<contents>Settings for KD620 RCU control</contents>\n<sysaddress>6</sysaddress>\n<buttons>\n",
                         " <button nr=\"1\">\n  <code>3</code>\n </button>\n", 655000, "</buttons>\n");
}

bool writeConfigurationFile(const QString &name)
{
    // The binary part of a file of ours with an empty description, the description after it.
    const QByteArray binary = currentFormatFile(emptyConfigurationImage(), QByteArray());
    return writeRepeated(name, binary + "\n<project>\n<descriptions>\n<scenes>\n", "<scene nr=\"1\">Intro</scene>\n",
                         2000000, "</scenes>\n</descriptions>\n</project>\n");
}

constexpr int SheetColumns = 1000000;

bool writeSheetFile(const QString &name)
{
    return writeRepeated(name, "QVR DMX sheet\nscene", ";7", SheetColumns, "\nC1;5\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    scripted_interaction ui;  // every box answered and recorded
    QTemporaryDir folder;
    const QString rcuName = folder.filePath(QStringLiteral("keys.rcu"));
    const QString configName = folder.filePath(QStringLiteral("lines.cfg625"));
    const QString sheetName = folder.filePath(QStringLiteral("wide.dmx"));
    const QString ourName = folder.filePath(QStringLiteral("full.cfg625"));
    if (!writeRcuFile(rcuName) || !writeConfigurationFile(configName) || !writeSheetFile(sheetName)) {
        std::fprintf(stderr, "could not write the files\n");
        return 1;
    }
    controller_configuration_class target;
    populateConfiguration(target, false);
    const configuration_snapshot before = configuration_snapshot::of(target);

    measure("remote-control file, one key 655,000 times", QFile(rcuName).size(), [&] {
        QFile file(rcuName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        rcu_settings_file::read(file, rcuName, target, nullptr);
        return configuration_snapshot::of(target) == before;
    });
    measure("configuration, scene 1's line 2,000,000 times", QFile(configName).size(), [&] {
        return target.read_confDataFromFile(configName) == -1 && configuration_snapshot::of(target) == before;
    });
    measure("DMX sheet of 1,000,000 columns", QFile(sheetName).size(), [&] {
        QFile file(sheetName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QList<dmx_sheet_record_class *> records;
        const auto drop = qScopeGuard([&records] { qDeleteAll(records); });
        const dmx_sheet_kind &scenes = dmx_sheet_kind::scenes();
        dmx_sheet_reader reader(file, scenes);
        return reader.read(records) == dmx_sheet_reader::Read && records.size() == scenes.count()
            && reader.report().valuesWithoutNumber == SheetColumns - scenes.count();
    });
    controller_configuration_class ours;
    populateConfiguration(ours, true);
    ours.write_confDataToFile(ourName, false);
    const configuration_snapshot saved = configuration_snapshot::of(ours);

    measure("our full configuration, every description", QFile(ourName).size(), [&] {
        return target.read_confDataFromFile(ourName) == 0 && configuration_snapshot::of(target) == saved;
    });
    return failedChecks == 0 ? 0 : 1;
}

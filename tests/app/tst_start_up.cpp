/*
 * Tests what start-up does before any window appears. buildLanguageList turns the
 * Varidex625_<code>.qm files of a folder into entries after a fixed English one and picks the
 * entry to request. readSavedLanguage and saveLanguage read and rewrite the language leaves of the
 * parameters file, and a failed save must leave the old file as it was. parseStartOptions splits
 * the command line, and applyStartOptions copies the result into a controller configuration. The
 * language tests and startUp share the globals ::languageList, currentLanguage and
 * requestedLanguage, so qtTranslationsSwapped resets them at its end and the last test calls
 * shutDown after startUp.
 */
#include "app/language_list.h"
#include "app/parameters_file.h"
#include "app/start_options.h"
#include "app/varidex_main.h"
#include "link/kd620_controller_class.h"
#include "model/controller_configuration_class.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/in_place_write.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/unprivileged_user.h"
#include "tests/support/windows_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

namespace {

// Opens for writing only to create an empty file, or truncate an existing one; the translation
// files made this way are zero bytes, so their translators never load.
void touch(const QString &path)
{
    // A failed QVERIFY inside this void helper only returns from the helper; the calling test
    // records the failure and keeps running.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// Used for parameters files whose exact bytes matter, including ones that are not valid XML or not
// text at all.
void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    // write returns the count of bytes written, so a short write fails here rather than leaving a
    // truncated file for the test to read.
    QCOMPARE(file.write(contents), contents.size());
}

// Turns a file that cannot be opened into the value "<missing>", the same marker
// languageSaved_data uses for "no file", so an absent file compares like contents.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What a language change writes when it cannot keep the old file.
const QByteArray freshGermanFile = "<ini device=\"Kd625\">\n"
                                   " <desc>Kd620 parameters file</desc>\n"
                                   " <lang>de</lang>\n"
                                   " <lang_name>Deutsch</lang_name>\n"
                                   "</ini>\n";

// "code:name" of each entry after English, sorted: the directory lists files unsorted.
QStringList translationEntries(const language_selection &selection)
{
    QStringList result;
    // Starts at 1 because entry 0 is the built-in English, which languageList checks on its own.
    for (qsizetype i = 1; i < selection.entries.size(); ++i)
        result << selection.entries[i].code + QLatin1Char(':') + selection.entries[i].name;
    std::sort(result.begin(), result.end());
    return result;
}

// The translation files the build makes beside the program.
QString builtTranslation(const QString &code)
{
    // The test binary lies in a sibling of the build's app folder; for example /build/tests gives
    // /build/app/Varidex625_de.qm once cleanPath has removed the "..".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../app/Varidex625_")) + code
        + QStringLiteral(".qm");
}

} // namespace

// Has no init or cleanup: each test makes its own temporary folder and QObject owner, so no state
// carries between tests except the globals reset by hand.
class tst_start_up : public QObject
{
    Q_OBJECT

private slots:
    void languageList_data();
    void languageList();
    void languageTranslatorsOwned();
    void qtTranslationsSwapped();

    void savedLanguageRead_data();
    void savedLanguageRead();
    void languageSaved_data();
    void languageSaved();
    void languageSaveFails();
    void languageSaveOnAFullDisk_data();
    void languageSaveOnAFullDisk();
    void languageSavedInAFolderThatTakesNoNewFile();
    void languageRoundTrip();
    void languageOfAFileMadeOnWindows_data();
    void languageOfAFileMadeOnWindows();

    void options_data();
    void options();
    void optionsApplied();

    void fileGivenSpeaksTheSavedLanguage_data();
    void fileGivenSpeaksTheSavedLanguage();
};

// Each row names the files put in the folder, the saved code and name, the sorted "code:name"
// entries expected after English, and the code of the entry that ends up requested.
void tst_start_up::languageList_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("savedCode");
    QTest::addColumn<QString>("savedName");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("chosenCode");

    const QString none;
    // With no translation file only English is listed, so a saved code such as "de" has nothing to
    // match and the request falls back to "en".
    QTest::newRow("no files") << QStringList() << none << none << QStringList() << "en";
    QTest::newRow("no files, saved de") << QStringList() << "de" << "Deutsch" << QStringList() << "en";
    QTest::newRow("pl only, nothing saved") << QStringList{"Varidex625_pl.qm"} << none << none
                                            << QStringList{"pl:Polski"} << "pl";
    QTest::newRow("de only, nothing saved: last found")
        << QStringList{"Varidex625_de.qm"} << none << none << QStringList{"de:Deutsch"} << "de";
    QTest::newRow("saved code matches")
        << QStringList{"Varidex625_pl.qm", "Varidex625_de.qm", "Varidex625_ru.qm"} << "de" << none
        << QStringList{"de:Deutsch", "pl:Polski", QString::fromUtf8("ru:Русский")} << "de";
    QTest::newRow("saved en") << QStringList{"Varidex625_pl.qm", "Varidex625_fr.qm"} << "en" << "English"
                              << QStringList{QString::fromUtf8("fr:Français"), "pl:Polski"} << "en";
    // "cs" has no built-in name, so the entry borrows the saved name, which belongs to the same
    // saved code.
    QTest::newRow("unknown code named by the saved name")
        << QStringList{"Varidex625_cs.qm"} << "cs" << QString::fromUtf8("Čeština")
        << QStringList{QString::fromUtf8("cs:Čeština")} << "cs";
    // Here the saved name belongs to "pl", not to "cs", so it is not borrowed and the entry reads
    // "cs:unknown"; no entry matches "pl", so the only file, "cs", is requested.
    QTest::newRow("unknown code not saved")
        << QStringList{"Varidex625_cs.qm"} << "pl" << "Polski" << QStringList{"cs:unknown"} << "cs";
    // The pattern ignores case, the built-in names do not.
    QTest::newRow("upper-case file name")
        << QStringList{"VARIDEX625_PL.QM"} << none << none << QStringList{"PL:unknown"} << "PL";
    // Only files named Varidex625_<code>.qm count: the first name has no code, the second has the
    // wrong prefix, the third the wrong extension and the fourth an extra suffix.
    QTest::newRow("other names ignored")
        << QStringList{"Varidex625.qm", "Other_pl.qm", "Varidex625_pl.ts", "Varidex625_it.qm.bak"} << none
        << none << QStringList() << "en";
}

void tst_start_up::languageList()
{
    QFETCH(QStringList, files);
    QFETCH(QString, savedCode);
    QFETCH(QString, savedName);
    QFETCH(QStringList, entries);
    QFETCH(QString, chosenCode);

    // QTemporaryDir removes the folder and its files when the test ends, so every row starts
    // empty.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &file : files)
        touch(dir.filePath(file));
    // A directory with a matching name is not a translation file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Varidex625_es.qm")));

    QObject owner;
    // The owner is a local QObject, so the translators made for the entries are deleted with it at
    // the end of the test.
    const language_selection selection = buildLanguageList(QDir(dir.path()), savedCode, savedName, &owner);

    QVERIFY(!selection.entries.isEmpty());
    QCOMPARE(selection.entries[0].name, QStringLiteral("English"));
    QCOMPARE(selection.entries[0].code, QStringLiteral("en"));
    QVERIFY(!selection.entries[0].translator);
    QCOMPARE(translationEntries(selection), entries);
    // requested is an index into entries; the range check comes first so the next line never
    // indexes outside the list.
    QVERIFY(selection.requested >= 0 && selection.requested < selection.entries.size());
    QCOMPARE(selection.entries[selection.requested].code, chosenCode);
}

// Every translation file gets a translator owned by the given object, also one that does
// not load; English has none.
void tst_start_up::languageTranslatorsOwned()
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("Varidex625_de.qm")));
    touch(dir.filePath(QStringLiteral("Varidex625_it.qm")));

    QObject owner;
    const language_selection selection = buildLanguageList(QDir(dir.path()), QString(), QString(), &owner);
    // English plus the two files, de and it.
    QCOMPARE(selection.entries.size(), 3);
    int qtTranslations = 0;  // Qt's own, where the Qt installation has them
    for (const language_entry_class &entry : selection.entries) {
        if (entry.qtTranslator) {
            QCOMPARE(entry.qtTranslator->parent(), &owner);
            ++qtTranslations;
        }
    }
    // findChildren searches recursively by default; for example, if the Qt installation has a
    // German translation but no Italian one, the owner holds 3 translators.
    QCOMPARE(owner.findChildren<QTranslator *>().size(), 2 + qtTranslations);
    for (qsizetype i = 1; i < selection.entries.size(); ++i) {
        QVERIFY(selection.entries[i].translator);
        QCOMPARE(selection.entries[i].translator->parent(), &owner);
        // The files are empty, so loading fails, yet the translator is kept and stays empty.
        QVERIFY(selection.entries[i].translator->isEmpty());
        // The list as built here gives no entry an action.
        QVERIFY(!selection.entries[i].action);
    }
    // Nothing saved means "pl", which matches nothing here: the last file listed wins.
    QCOMPARE(selection.requested, 2);
}

// Beside the program's translation each language gets Qt's own (the standard buttons, the
// file dialog) where the Qt installation has one; a language change swaps both, and a
// language Qt does not speak, like English, leaves Qt's texts English.
void tst_start_up::qtTranslationsSwapped()
{
    // The expected Cancel texts come from Qt's own qtbase files, so the test is skipped unless
    // both German and Polish ones are installed.
    const QDir qtFolder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const char *code : {"de", "pl"}) {
        if (!qtFolder.exists(QStringLiteral("qtbase_%1.qm").arg(QLatin1String(code))))
            QSKIP("Qt's own translations are not installed");
    }
    QTemporaryDir dir;
    // "xx" is a code with a program translation file but no Qt translation, standing in for any
    // language Qt does not speak.
    for (const char *code : {"de", "pl", "xx"})
        touch(dir.filePath(QStringLiteral("Varidex625_%1.qm").arg(QLatin1String(code))));
    QObject owner;
    ::languageList = buildLanguageList(QDir(dir.path()), QStringLiteral("de"), QString(), &owner).entries;
    // Resets the global index so the first installLanguage starts from no installed language; the
    // end of the test resets it again for later tests.
    currentLanguage = -1;
    // Linear search of the global list by code, returning -1 when the code is absent.
    auto indexOf = [](const char *code) {
        for (int i = 0; i < ::languageList.size(); ++i) {
            if (::languageList[i].code == QLatin1String(code))
                return i;
        }
        return -1;
    };
    QVERIFY(!::languageList[0].qtTranslator);
    QVERIFY(!::languageList[indexOf("xx")].qtTranslator);
    QVERIFY(::languageList[indexOf("de")].qtTranslator);
    QVERIFY(::languageList[indexOf("pl")].qtTranslator);

    // Looks up Qt's own button text in its own context; with no translator supplying it, the
    // source text "Cancel" comes back.
    auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    installLanguage(indexOf("de"));
    QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
    installLanguage(indexOf("pl"));
    QCOMPARE(cancel(), QStringLiteral("Anuluj"));
    // Cancel turning English again shows the Polish Qt translator was removed, not just left
    // beneath a new one.
    installLanguage(indexOf("xx"));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    // Going German first and then to English (index 0) checks that the step to English also
    // removes Qt's German translator.
    installLanguage(indexOf("de"));
    installLanguage(0);
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    ::languageList.clear();
    currentLanguage = -1;
}

void tst_start_up::savedLanguageRead_data()
{
    // Each row gives file contents and the code and name expected back; any file that is not
    // accepted reads as an empty code and an empty name.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("written by us") << freshGermanFile << "de" << "Deutsch";
    // Leaf names match in any case, while the element "ini" itself must be lower-case (see "no
    // ini") and device must be exactly "Kd625" (see "device in other case").
    QTest::newRow("leaves in any case")
        << QByteArray("<ini device=\"Kd625\">\n <LANG>fr</LANG>\n <Lang_Name>Fr</Lang_Name>\n</ini>\n") << "fr"
        << "Fr";
    // "ini" need not come first, and a missing lang_name leaf gives an empty name while the code
    // is still read.
    QTest::newRow("ini after another element")
        << QByteArray("<other>x</other>\n<ini device=\"Kd625\">\n <lang>it</lang>\n</ini>\n") << "it" << "";
    QTest::newRow("no lang leaf") << QByteArray("<ini device=\"Kd625\">\n <lang_name>X</lang_name>\n</ini>\n") << ""
                                  << "X";
    QTest::newRow("device in other case")
        << QByteArray("<ini device=\"kd625\">\n <lang>de</lang>\n</ini>\n") << "" << "";
    QTest::newRow("no device") << QByteArray("<ini>\n <lang>de</lang>\n</ini>\n") << "" << "";
    QTest::newRow("no ini") << QByteArray("<INI device=\"Kd625\">\n <lang>de</lang>\n</INI>\n") << "" << "";
    QTest::newRow("invalid: unclosed")
        << QByteArray("<ini device=\"Kd625\">\n <lang>de</lang>\n</inx>\n") << "" << "";
    // A stray text line before the element makes the file invalid, and then nothing is read from
    // it.
    QTest::newRow("invalid: stray line")
        << QByteArray("nonsense\n<ini device=\"Kd625\">\n <lang>de</lang>\n</ini>\n") << "" << "";
    QTest::newRow("empty file") << QByteArray() << "" << "";
    // Explicit length of 6, as the bytes hold a NUL that would otherwise end the literal.
    QTest::newRow("binary") << QByteArray("\x00\xff<\x01>\x02", 6) << "" << "";
}

void tst_start_up::savedLanguageRead()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, code);
    QFETCH(QString, name);

    QTemporaryDir dir;
    // parametersFileName is a Latin-1 C string, hence the conversion.
    const QString path = dir.filePath(QString::fromLatin1(parametersFileName));
    writeFile(path, contents);
    const saved_language saved = readSavedLanguage(path);
    QCOMPARE(saved.code, code);
    QCOMPARE(saved.name, name);
}

void tst_start_up::languageSaved_data()
{
    QTest::addColumn<QByteArray>("before");  // "<missing>": no file
    QTest::addColumn<QByteArray>("after");

    // With no file at all, the whole fresh file is written.
    QTest::newRow("no file") << QByteArray("<missing>") << freshGermanFile;
    // The file is not well-formed ("</inx>"), so it is replaced whole and its <keep> leaf is lost.
    QTest::newRow("invalid file replaced")
        << QByteArray("<ini device=\"Kd625\">\n <lang>pl</lang>\n <keep>1</keep>\n</inx>\n") << freshGermanFile;
    // The device attribute differs in case only, yet it counts as another device and the file is
    // replaced.
    QTest::newRow("other device replaced")
        << QByteArray("<ini device=\"KD625\">\n <lang>pl</lang>\n</ini>\n") << freshGermanFile;
    QTest::newRow("no ini replaced") << QByteArray("<settings>\n <lang>pl</lang>\n</settings>\n") << freshGermanFile;
    // A valid file keeps its "ini" with everything in it; leaves are matched exactly, new
    // ones follow the old ones; other top-level elements are dropped.
    QTest::newRow("valid file kept")
        << QByteArray("<top>t</top>\n"
                      "<empty/>\n"
                      "<ini device=\"Kd625\" extra=\"1\">\n"
                      " <lang>pl</lang>\n"
                      " <LANG_NAME>Polski</LANG_NAME>\n"
                      " <sub>\n"
                      "  <x>1</x>\n"
                      " </sub>\n"
                      "</ini>\n")
        << QByteArray("<ini device=\"Kd625\" extra=\"1\">\n"
                      " <lang>de</lang>\n"
                      " <LANG_NAME>Polski</LANG_NAME>\n"
                      " <desc>Kd620 parameters file</desc>\n"
                      " <lang_name>Deutsch</lang_name>\n"
                      " <sub>\n"
                      "  <x>1</x>\n"
                      " </sub>\n"
                      "</ini>\n");
}

void tst_start_up::languageSaved()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(parametersFileName));
    // The marker row starts with no file at all.
    if (before != "<missing>")
        writeFile(path, before);
    // saveLanguage reports success as a bool.
    QVERIFY(saveLanguage(path, QStringLiteral("de"), QStringLiteral("Deutsch")));
    QCOMPARE(readFile(path), after);
}

// A file that cannot be written is reported, and an old file stays whole.
void tst_start_up::languageSaveFails()
{
    QTemporaryDir dir;
    // The parent folder does not exist, so the file cannot be created.
    QVERIFY(!saveLanguage(dir.filePath(QStringLiteral("no such folder/Kd625.kdi")), "de", "Deutsch"));

    const QString path = dir.filePath(QString::fromLatin1(parametersFileName));
    // A folder standing where the file should be makes the save fail, and the next check shows the
    // folder is left in place.
    QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(parametersFileName)));
    QVERIFY(!saveLanguage(path, "de", "Deutsch"));
    QVERIFY(QFileInfo(path).isDir());
}

void tst_start_up::languageSaveOnAFullDisk_data()
{
    QTest::addColumn<qint64>("limit");  // negative: counted back from the new file's size
    QTest::newRow("full before") << qint64(0);
    QTest::newRow("part-way") << qint64(20);
    // Minus one means one byte short of the size the new file needs, worked out in the test from a
    // scratch save.
    QTest::newRow("last byte") << qint64(-1);
}

// A disk that fills up before, during or at the end of the save: the failure says why and
// the old file stays byte for byte.
void tst_start_up::languageSaveOnAFullDisk()
{
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(parametersFileName));
    QVERIFY(saveLanguage(path, QStringLiteral("de"), QStringLiteral("Deutsch")));
    const QByteArray old = readFile(path);
    // Saves the same language and name to a scratch file beside the real one to learn the new
    // file's size, then adds the negative limit; the scratch file is removed so the folder check
    // at the end sees only the parameters file.
    if (limit < 0) {
        const QString sized = dir.filePath(QStringLiteral("size.kdi"));
        QVERIFY(saveLanguage(sized, QStringLiteral("pl"), QStringLiteral("Polski")));
        limit += readFile(sized).size();
        QVERIFY(QFile::remove(sized));
    }
    QString reason;
    {
        // The limit object lives only inside the braces, so the reads that follow run after it is
        // destroyed.
        const file_size_limit cap(limit);
        QVERIFY(!saveLanguage(path, QStringLiteral("pl"), QStringLiteral("Polski"), &reason));
    }
    // The optional last argument receives a reason when the save fails.
    QVERIFY(!reason.isEmpty());
    QCOMPARE(readFile(path), old);
    // No temporary or partial file may be left beside the old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(parametersFileName)});
}

// The program's folder may be closed to the user while the parameters file in it is open
// to every user: the choice is written into the file itself and kept for the next start.
void tst_start_up::languageSavedInAFolderThatTakesNoNewFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(parametersFileName));
    // The file is made while the folder still takes new files, then opened to every user before
    // the folder is closed.
    QVERIFY(saveLanguage(path, QStringLiteral("de"), QStringLiteral("Deutsch")));
    QVERIFY(openToEveryUser(path));
    QVERIFY(unprivileged_user::readOnlyFolder(dir.path()));
    // The guard reopens the folder on every way out, including a skip or a failure, so the
    // temporary folder can be deleted.
    const auto restoreFolder = qScopeGuard([&] { unprivileged_user::writableFolder(dir.path()); });
    bool written = false;
    QString reason;
    // Returns text when the save cannot be run as such a user here; the test is then skipped
    // rather than failed.
    const QString cannotRun = writeAsUserTheFolderStops(dir.path(), 0, [&] {
        written = saveLanguage(path, QStringLiteral("pl"), QStringLiteral("Polski"), &reason);
    });
    if (!cannotRun.isEmpty())
        QSKIP(qPrintable(cannotRun));
    // On failure, the reason saveLanguage gave is printed.
    QVERIFY2(written, qPrintable(reason));
    const saved_language saved = readSavedLanguage(path);
    QCOMPARE(saved.code, QStringLiteral("pl"));
    QCOMPARE(saved.name, QStringLiteral("Polski"));
}

void tst_start_up::languageOfAFileMadeOnWindows_data()
{
    QTest::addColumn<QByteArray>("name");  // the language's name as the file holds it
    // The same name in two byte forms: both must read back as the same text.
    QTest::newRow("made on Windows") << windows_text::polishWindows();
    QTest::newRow("made here") << windows_text::polish().toUtf8();
}

// The parameters file made on Windows reads with the letters of the language's name.
void tst_start_up::languageOfAFileMadeOnWindows()
{
    QFETCH(QByteArray, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(parametersFileName));
    // The name's bytes go into the file as they are, with no conversion.
    writeFile(path, "<ini device=\"Kd625\">\n <desc>Kd620 parameters file</desc>\n <lang>pl</lang>\n <lang_name>" + name
                        + "</lang_name>\n</ini>\n");
    const saved_language saved = readSavedLanguage(path);
    QCOMPARE(saved.code, QStringLiteral("pl"));
    QCOMPARE(saved.name, windows_text::polish());
}

void tst_start_up::languageRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(parametersFileName));
    // The second save goes over a valid file, so it keeps the file and changes its leaves;
    // non-ASCII names must survive the write and the read.
    QVERIFY(saveLanguage(path, QStringLiteral("fr"), QString::fromUtf8("Français")));
    QVERIFY(saveLanguage(path, QStringLiteral("ru"), QString::fromUtf8("Русский")));
    const saved_language saved = readSavedLanguage(path);
    QCOMPARE(saved.code, QStringLiteral("ru"));
    QCOMPARE(saved.name, QString::fromUtf8("Русский"));
}

void tst_start_up::options_data()
{
    // The expected -C files in order, the last -L and -P values, and the arguments reported as
    // bad.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("configFiles");
    QTest::addColumn<QString>("optionL");
    QTest::addColumn<QString>("optionP");
    QTest::addColumn<QStringList>("bad");

    const QStringList none;
    QTest::newRow("nothing") << QStringList() << none << "" << "" << none;
    QTest::newRow("-C file") << QStringList{"-C", "show.cfg625"} << QStringList{"show.cfg625"} << "" << ""
                             << none;
    // Option letters are matched in any case.
    QTest::newRow("-c lower case") << QStringList{"-c", "a.cfg"} << QStringList{"a.cfg"} << "" << "" << none;
    QTest::newRow("-L text") << QStringList{"-L", "text"} << none << "text" << "" << none;
    QTest::newRow("-p text") << QStringList{"-p", "pass word"} << none << "" << "pass word" << none;
    QTest::newRow("-x") << QStringList{"-x"} << none << "" << "" << QStringList{"-x"};
    QTest::newRow("lone hyphen") << QStringList{"-"} << none << "" << "" << QStringList{"-"};
    QTest::newRow("--help") << QStringList{"--help"} << none << "" << "" << QStringList{"--help"};
    // An option that needs a value but ends the command line is reported as bad, and earlier
    // options still count.
    QTest::newRow("trailing -C") << QStringList{"-L", "x", "-C"} << none << "x" << "" << QStringList{"-C"};
    QTest::newRow("trailing -L") << QStringList{"-L"} << none << "" << "" << QStringList{"-L"};
    // Only the letter after the hyphen decides the option.
    QTest::newRow("-Cfoo counts as -C") << QStringList{"-Cfoo", "b.cfg"} << QStringList{"b.cfg"} << "" << ""
                                        << none;
    // The argument after -C is taken as its value even when it starts with a hyphen.
    QTest::newRow("value not read as an option")
        << QStringList{"-C", "-L"} << QStringList{"-L"} << "" << "" << none;
    QTest::newRow("-L text then -C file")
        << QStringList{"-L", "text", "-C", "show.cfg"} << QStringList{"show.cfg"} << "text" << "" << none;
    // Arguments that are not options are skipped, each -C adds a file, and an unknown option is
    // reported without stopping the parse.
    QTest::newRow("plain arguments skipped")
        << QStringList{"show.cfg", "-y", "more", "-P", "p", "-C", "a", "-C", "b"} << QStringList{"a", "b"} << ""
        << "p" << QStringList{"-y"};
    // A repeated -L replaces the earlier value, so the last one counts.
    QTest::newRow("last -L counts") << QStringList{"-L", "one", "-l", "two"} << none << "two" << "" << none;
}

void tst_start_up::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, configFiles);
    QFETCH(QString, optionL);
    QFETCH(QString, optionP);
    QFETCH(QStringList, bad);

    // The program name goes first, as in a real command line, because the rows hold only what
    // follows it.
    arguments.prepend(QStringLiteral("varidex625"));
    const start_options options = parseStartOptions(arguments);
    QCOMPARE(options.configFiles, configFiles);
    QCOMPARE(options.optionL, optionL);
    QCOMPARE(options.optionP, optionP);
    QCOMPARE(options.badParameters, bad);
}

void tst_start_up::optionsApplied()
{
    const start_options options =
        parseStartOptions({"varidex625", "-x", "-L", "text", "-", "-P", "pw", "-C", "show.cfg"});
    controller_configuration_class controller;

    // ignoreMessage also makes the test fail if these debug lines are not printed, so the order
    // and wording of the reports are checked.
    QTest::ignoreMessage(QtDebugMsg, "Bad parameter : -x");
    QTest::ignoreMessage(QtDebugMsg, "Bad parameter : -");
    applyStartOptions(options, controller);
    QCOMPARE(controller.optionL, QStringLiteral("text"));
    QCOMPARE(controller.optionP, QStringLiteral("pw"));
}

void tst_start_up::fileGivenSpeaksTheSavedLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("outcome");

    // The texts must match exactly, including their line breaks and leading spaces.
    QTest::newRow("German") << "de" << "Deutsch" << "Lesen der Daten aus der Datei\n           erfolgreich!";
    QTest::newRow("Polish") << "pl" << "Polski" << QString::fromUtf8("Odczyt danych z pliku\n zakończony pomyślnie!");
    QTest::newRow("English") << "en" << "English" << "Data read from file\n    successful!";
}

// The file given with -C is read at start-up, before any window: its outcome box already
// speaks the language the user saved.
void tst_start_up::fileGivenSpeaksTheSavedLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, outcome);

    QTemporaryDir dir;
    const QString previousDir = QDir::currentPath();
    // The translation copies and the parameters file below are written by relative name into the
    // temporary folder, which is the current directory while startUp runs.
    QVERIFY(QDir::setCurrent(dir.path()));
    for (const char *translation : {"de", "pl"}) {
        const QString built = builtTranslation(QLatin1String(translation));
        // Copies into the current directory under the file's own name; a missing build output
        // fails here with its path.
        QVERIFY2(QFile::copy(built, QFileInfo(built).fileName()), qPrintable(built));
    }
    QVERIFY(saveLanguage(QString::fromLatin1(parametersFileName), code, name));
    const QString file = dir.filePath(QStringLiteral("show.cfg625"));
    // The recorder is created before the configuration file is written, and clear at 975 drops
    // whatever that write left, so only start-up's messages remain.
    scripted_interaction ui;
    {
        kd620_controller_class saved;
        saved.write_confDataToFile(file, false);
    }
    ui.clear();

    QObject translators;
    // The translators startUp makes are parented to this local object.
    startUp({QStringLiteral("varidex625"), QStringLiteral("-C"), file}, &translators);
    const QStringList texts = ui.messageTexts();
    // value gives a default entry if the index is out of range; read before shutDown.
    const QString language = ::languageList.value(requestedLanguage).code;  // the saved one
    shutDown();
    QDir::setCurrent(previousDir);

    // Compared only after the previous directory is restored.
    QCOMPARE(language, code);
    QCOMPARE(texts, QStringList{outcome});
}

// Runs the tests under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(tst_start_up)
#include "tst_start_up.moc"

#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// Descriptions of ours that our writers must give back as written, for the round trips
// through their files (configuration files of both formats, DMX sheets, .rcu files).

// Descriptions of consecutive items (scene 1, 2, ...; key 1, 2, ...), named for a row.
struct own_descriptions {
    QString name;
    QStringList texts;
};

// The texts of ours whose bytes Windows-1250 reads as words of its languages too
// (windows_text::utf8TextsReadAsWindowsWordsToo), each a file's only description; such a
// text's words spread over two descriptions ("LEDky", then "úvod"; "Front LEDs" beside
// "úsek"; "RGBw" beside "új program"); and all of them in one file.
QList<own_descriptions> ownTextsReadAsWindowsWordsToo();

// Descriptions as the program's users type them, in many languages and scripts, drawn at
// random from a seed: ASCII words, of every case pattern too ("LEDs", "iPhone", "kHz"), words
// of the code page's languages and of other scripts as a file made here holds them (UTF-8),
// and the texts of ours that Windows-1250 reads as its languages' words too ("LEDky úvod",
// "Aъ", "Led隝", "PÅ"), whole or one word of them, joined by blanks, digits and punctuation.
// Half the words are ASCII and one in four is of those texts, so a configuration of a few
// descriptions holds them alone, among other words, or beside ASCII words of odd case in
// another description. The same seed draws the same descriptions.
class description_draw
{
public:
    explicit description_draw(quint32 seed);

    // A description of one to three words, with no blank at either end.
    QString next();
    // A number from 0 to limit - 1, from the same seed.
    int below(int limit) { return int(random.bounded(limit)); }

private:
    QString word();

    QRandomGenerator random;
    QStringList asciiWords;        // of usual and odd case
    QStringList wordsOfUsers;      // the languages' words, other scripts
    QStringList readAsWindowsToo;  // our texts the code page reads as its words too
};

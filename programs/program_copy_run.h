#pragma once

#include "programs/copied_program.h"
#include "programs/program_copy_snapshot.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class controller_configuration_class;
class scene_pool_map;

// One copy of a range of programs onto the programs from a destination on, in the target
// configuration, from the same configuration or from another one. The programs are
// copied one by one in ascending order with their steps, recurrences and fade-down after
// a break, asking about missing sources and destinations that hold steps; then the scenes
// the copies use (into the pool of unused scenes), the descriptions and the chained events.
//
// Every source program, and every scene it steps on, is copied as it was when the copy
// began: within one configuration the destination range may overlap the sources, and the
// pool the scenes in use, and still each copy plays what its source played.
//
// The destination programs are kept before the first one is touched: a cancelled copy, or
// one whose steps no longer fit the image, puts them back exactly and copies nothing else.
class program_copy_run
{
    Q_DECLARE_TR_FUNCTIONS(program_copy_run)

public:
    // Source program s, or none when the source has no such program.
    using program_reader = std::function<std::optional<copied_program>(int s)>;

    // source and target may be the same configuration. Boxes belong to boxParent.
    program_copy_run(const controller_configuration_class &source, controller_configuration_class &target,
                     program_reader readProgram, QObject *boxParent);

    int firstPoolScene = 0;   // 0-based
    bool keepScenes = false;  // copies use the source's scene numbers; no scene is copied
    bool reverse = false;     // steps are laid down last first
    bool sceneTimes = true;   // pool scenes get their sources' times too, not only levels

    // Whether `count` programs from dest on (0-based) are all programs the target lists: a
    // number an extra entry holds takes no copy, any more than one past program 512 does.
    bool destinationsFit(int dest, int count) const;

    enum outcome {
        Completed,  // programs, scenes, descriptions and chained events copied
        Cancelled,  // by the user or for want of scene numbers: nothing changed
        Refused     // the steps do not fit the image (the store said so): nothing changed
    };
    // Copies programs from..to (0-based) onto dest and on, stopping after the last program
    // the target lists.
    outcome run(int from, int to, int dest);

private:
    enum program_result { Next, Cancel };

    // The last program (0-based) the target lists: the highest a copy writes.
    int lastDestination() const;

    // What one program of the source range held when the copy began.
    struct source_program {
        std::optional<copied_program> program;  // none: the source has no such program
        u16 breakFadeDown = 0;
        u16 chainedEvent = 0;
        QString description;
    };
    // The source programs from..to that have a destination from dest on.
    QList<source_program> readSources(int from, int to, int dest) const;

    // Copies `original`, source program s, onto program d.
    program_result copyProgram(const source_program &original, int s, int d, scene_pool_map &scenes);
    // The question about a missing source or a destination with steps: false to cancel;
    // turns warnings off when asked to.
    bool askOnProblem(const QString &text, const QString &goOn);
    void inform(const QString &title, const QString &text);
    void copyScenes(const scene_pool_map &scenes);
    void copyDescriptionsAndChains(const QList<source_program> &sources, int dest);
    bool commit();
    // Restores what a copy undone has changed so far.
    void rollOver();

    const controller_configuration_class &source;
    controller_configuration_class &target;
    program_reader readProgram;
    QPointer<QObject> boxParent;
    bool warnings = true;
    // The destination programs before the copy.
    std::optional<program_copy_snapshot> snapshot;
};

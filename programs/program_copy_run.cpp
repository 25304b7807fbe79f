#include "programs/program_copy_run.h"

#include "model/controller_configuration_class.h"
#include "model/extra_entry_class.h"
#include "model/image_access.h"
#include "model/image_layout.h"
#include "model/level_copy_batch.h"
#include "model/user_interaction.h"
#include "programs/scene_pool_map.h"

using namespace image_layout;

namespace {

// The answers of the questions about one program, by button index.
enum problem_answer { AnswerGoOn = 0, AnswerSupress = 1, AnswerCancel = 2 };

} // namespace

program_copy_run::program_copy_run(const controller_configuration_class &source,
                                   controller_configuration_class &target, program_reader readProgram,
                                   QObject *boxParent)
    : source(source)
    , target(target)
    , readProgram(std::move(readProgram))
    , boxParent(boxParent)
{
}

bool program_copy_run::destinationsFit(int dest, int count) const
{
    // A range whose last destination is the last program listed is accepted.
    return dest + count - 1 <= lastDestination();
}

int program_copy_run::lastDestination() const
{
    return int(ordinaryProgramCount(target.extraEntries)) - 1;
}

program_copy_run::outcome program_copy_run::run(int from, int to, int dest)
{
    // The image agrees with the store before anything is copied; a store that no longer
    // fits the image is not copied into.
    if (!commit())
        return Refused;
    snapshot.emplace(target, dest, qMin(lastDestination(), dest + (to - from)));
    // Read before any destination is written: one may be a later source.
    const QList<source_program> sources = readSources(from, to, dest);
    scene_pool_map scenes(firstPoolScene);
    warnings = true;
    for (int i = 0; i < sources.size(); ++i) {
        if (copyProgram(sources[i], from + i, dest + i, scenes) == Cancel) {
            rollOver();
            return Cancelled;
        }
    }
    // Checked before scenes, descriptions or chained events are touched, so a refusal
    // leaves only the programs to put back.
    if (!commit()) {
        rollOver();
        return Refused;
    }
    if (!keepScenes)
        copyScenes(scenes);
    copyDescriptionsAndChains(sources, dest);
    // Again for the chained events: a slot an extra entry holds keeps none.
    commit();
    return Completed;
}

QList<program_copy_run::source_program> program_copy_run::readSources(int from, int to, int dest) const
{
    QList<source_program> sources;
    const int last = lastDestination();
    for (int s = from, d = dest; d <= last && s <= to; ++s, ++d) {
        source_program program;
        program.program = readProgram(s);
        program.breakFadeDown = readU16(source.confData, programBreakFadeDown(u32(s)));
        program.chainedEvent = readU16(source.confData, programChainedEvent(u32(s)));
        program.description = source.programDescs[size_t(s)];
        sources.append(program);
    }
    return sources;
}

program_copy_run::program_result program_copy_run::copyProgram(const source_program &original, int s, int d,
                                                                scene_pool_map &scenes)
{
    const std::optional<copied_program> &src = original.program;
    if (!src) {
        if (warnings && !askOnProblem(tr("Source program %1 does not exist!").arg(s + 1), tr("Skip")))
            return Cancel;
        return Next;
    }

    program_list_class &store = target.programList;
    program_class *dst = store.find(d);
    if (!dst) {
        dst = new program_class(d);
        store.append(dst);
    } else if (dst->stepCount() > 0) {
        if (warnings && !askOnProblem(tr("Destination program %1 does exist!").arg(d + 1), tr("Overwrite")))
            return Cancel;
        dst->setStepCount(0);
    }

    for (const program_step_class &step : src->steps) {
        auto *copy = new program_step_class(step);
        copy->scene = u16(scenes.map(step.scene, keepScenes));
        if (reverse)
            dst->insertStep(0, copy);
        else
            dst->appendStep(copy);
    }
    // The last step played carries the program's fade-down, whichever step it is now.
    if (!src->steps.isEmpty())
        dst->steps.last()->fadeDown = src->fadeDown;

    if (scenes.overflowed()) {
        inform(tr("Unrealisable action!"), tr("Scene number limit exceeded!"));
        return Cancel;
    }
    dst->recurrences = src->recurrences;
    writeU16(target.confData, programBreakFadeDown(u32(d)), original.breakFadeDown);
    return Next;
}

bool program_copy_run::askOnProblem(const QString &text, const QString &goOn)
{
    message_request request;
    request.icon = message_icon::Question;
    request.title = tr("Some problems");
    request.text = text;
    request.customButtons = {{goOn, button_role::Accept}, {tr("Supress warnings"), button_role::Accept},
                             {tr("Cancel"), button_role::Reject}};
    request.defaultCustomButton = AnswerGoOn;
    request.noEscapeButton = true;
    request.parentWidget = boxParent;
    switch (userInteraction().showMessage(request)) {
    case AnswerGoOn: return true;
    case AnswerSupress: warnings = false; return true;
    default: return false;
    }
}

void program_copy_run::inform(const QString &title, const QString &text)
{
    showMessage(message_icon::Information, title, text, message_button::Ok, message_button::NoButton,
                boxParent.data());
}

void program_copy_run::copyScenes(const scene_pool_map &scenes)
{
    // The pool may start on scenes the copied programs use: every source scene is read
    // before the first pool scene is written.
    level_copy_parts parts;
    parts.fades = sceneTimes;
    parts.duration = sceneTimes;
    level_copy_batch copies(level_area::Scenes, source, parts);
    for (const scene_pool_map::pair &p : scenes.pairs()) {
        if (&source != &target || p.oldScene != p.newScene)
            copies.add(p.oldScene, p.newScene);
    }
    copies.writeInto(target);
}

void program_copy_run::copyDescriptionsAndChains(const QList<source_program> &sources, int dest)
{
    // The whole range, sources the loop skipped included.
    for (int i = 0; i < sources.size(); ++i) {
        const u32 d = u32(dest + i);
        target.programDescs[d] = sources[i].description;
        writeU16(target.confData, programChainedEvent(d), sources[i].chainedEvent);
    }
}

bool program_copy_run::commit()
{
    return target.programList.commitToImage(target.confData, target.extraEntries) == 0;
}

void program_copy_run::rollOver()
{
    if (snapshot)
        snapshot->restore(target);
}

/*
 * Turns the tool's argument list into one filled command, or into a one-line reason why it can't
 * be run. A single left-to-right pass collects values and notes which options appeared; only then
 * are the combinations judged, so the order of options on the command line doesn't matter. The
 * mode follows from which of the sheet, list or option-space options was given, and the default
 * seed count follows from the mode. Nothing is run here, and class names are passed on unchecked.
 */
#include "TopicCheckCommand.h"

#include "OptionLists.h"

namespace {

// Seed count for runs without an option list when --seeds is absent. The usage text spells out
// this number and the next as literals, so a change here needs one there too.
const int kPresetSeeds = 200;
const int kListSeeds = 20;

// A whole number of at least least, or false.
bool readCount(const QString& text, int least, int& out)
{
    // toInt clears ok for trailing text and for values beyond int, so "7x" and "3000000000" are
    // both refused. The target keeps its old value on refusal.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < least)
        return false;
    out = value;
    return true;
}

} // namespace

QString topicCheckUsage()
{
    return QStringLiteral(
        "Usage:\n"
        "  TopicCheck [CLASS ...] [--seeds N] [--print]\n"
        "      each preset and answer format of each class (every topic when none is named),\n"
        "      seeds 1..N (200)\n"
        "  TopicCheck CLASS --sheet out.pdf\n"
        "      the class's review sheet\n"
        "  TopicCheck CLASS --options V,O1,O2,... [--seed S | --seeds N] [--print]\n"
        "      one option list as the saved form holds it (the table's version, then the\n"
        "      options in saved order), loaded as a file is, at seed S or seeds 1..N (20)\n"
        "  TopicCheck [CLASS ...] --lists N [--list-seed S] [--seeds N] [--every-list]\n"
        "      the option space: each option through its range at the defaults and each\n"
        "      preset, the corners, values only a file holds and N random lists from list\n"
        "      seed S (1), in both answer formats, seeds 1..N (20) each; --every-list prints\n"
        "      every list, else only lists with faults, refusals or a question above 50 ms\n"
        "  TopicCheck --help\n"
        "Each form but --sheet also takes --no-crossings: labels crossed by a line of their "
        "figure\n"
        "are then not reported, and the faults counted are the answers' and the other layout's.\n"
        "Ends with status 1 when a question has a fault, 2 for a command it cannot read.\n");
}

bool parseTopicCheckCommand(const QStringList& arguments, TopicCheckCommand& command,
                            QString& error)
{
    // Filled apart from the caller's command, which therefore stays untouched whenever false is
    // returned.
    TopicCheckCommand read;
    // Flags are needed where the value can't show that an option was given: --lists 0 is valid,
    // and the list seed already starts at 1.
    bool seedsGiven = false, listsGiven = false, optionsGiven = false, listSeedGiven = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Tested before each ++i below, which would otherwise index past the end. The increment
        // also consumes the value, so the loop doesn't take it for a class or an option: in
        // "--options -1,2" the "-1,2" never reaches the dash test.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Drops whatever was read so far and ignores what follows. An error earlier in the
            // line still wins: "--bogus --help" fails, "--help --bogus" shows the usage.
            command = TopicCheckCommand();
            command.mode = TopicCheckCommand::Help;
            return true;
        }
        if (argument == QLatin1String("--print")) {
            read.print = true;
        } else if (argument == QLatin1String("--no-crossings")) {
            read.crossings = false;
        } else if (argument == QLatin1String("--every-list")) {
            read.everyList = true;
        } else if (argument == QLatin1String("--seeds")) {
            if (!hasValue || !readCount(arguments[++i], 1, read.seeds)) {
                error = QStringLiteral("--seeds takes a count of at least 1");
                return false;
            }
            seedsGiven = true;
        } else if (argument == QLatin1String("--seed")) {
            if (!hasValue || !readCount(arguments[++i], 1, read.seed)) {
                error = QStringLiteral("--seed takes a seed of at least 1");
                return false;
            }
        } else if (argument == QLatin1String("--sheet")) {
            if (!hasValue) {
                error = QStringLiteral("--sheet takes a file name");
                return false;
            }
            read.sheet = arguments[++i];
        } else if (argument == QLatin1String("--options")) {
            if (!hasValue || !parseOptionList(arguments[++i], read.options)) {
                error = QStringLiteral("--options takes whole numbers separated by commas");
                return false;
            }
            optionsGiven = true;
        } else if (argument == QLatin1String("--lists")) {
            if (!hasValue || !readCount(arguments[++i], 0, read.randomLists)) {
                error = QStringLiteral("--lists takes a count of random lists, 0 or more");
                return false;
            }
            listsGiven = true;
        } else if (argument == QLatin1String("--list-seed")) {
            // readCount writes an int while the field is unsigned; the lower bound of 0 makes the
            // cast below keep the value.
            int seed = 0;
            if (!hasValue || !readCount(arguments[++i], 0, seed)) {
                error = QStringLiteral("--list-seed takes a seed, 0 or more");
                return false;
            }
            read.listSeed = quint32(seed);
            listSeedGiven = true;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            error = QStringLiteral("unknown option %1").arg(argument);
            return false;
        } else {
            read.classes << argument;
        }
    }

    const bool sheetGiven = !read.sheet.isEmpty();
    if (int(sheetGiven) + int(optionsGiven) + int(listsGiven) > 1) {
        error = QStringLiteral("--sheet, --options and --lists do not go together");
        return false;
    }
    // At most one of the two flags is set by now, so the message names the right option.
    if ((sheetGiven || optionsGiven) && read.classes.size() != 1) {
        error = QStringLiteral("%1 takes exactly one class")
                    .arg(sheetGiven ? QStringLiteral("--sheet") : QStringLiteral("--options"));
        return false;
    }
    // A positive seed means --seed was given, since readCount refuses 0 for it.
    if (read.seed > 0 && (!optionsGiven || seedsGiven)) {
        error = QStringLiteral("--seed goes with --options, in place of --seeds");
        return false;
    }
    if ((listSeedGiven || read.everyList) && !listsGiven) {
        error = QStringLiteral("--list-seed and --every-list go with --lists");
        return false;
    }
    if (sheetGiven)
        read.mode = TopicCheckCommand::Sheet;
    else if (optionsGiven)
        read.mode = TopicCheckCommand::OptionList;
    else if (listsGiven)
        read.mode = TopicCheckCommand::OptionSpace;
    // Has to follow the choice of mode: a lone class gets 200, the same class with --options 1,0
    // gets 20. The count is filled in even beside --seed 7.
    if (!seedsGiven)
        read.seeds = read.mode == TopicCheckCommand::OptionList ||
                             read.mode == TopicCheckCommand::OptionSpace
                         ? kListSeeds
                         : kPresetSeeds;
    command = read;
    return true;
}

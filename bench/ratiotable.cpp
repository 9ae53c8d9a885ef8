/*
 * Keeps a process-wide set of rules keyed by entry-name prefix and, after a benchmark run, prints
 * a table that holds measured entries against them. Rules and notes are gathered first, possibly
 * from static initialisers of other source files. During the run the reporter stores times and
 * counters per entry name, and Finalize() then sorts the names, looks up the rule for each and
 * prints one row per entry. Rules are read only at that point, so one registered later has no
 * effect on the table.
 */
#include "ratiotable.h"

#include <algorithm>
#include <cstdio>

namespace RatioTable {

namespace {

// A rule holds an entry against a reference entry's time; with a counter named, that counter
// against the limit itself; with both, the counter as the ratio to the reference.
struct Rule
{
    std::string reference;
    std::string counter;
    double limit;
    Clock clock;
    std::string heldBy; // shown for reading only: the entry that holds this one
};

std::map<std::string, Rule> &rules()
{
    // Built on first use, because rules arrive from static initialisers in other source files,
    // whose order relative to this one is not fixed.
    static std::map<std::string, Rule> table;
    return table;
}

std::vector<std::string> &notes()
{
    static std::vector<std::string> list;
    return list;
}

const Rule *ruleFor(const std::string &entry)
{
    const Rule *found = nullptr;
    std::size_t longest = 0;
    for (const auto &rule : rules()) {
        // "widgets/XListWidgetVS" matches both the 19-character prefix "widgets/XListWidget" and
        // its own of 21, and the longer wins. The >= lets an empty prefix, of length 0, serve as a
        // catch-all.
        if (entry.compare(0, rule.first.size(), rule.first) == 0 && rule.first.size() >= longest) {
            found = &rule.second;
            longest = rule.first.size();
        }
    }
    return found;
}

} // namespace

bool compare(const std::string &prefix, const std::string &reference, double limit, Clock clock)
{
    // All four registering functions write to one map, so a second rule for the same prefix
    // replaces the first, whatever its kind.
    rules()[prefix] = Rule{reference, std::string(), limit, clock, std::string()};
    return true;
}

bool inform(const std::string &prefix, const std::string &reference, const std::string &heldBy, Clock clock)
{
    // The limit of 0 is not consulted as long as heldBy is non-empty; with an empty heldBy this
    // would act as an ordinary rule with limit 0.
    rules()[prefix] = Rule{reference, std::string(), 0, clock, heldBy};
    return true;
}

bool compareAlternated(const std::string &prefix, const std::string &reference, const std::string &counter,
                       double limit)
{
    rules()[prefix] = Rule{reference, counter, limit, Clock::Cpu, std::string()};
    return true;
}

bool limit(const std::string &prefix, const std::string &counter, double limit)
{
    // The empty reference is what tells this kind from an alternated rule, which also names a
    // counter.
    rules()[prefix] = Rule{std::string(), counter, limit, Clock::Real, std::string()};
    return true;
}

void addNote(const std::string &text)
{
    notes().push_back(text);
}

void Reporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.error_occurred || run.report_big_o || run.report_rms) {
            continue;
        }
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median) {
            continue;
        }
        // The name as registered: without the iteration count, time kind or repetitions that
        // the library appends when an entry fixes them.
        const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        // Dividing by the multiplier gives seconds: 2.5 in milliseconds is 2.5 / 1e3 * 1e6 = 2500
        // us.
        const double us = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
        const double cpuUs = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
        // Presence in micros marks a name as seen, so this test has to come before the store
        // below.
        if (!micros.count(name)) {
            order.push_back(name);
            place[name] = {run.family_index, run.per_family_instance_index};
        }
        // A median replaces the single repetitions reported before it.
        if (median || !micros.count(name) || run.repetitions <= 1) {
            micros[name] = us;
            cpuMicros[name] = cpuUs;
            for (const auto &counter : run.counters) {
                counters[name][counter.first] = counter.second.value;
            }
        }
    }
}

void Reporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::FILE *out = stdout;
    std::fflush(out);
    std::stable_sort(order.begin(), order.end(),
                     [this](const std::string &a, const std::string &b) { return place[a] < place[b]; });
    // The starting widths are the lengths of the headings "entry" and "reference or counter".
    std::size_t width = 5;
    std::size_t referenceWidth = 20;
    for (const std::string &name : order) {
        width = std::max(width, name.size());
        if (const Rule *rule = ruleFor(name)) {
            referenceWidth = std::max(referenceWidth, std::max(rule->reference.size(), rule->counter.size()));
        }
    }
    const int rw = int(referenceWidth);
    std::fprintf(out, "\n%-*s %12s  %-*s %7s %7s\n", int(width), "entry", "us", rw, "reference or counter", "ratio", "limit");
    int held = 0;
    int over = 0;
    for (const std::string &name : order) {
        const Rule *rule = ruleFor(name);
        // True for both kinds of counter rule; whether the reference is empty separates them
        // below.
        const bool absolute = rule && !rule->counter.empty();
        // A reference can match its own rule, as "widgets/TelWidget.qt" does through the prefix
        // "widgets/TelWidget"; it is then printed as a plain row further down.
        if (absolute && !rule->reference.empty() && rule->reference != name && counters[name].count(rule->counter)) {
            const double ratio = counters[name][rule->counter];
            // A ratio equal to the limit passes. The test uses the unrounded value, so 1.004
            // against 1.0 prints as 1.00 and is still over.
            const bool above = ratio > rule->limit;
            ++held;
            over += above ? 1 : 0;
            std::fprintf(out, "%-*s %12.2f  %-*s %7.2f %7.2f  cpu, alternated%s\n", int(width), name.c_str(), micros[name], rw,
                         rule->reference.c_str(), ratio, rule->limit, above ? "  over" : "");
            continue;
        }
        if (absolute && rule->reference.empty() && counters[name].count(rule->counter)) {
            const double value = counters[name][rule->counter];
            const bool above = value > rule->limit;
            ++held;
            over += above ? 1 : 0;
            std::fprintf(out, "%-*s %12s  %-*s %7.2f %7.2f%s\n", int(width), name.c_str(), "-", rw, rule->counter.c_str(),
                         value, rule->limit, above ? "  over" : "");
            continue;
        }
        // Plain rows: no rule, a counter the entry did not report, the reference itself, or a
        // reference with no recorded result, for which no ratio can be formed.
        if (!rule || absolute || rule->reference == name || !micros.count(rule->reference)) {
            // A reference shows CPU time as soon as one rule compares against it by that clock, so
            // its row agrees with the ratios taken from it.
            const bool cpu = std::any_of(rules().cbegin(), rules().cend(), [&name](const std::pair<const std::string, Rule> &other) {
                return other.second.reference == name && other.second.clock == Clock::Cpu;
            });
            // The padding spans the empty columns, 2 + rw + 1 + 7 + 1 + 7 + 2 = rw + 20, so "cpu"
            // lines up with the mark on the other rows.
            std::fprintf(out, "%-*s %12.2f%s\n", int(width), name.c_str(), cpu ? cpuMicros[name] : micros[name],
                         cpu ? std::string(size_t(rw) + 20, ' ').append("cpu").c_str() : "");
            continue;
        }
        // Both sides of the ratio come from the same map; the two maps are filled together, so the
        // check on micros above covers either.
        std::map<std::string, double> &times = rule->clock == Clock::Cpu ? cpuMicros : micros;
        const double ratio = times[name] / times[rule->reference];
        // Rows shown for reading only leave before the counting, so they do not enter the totals.
        if (!rule->heldBy.empty()) {
            std::fprintf(out, "%-*s %12.2f  %-*s %7.2f %7s%s  held by %s\n", int(width), name.c_str(), times[name], rw,
                         rule->reference.c_str(), ratio, "-", rule->clock == Clock::Cpu ? "  cpu" : "", rule->heldBy.c_str());
            continue;
        }
        const bool above = ratio > rule->limit;
        ++held;
        over += above ? 1 : 0;
        std::fprintf(out, "%-*s %12.2f  %-*s %7.2f %7.2f%s%s\n", int(width), name.c_str(), times[name], rw,
                     rule->reference.c_str(), ratio, rule->limit, rule->clock == Clock::Cpu ? "  cpu" : "", above ? "  over" : "");
    }
    std::fprintf(out, "\n%d of %d entries held against a reference or a limit are over it.\n", over, held);
    std::fprintf(out, "Times marked cpu are CPU time of the process, the others wall time; an alternated ratio was\n"
                      "measured by painting the entry and its reference in turn, frame by frame.\n");
    for (const std::string &note : notes()) {
        std::fprintf(out, "\n%s", note.c_str());
        // The empty test comes first because back() must not be called on an empty string.
        if (!note.empty() && note.back() != '\n') {
            std::fputc('\n', out);
        }
    }
    std::fflush(out);
}

} // namespace RatioTable

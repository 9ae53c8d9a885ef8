#ifndef ZEB_RATIOTABLE_H
#define ZEB_RATIOTABLE_H

// The table zebbench prints at the end: each entry's time per iteration beside the reference
// it is held against in the same run, their ratio and the ratio it must stay under; or, for
// an entry held to an absolute limit (a share of a core, megabytes), its counter beside that
// limit; so a reader sees at a glance where each control stands.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace RatioTable {

// Which time of an entry a ratio is taken from: the wall time, or the CPU time of the process,
// which the load of other processes on a shared machine does not stretch (for work that runs
// in this process on one thread).
enum class Clock { Real, Cpu };

// Holds every entry whose name starts with `prefix` against the entry named `reference`,
// flagging a ratio above `limit`; the longest matching prefix wins.  Returns true, so a
// source file can register its rule in a static initialiser.
bool compare(const std::string &prefix, const std::string &reference, double limit, Clock clock = Clock::Real);

// Holds every entry whose name starts with `prefix` against `reference` by the entry's own
// counter `counter`: a ratio the entry measured by doing its reference's work in alternation
// with its own, frame by frame, so that a changing load on the machine weighs on both alike.
bool compareAlternated(const std::string &prefix, const std::string &reference, const std::string &counter,
                       double limit);

// Shows the ratio of every entry whose name starts with `prefix` to `reference` without
// holding it to a limit, naming the entry `heldBy` that holds the same control instead: a
// control made of child widgets is held against the stock widgets that show its content,
// and its ratio to a painted reference is shown for reading only.
bool inform(const std::string &prefix, const std::string &reference, const std::string &heldBy,
            Clock clock = Clock::Cpu);

// Holds the counter `counter` of every entry whose name starts with `prefix` to `limit`
// itself, flagging a value above it; prefixes compete with those of compare().
bool limit(const std::string &prefix, const std::string &counter, double limit);

// Text printed after the table, in the order given: lists that go with an entry, such as
// what each control added to the memory of the process.
void addNote(const std::string &text);

// The console output as usual, then the table and the notes.
class Reporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    // Microseconds per iteration and the counters: the median of repetitions when there
    // are several.
    std::map<std::string, double> micros;
    std::map<std::string, double> cpuMicros;
    std::map<std::string, std::map<std::string, double>> counters;
    // Entries in the order they were registered, whatever order they ran in.
    std::map<std::string, std::pair<int64_t, int64_t>> place;
    std::vector<std::string> order;
};

} // namespace RatioTable

#endif // ZEB_RATIOTABLE_H

#include "ratiotable.h"

#include <algorithm>
#include <cstdio>

namespace RatioTable {

namespace {

struct Rule
{
    std::string reference;
    double limit;
};

std::map<std::string, Rule> &rules()
{
    static std::map<std::string, Rule> table;
    return table;
}

const Rule *ruleFor(const std::string &entry)
{
    const Rule *found = nullptr;
    std::size_t longest = 0;
    for (const auto &rule : rules()) {
        if (entry.compare(0, rule.first.size(), rule.first) == 0 && rule.first.size() >= longest) {
            found = &rule.second;
            longest = rule.first.size();
        }
    }
    return found;
}

} // namespace

bool compare(const std::string &prefix, const std::string &reference, double limit)
{
    rules()[prefix] = Rule{reference, limit};
    return true;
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
        const std::string name = run.run_name.str();
        const double us = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
        if (!micros.count(name)) {
            order.push_back(name);
        }
        // A median replaces the single repetitions reported before it.
        if (median || !micros.count(name) || run.repetitions <= 1) {
            micros[name] = us;
        }
    }
}

void Reporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::FILE *out = stdout;
    std::fflush(out);
    std::size_t width = 5;
    for (const std::string &name : order) {
        width = std::max(width, name.size());
    }
    std::fprintf(out, "\n%-*s %12s  %-24s %7s %6s\n", int(width), "entry", "us", "reference", "ratio", "limit");
    int held = 0;
    int over = 0;
    for (const std::string &name : order) {
        const Rule *rule = ruleFor(name);
        if (!rule || rule->reference == name || !micros.count(rule->reference)) {
            std::fprintf(out, "%-*s %12.2f\n", int(width), name.c_str(), micros[name]);
            continue;
        }
        const double ratio = micros[name] / micros[rule->reference];
        const bool above = ratio > rule->limit;
        ++held;
        over += above ? 1 : 0;
        std::fprintf(out, "%-*s %12.2f  %-24s %7.2f %6.2f%s\n", int(width), name.c_str(), micros[name],
                     rule->reference.c_str(), ratio, rule->limit, above ? "  over" : "");
    }
    std::fprintf(out, "\n%d of %d entries held against a reference are over their limit.\n", over, held);
    std::fflush(out);
}

} // namespace RatioTable

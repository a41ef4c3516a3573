// fhcp_bench's command line (see fhcp_bench.cpp for what it runs). A usage
// error is one line naming the option, then the usage, on standard error,
// and exit status 2; nothing is run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "core/options.h"
#include "core/question.h"
#include "solve/solver.h"

namespace {

struct Setup {
    std::string method = "auto";
    double limit = 60.0;
    int threads = 1;
    hcp::CoverModel model = hcp::CoverModel::Both;
    bool log = false;   // the methods' diagnostics to standard error
    std::uint64_t seed = 1;
    hcp::Question question;
};

struct Command {
    Setup setup;
    std::uint64_t lastSeed = 0;   // --seeds' last, 0 without it
    int jobs = 1;
    std::string publishedFile;
    std::vector<std::string> inputs;   // folders and files as given
};

const char kUsage[] =
    "usage: fhcp_bench [--limit S] [--threads T] [--jobs J] [--method NAME]\n"
    "                  [--published FILE.csv] [--model arcs|edges|both] [--seed N]\n"
    "                  [--seeds FIRST-LAST] [--log] [--path | --path-from S]\n"
    "                  [DIR or FILE.hcp ...]\n";

// A usage error: one line naming the option, then the usage, on standard
// error; the caller exits with 2.
int Refuse(const std::string& problem)
{
    std::fprintf(stderr, "fhcp_bench: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

bool Digits(const std::string& t)
{
    return !t.empty() && t.size() < 19 && t.find_first_not_of("0123456789") == std::string::npos;
}

// A non-negative decimal number of seconds, such as 60 or 0.5 (no sign,
// no exponent).
bool Seconds(const std::string& t, double& out)
{
    const std::size_t dot = t.find('.');
    const std::string whole = t.substr(0, dot), part = dot == std::string::npos ? "0" : t.substr(dot + 1);
    if (!(Digits(whole) || (whole.empty() && Digits(part))) || !Digits(part)) return false;
    out = std::atof(t.c_str());
    return true;
}

// Reads the arguments into c. Returns -1 when the run goes on, else the
// status to exit with: 0 after --help, 2 after a usage error.
int ParseCommand(int argc, char** argv, Command& c)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--log") {
            c.setup.log = true;
            continue;
        }
        if (a == "--path") {
            c.setup.question = hcp::Question::Path();
            continue;
        }
        if (a.empty() || a[0] != '-') {
            c.inputs.push_back(a);
            continue;
        }
        static const char* const kValued[] = {"--limit", "--threads", "--seed", "--seeds", "--path-from",
                                              "--model", "--jobs", "--method", "--published"};
        if (std::find(std::begin(kValued), std::end(kValued), a) == std::end(kValued))
            return Refuse("unknown option '" + a + "'");
        if (i + 1 >= argc) return Refuse(a + " wants a value");
        const std::string v = argv[++i];
        auto count = [&](int& out) {
            if (!Digits(v) || std::stoull(v) < 1 || std::stoull(v) > 1024) return false;
            out = static_cast<int>(std::stoull(v));
            return true;
        };
        if (a == "--limit") {
            if (!Seconds(v, c.setup.limit)) return Refuse("--limit wants seconds, such as 60 or 0.5, not '" + v + "'");
        } else if (a == "--threads") {
            if (!count(c.setup.threads)) return Refuse("--threads wants a count from 1 to 1024, not '" + v + "'");
        } else if (a == "--jobs") {
            if (!count(c.jobs)) return Refuse("--jobs wants a count from 1 to 1024, not '" + v + "'");
        } else if (a == "--seed") {
            if (!Digits(v)) return Refuse("--seed wants a whole number, not '" + v + "'");
            c.setup.seed = std::stoull(v);
        } else if (a == "--seeds") {
            const std::size_t dash = v.find('-');
            const std::string firstText = v.substr(0, dash);
            const std::string lastText = dash == std::string::npos ? firstText : v.substr(dash + 1);
            const bool ok = Digits(firstText) && Digits(lastText);
            c.setup.seed = ok ? std::stoull(firstText) : 0;
            c.lastSeed = ok ? std::stoull(lastText) : 0;
            if (!ok || c.setup.seed == 0 || c.lastSeed < c.setup.seed) {
                std::fprintf(stderr, "fhcp_bench: --seeds wants FIRST-LAST, 1 <= FIRST <= LAST, not '%s'\n",
                             v.c_str());
                return 2;
            }
        } else if (a == "--path-from") {
            if (!Digits(v) || std::stoull(v) < 1 || std::stoull(v) > hcp::NodeId(-1))
                return Refuse("--path-from wants a node number from 1, not '" + v + "'");
            c.setup.question = hcp::Question::PathFrom(static_cast<hcp::NodeId>(std::stoull(v) - 1));
        } else if (a == "--model") {
            if (v == "arcs") c.setup.model = hcp::CoverModel::Arcs;
            else if (v == "edges") c.setup.model = hcp::CoverModel::Edges;
            else if (v == "both") c.setup.model = hcp::CoverModel::Both;
            else return Refuse("--model wants arcs, edges or both, not '" + v + "'");
        } else if (a == "--method") {
            if (hcp::FindMethod(v) == nullptr) return Refuse("no method '" + v + "'");
            c.setup.method = v;
        } else {
            c.publishedFile = v;
        }
    }
    return -1;
}

}  // namespace

/*
 * Bakes only the recipe files whose sources, products or tool version have changed since the
 * ledger was written. Each file becomes a job that starts with its old record, and the jobs run in
 * parallel without touching one another. Back on one thread, `BakeAll` looks for products made
 * twice, deletes leftovers and writes the new ledger. A failed job keeps its products but loses
 * its source hashes, which makes it bake again next time.
 */
#include "bake/Bakery.h"

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "bake/Files.h"
#include "bake/Recipe.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* LedgerName = ".baked";

/// What one recipe file was last baked from, and what came of it.
struct Record {
    uint64_t ToolVersion = 0;
    std::map<std::string, uint64_t> Sources;  ///< content hashes; none after a failure
    std::vector<std::string> Products;
};

using Ledger = std::map<std::string, Record>;

struct Job {
    std::string File;
    Record Result;
    bool Baked = false;
    std::string Error;
};

Ledger ReadLedger(const fs::path& path) {
    Ledger ledger;
    std::istringstream text(ReadFile(path).value_or(""));
    std::string recipe, role, name;
    // An entry reads like `"models/van.yaml" makes "models/van.glb" 7`, where the number is a
    // content hash after "reads" and the tool version after "makes". Reading ends at the first
    // entry that does not parse, and a missing ledger gives none.
    for (uint64_t hash = 0; text >> std::quoted(recipe) >> role >> std::quoted(name) >> hash;) {
        Record& record = ledger[recipe];
        if (role == "reads") {
            // Listed products may be deleted later, so a path that could lead out of the output
            // folder is dropped.
            record.Sources[name] = hash;
        } else if (!name.starts_with('/') && name.find("..") == std::string::npos) {
            record.Products.push_back(name);
            record.ToolVersion = hash;
        }
    }
    return ledger;
}

void WriteLedger(const fs::path& path, const std::vector<Job>& jobs) {
    std::ostringstream text;
    for (const Job& job : jobs) {
        for (const auto& [source, hash] : job.Result.Sources)
            text << std::quoted(job.File) << " reads " << std::quoted(source) << ' ' << hash << '\n';
        for (const std::string& product : job.Result.Products)
            text << std::quoted(job.File) << " makes " << std::quoted(product) << ' ' << job.Result.ToolVersion << '\n';
    }
    WriteFile(path, text.str());
}

bool IsCurrent(const Record& record, const fs::path& artFolder, const fs::path& outFolder, uint64_t toolVersion) {
    const auto unchanged = [&](const auto& source) {
        const std::optional<std::string> text = ReadFile(artFolder / source.first);
        return text && HashBytes(*text) == source.second;
    };
    // The test for empty sources is needed because `all_of` holds for an empty map, which would
    // make a failed recipe pass as current.
    return record.ToolVersion == toolVersion && !record.Sources.empty() &&
           std::ranges::all_of(record.Sources, unchanged) &&
           std::ranges::all_of(record.Products,
                               [&](const std::string& product) { return fs::exists(outFolder / product); });
}

void Run(Job& job, const fs::path& artFolder, const fs::path& outFolder, uint64_t toolVersion) {
    try {
        if (IsCurrent(job.Result, artFolder, outFolder, toolVersion)) return;
        Library library(artFolder);
        // Filled apart from `job.Result`, so that a failure halfway leaves the old product list,
        // which keeps those files from being deleted.
        Record record;
        for (const Recipe& recipe : LoadRecipes(library, job.File)) {
            for (const Product& product : Cook(recipe)) {
                WriteFile(outFolder / product.Path, product.Bytes);
                record.Products.push_back(product.Path);
            }
        }
        record.ToolVersion = toolVersion;
        record.Sources = library.Hashes();
        job.Result = std::move(record);
        job.Baked = true;
    } catch (const std::exception& fault) {
        job.Result.Sources.clear();
        job.Error = fault.what();
        if (job.Error.find(job.File) == std::string::npos) job.Error += " (baking " + job.File + ")";
    }
}

template <class Work>
void RunInParallel(std::vector<Job>& jobs, Work work) {
    std::atomic<size_t> next = 0;
    // Declared after `next`, so the threads are joined while the counter still exists, and the
    // function returns only when every job is done.
    std::vector<std::jthread> workers;
    // `hardware_concurrency` may return 0 when it cannot tell.
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1U); ++i) {
        workers.emplace_back([&] {
            // Each increment hands out a different index, so no two threads share a job.
            for (size_t job = next++; job < jobs.size(); job = next++) work(jobs[job]);
        });
    }
}

}  // namespace

BakeReport BakeAll(const fs::path& artFolder, const fs::path& outFolder, uint64_t toolVersion) {
    Ledger ledger = ReadLedger(outFolder / LedgerName);
    std::vector<Job> jobs;
    for (const std::string& file : FindRecipeFiles(artFolder)) jobs.push_back({file, ledger[file], false, {}});
    RunInParallel(jobs, [&](Job& job) { Run(job, artFolder, outFolder, toolVersion); });

    BakeReport report;
    std::set<std::string> products;
    for (Job& job : jobs) {
        for (const std::string& product : job.Result.Products) {
            // With a variant `red`, van.yaml makes models/van_red.glb, and so does van_red.yaml.
            // The later file in sorted order gets the error; a job that has already failed keeps
            // its first message.
            if (products.insert(product).second || !job.Error.empty()) continue;
            job.Error = (artFolder / job.File).string() + ":1: another recipe also makes " + product;
            job.Result.Sources.clear();
        }
        if (job.Baked) report.Baked.push_back(job.File);
        if (!job.Error.empty()) report.Errors.push_back(job.Error);
    }
    // Walks the old ledger, which still knows recipe files that are gone. This comes before the
    // new ledger is written, since that one no longer names their products.
    for (const auto& [file, record] : ledger)
        for (const std::string& product : record.Products)
            if (!products.contains(product)) fs::remove(outFolder / product);
    WriteLedger(outFolder / LedgerName, jobs);
    return report;
}

}  // namespace bake

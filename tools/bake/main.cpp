/*
 * Runs the baker from the command line, either baking an art folder into an output folder or
 * drawing chosen recipes onto one contact sheet. The exit code is 0 on success, 1 if something
 * failed and 2 if the arguments fit neither form.
 */
#include <fmt/core.h>

#include "bake/Bakery.h"
#include "bake/ContactSheet.h"
#include "bake/Files.h"

namespace {

constexpr const char* Usage = R"(usage: bake ART_DIR OUT_DIR                      bakes the recipes that changed
       bake --sheet FILE.png ART_DIR PREFIX...   pictures and lists recipes, as models/vehicles/van or textures/
)";

int Bake(const std::string& artFolder, const std::string& outFolder) {
    // On Linux this path is the running program itself, so the version passed on changes whenever
    // the program does.
    const uint64_t toolVersion = bake::HashBytes(bake::ReadFile("/proc/self/exe").value_or(""));
    const bake::BakeReport report = bake::BakeAll(artFolder, outFolder, toolVersion);
    for (const std::string& error : report.Errors) fmt::print(stderr, "{}\n", error);
    if (!report.Baked.empty()) fmt::print("Baked {} recipe(s)\n", report.Baked.size());
    // One failed recipe is enough to fail the run, even if others were baked.
    return report.Errors.empty() ? 0 : 1;
}

int Sheet(const std::string& file, const std::string& artFolder, const std::vector<std::string>& prefixes) {
    const bake::ContactSheet sheet = bake::MakeContactSheet(artFolder, prefixes);
    bake::WriteFile(file, bake::EncodePng(sheet.Picture));
    fmt::print("{}", sheet.Caption);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (words.size() >= 4 && words[0] == "--sheet")
            return Sheet(words[1], words[2], {words.begin() + 3, words.end()});
        // A leading dash is refused as a folder, so that a mistyped option ends at the usage text.
        if (words.size() == 2 && !words[0].starts_with('-')) return Bake(words[0], words[1]);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
    fmt::print(stderr, "{}", Usage);
    return 2;
}

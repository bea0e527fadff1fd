/*
 * Reads two folders and a flag from the command line, runs the generator and turns its report into
 * console output and an exit code.
 */
#include "tools/levelgen/LevelFiles.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// Turns the level descriptions into the game's level assets (see tools/README.md).
int main(int argc, char** argv) {
    CLI::App app{"Writes the level assets of the level descriptions"};
    std::filesystem::path descriptions;
    std::filesystem::path output;
    bool check = false;
    // Only the input folder must exist already; the generator creates the output folder when
    // writing.
    app.add_option("descriptions", descriptions, "Folder of *.level descriptions")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("output", output, "Folder of the level_<id>.json assets")->required();
    app.add_flag("--check", check, "Write nothing; fail when an asset differs from its description");
    // Returns from main itself on bad arguments or a help request.
    CLI11_PARSE(app, argc, argv);

    const levelgen::GenerateReport report = levelgen::GenerateLevels(descriptions, output, check);
    for (const std::string& error : report.errors) std::fprintf(stderr, "error: %s\n", error.c_str());
    if (!report.errors.empty()) return 1;
    for (const std::string& line : report.lines) std::printf("%s\n", line.c_str());
    std::printf("%zu levels %s\n", report.lines.size(), check ? "up to date" : "written");
    return 0;
}

// Runs a fuzz target without libFuzzer: on every file of a folder, and then on mutations of them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "engine/app/Log.h"
#include "tests/fuzz/Mutator.h"
#include "tests/fuzz/Target.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fuzz::require(argc == 3, "the arguments are a number of mutations and a folder of inputs");
    engine::setLogLevel(engine::LogLevel::Error);

    std::vector<fs::path> files(fs::directory_iterator(argv[2]), {});
    fuzz::require(!files.empty(), "the folder holds an input");
    // A directory is listed in no particular order, and sorting ties each run number to the same
    // file.
    std::ranges::sort(files);

    // With 3 files and the argument 2, runs 0 to 2 try the files as they are, run 3 changes the
    // first file with seed 3, and run 4 the second with seed 4.
    const std::size_t runs = files.size() + std::stoul(argv[1]);
    for (unsigned run = 0; run < runs; ++run) {
        const fs::path& path = files[run % files.size()];
        std::ifstream file(path, std::ios::binary);
        const std::string seed(std::istreambuf_iterator<char>(file), {});
        // Printed before the input is tried, so the last line names the run that ended the
        // program.
        std::cerr << "run " << run << ": " << path.filename().string() << '\n';
        fuzz::tryInput(run < files.size() ? seed : fuzz::mutate(seed, run));
    }
}

/*
 * Reads commands from standard input and passes them one at a time to a single driver, so a
 * command acts on whatever the ones before it left behind. The loop ends at the end of input, and
 * an exception that leaves it ends the run with a failure code.
 */
#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/app/Log.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Json.h"

int main(int argc, char** argv) {
    drive::Driver::Options options;
    bool verbose = false;
    CLI::App app{"Plays Zarnova Slot off screen: one command a line in, one JSON answer a line out.", "zarnova-drive"};
    options.settings.addOptions(app);
    app.get_option("--data-dir")->required();
    app.add_option("--clock", options.clock, "Where the clock starts")->type_name("UNIX_SECONDS");
    app.add_option("--lists", options.lists, "Folder with 1.plist to 8.plist, in place of the shipped lists")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--verbose", verbose, "Also write the debug log");
    CLI11_PARSE(app, argc, argv);

    if (verbose) engine::setLogLevel(engine::LogLevel::Debug);
    // Ignored, the signal no longer kills the process at the file size limit; the write fails with
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        options.settings.readFile(app);
        drive::Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            // The flush matters: a program at the other end of a pipe may wait for this answer
            // before it sends its next command.
            std::cout << drive::printJson(drive::execute(driver, line)) << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << "zarnova-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/*
 * Reads the command line, runs one playthrough and turns its verdict into the exit code.
 */
#include "playthrough/Playthrough.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

// The try block is the whole body of main, so a failure while setting up or playing ends in the
// handler below, with its message on stderr.
int main(int argumentCount, char** arguments) try {
    using underbunk::Ending;
    underbunk::PlaythroughOptions options;
    std::string ending;

    CLI::App parser("Plays Underbunk with its thumbs, from the consent overlay to the ending screen.", "playthrough");
    parser.add_option("--seed", options.seed, "The same seed plays the same game")->required();
    parser.add_option("--ending", ending, "The way out")->required()->check(CLI::IsMember({"truck", "ladder"}));
    parser.add_flag("--restarts", options.restarts, "Quit and return at random moments");
    parser.add_flag("--careless", options.isCareless, "Get caught at random moments");
    parser.add_flag("--offline", options.isOffline, "Play without the services' configuration");
    parser.add_option("--shots", options.shotsFolder, "Write a PNG of each objective into this folder")
        ->type_name("DIR");
    // The macro returns from main by itself on a bad argument or a request for help.
    CLI11_PARSE(parser, argumentCount, arguments);

    // The check on the option has let two words through, so what isn't "truck" is "ladder".
    options.ending = ending == "truck" ? Ending::Truck : Ending::Ladder;
    return underbunk::Playthrough(options).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}

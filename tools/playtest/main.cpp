/*
 * Reads the command line and runs the one verb that it names. Each verb is a subcommand whose
 * callback runs inside the parse, once its options have been written to the members here, and
 * leaves its result in `hasHeld`. The exit code is 0 for a run that held or a request for help, 1
 * for a run that did not hold or threw, and 2 for a command line that cannot be parsed.
 */
#include "engine/core/memory.h"
#include "engine/graphics/display.h"
#include "playtest/verbs.h"

#include <CLI/CLI.hpp>

namespace {

/// Holds what the command line says until the verb that it names has run.
class CommandLine {
public:
    CommandLine() {
        parser.require_subcommand(1);

        CLI::App& play = AddVerb("nights", "Play nights as a player does", [this] { return Nights(session, nights); });
        play.add_option("--count", nights.count, "How many nights to complete")->required()->check(CLI::PositiveNumber);
        play.add_option("--from", nights.from, "The night to begin with")->check(CLI::PositiveNumber);
        // Case is ignored, but the option is stored as spelled in this list: `hard` becomes
        // `Hard`. PrepareStore relies on that when it compares names.
        play.add_option("--difficulty", nights.difficulty)
            ->transform(CLI::IsMember({"Ghost", "Easy", "Normal", "Hard", "Madness", "Impossible"}, CLI::ignore_case));
        play.add_flag("--idle", nights.idle, "After the tutorial only stand, and revive");

        AddVerb("monkey", "Try to break the game", [this] { return MonkeyAround(session, minutes); })
            .add_option("--minutes", minutes, "Of game time")
            ->required()
            ->check(CLI::PositiveNumber);

        CLI::App& tour = AddVerb("tour", "Photograph every screen, room, character and effect",
                                 [this] { return Tour(session, folder, only); });
        tour.add_option("DIR", folder, "Where the pictures go")->required();
        tour.add_option("--only", only, "Only the pictures with this in their names");

        AddVerb("listen", "Record what a player hears, and measure it", [this] { return Listen(session, folder); })
            .add_option("DIR", folder, "Where the recording goes")
            ->required();

        CLI::App& bench = AddVerb("bench", "Time a walk through house and street",
                                  [this] { return Bench(session, quality, folder); });
        bench.add_option("--quality", quality, "0 is the lowest")
            ->check(CLI::Range(0, static_cast<int>(Display::QualityNames.size()) - 1));
        bench.add_option("--frames", folder, "Write each timed frame's figures to this file")->type_name("FILE");
    }

    int Run(int argc, char** argv) {
        try {
            parser.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // A request for help arrives as a ParseError too, but with an exit code of 0. An
            // exception from the verb itself is not caught here and goes on to main.
            return parser.exit(error) == 0 ? 0 : 2;
        }
        return hasHeld ? 0 : 1;
    }

private:
    // Adds a subcommand with the options that all verbs share. The callbacks hold `this`, so a
    // CommandLine must stay where it was made.
    CLI::App& AddVerb(const std::string& name, const std::string& description, std::function<bool()> run) {
        CLI::App& verb = *parser.add_subcommand(name, description);
        verb.add_option("--seed", session.seed, "The same seed gives the same run");
        verb.add_option("--keep", session.keep, "Use this as the data folder, and leave it")->type_name("DIR");
        verb.callback([this, run = std::move(run)] { hasHeld = run(); });
        return verb;
    }

    CLI::App parser{"Plays, photographs and times the real game on a simulated clock.", "playtest"};
    SessionOptions session;
    NightsOptions nights;
    double minutes = 0;
    // Shared by several verbs, which is fine as only one runs. For `bench` it names a file.
    std::filesystem::path folder;
    std::string only;
    int quality = Display::DefaultQuality;
    bool hasHeld = false;
};

} // namespace

int main(int argc, char** argv) {
    ShareHeapsBetweenThreads();
    try {
        return CommandLine().Run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "playtest: %s\n", failure.what());
        return 1;
    }
}

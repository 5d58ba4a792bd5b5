// tessaly-drive: the game without a window. One command a line in, one line of JSON out.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "drive/commands.h"
#include "platform/desktop/options.h"

// The `try` around the whole body also catches a data folder that is already in use, which the
// `Game` constructor reports by throwing.
int main(int argc, char* argv[]) try {
  tessaly::GameOptions options{.promoServers = tessaly::PromoServers::from(tessaly::processEnvironment),
                               .patience = std::chrono::milliseconds(500)};
  std::string language = "en";

  CLI::App cli("Runs Tessaly without a window, by commands on standard input (see docs/driver.md).");
  cli.add_option("--data", options.dataFolder, "Keep the settings in this folder; without it they are thrown away");
  cli.add_option("--lang", language, "The language")->check(CLI::IsMember({"en", "zh"}));
  cli.add_option("--seed", options.seed, "The seed of the random generator");
  cli.add_option("--time", options.time, "The wall clock at the start, in seconds since 1970");
  // Returns from `main` on a bad option or a request for help, before any game is built.
  CLI11_PARSE(cli, argc, argv);
  if (language == "zh") options.language = tessaly::Language::Chinese;

  tessaly::Game game({}, options);
  // `std::endl` flushes each answer, so a program at the other end of a pipe can read it before it
  // sends the next command. The loop ends with the input.
  for (std::string line; std::getline(std::cin, line);) std::cout << runCommand(game, line) << std::endl;
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "tessaly-drive: " << error.what() << '\n';
  return EXIT_FAILURE;
}

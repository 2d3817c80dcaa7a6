// zelvo-cli's help, made from the tables of its commands and options.
#include <algorithm>
#include <utility>

#include "CliOptionTable.h"
#include "TCliOptions.h"

namespace zelvo::cli {

namespace {

constexpr std::string_view Program = "zelvo-cli";

// The groups in the order the help lists them, each under its heading.
constexpr std::pair<TCliOptionGroup, std::string_view> Groups[] = {
    {TCliOptionGroup::Link, "LINK is one of:"},   {TCliOptionGroup::LinkTuning, "Link options:"},
    {TCliOptionGroup::Files, "Files:"},           {TCliOptionGroup::Password, "Password:"},
    {TCliOptionGroup::Program, "Other options:"},
};

// "-h, --help" or "--tcp HOST:PORT".
std::string Synopsis(const TCliOptionSpec& spec) {
    std::string text = spec.Short != 0 ? std::string{'-', spec.Short} + ", " : "";
    text += spec.Typed();
    if (!spec.ValueName.empty())
        text += " " + std::string(spec.ValueName);
    return text;
}

} // namespace

std::string UsageText() {
    const auto verbs = CliVerbs();
    const auto options = CliOptionSpecs();
    std::string text = "Usage:\n  " + std::string(Program) + " ";
    std::string programOptions;
    for (const TCliOptionSpec& spec : options)
        if (spec.Group == TCliOptionGroup::Program)
            programOptions += (programOptions.empty() ? "" : " | ") + spec.Typed();
    text += programOptions + "\n";
    std::size_t verbWidth = 0;
    for (const TCliVerbSpec& verb : verbs)
        verbWidth = std::max(verbWidth, verb.Name.size());
    for (const TCliVerbSpec& verb : verbs)
        text += "  " + std::string(Program) + " " + std::string(verb.Name) +
                std::string(verbWidth + 1 - verb.Name.size(), ' ') + std::string(verb.Synopsis) + "\n";

    std::size_t width = 0;
    for (const TCliOptionSpec& spec : options)
        width = std::max(width, Synopsis(spec).size());
    for (const auto& [group, heading] : Groups) {
        text += "\n" + std::string(heading) + "\n";
        for (const TCliOptionSpec& spec : options) {
            if (spec.Group != group)
                continue;
            const std::string synopsis = Synopsis(spec);
            text += "  " + synopsis + std::string(width + 2 - synopsis.size(), ' ') + spec.Description + "\n";
        }
    }
    return text + "\n"
                  "The password answers the access question: the user's, or with --supervisor the\n"
                  "supervisor's. It is taken from --password PWD, else from the first line of\n"
                  "--password-file FILE, else from the environment variable ZELVO_PASSWORD, else asked\n"
                  "for on the terminal. --password is seen by every user of the machine in the process\n"
                  "list: scripts should use --password-file or ZELVO_PASSWORD.\n"
                  "\n"
                  "Exit codes: 0 done, 1 the transfer failed, 2 usage, 3 access refused, 4 file error.\n";
}

} // namespace zelvo::cli

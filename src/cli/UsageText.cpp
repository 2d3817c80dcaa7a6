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
    {TCliOptionGroup::Output, "Output:"},         {TCliOptionGroup::Service, "Service commands:"},
    {TCliOptionGroup::Program, "Other options:"},
};

// "-h, --help" or "--tcp HOST:PORT".
std::string Synopsis(const TCliOptionRow& row) {
    // std::string{'-', Short} builds a two-character string: a Short of 'x' gives "-x, " before
    // the long name.
    std::string text = row.Short != 0 ? std::string{'-', row.Short} + ", " : "";
    text += row.Typed();
    if (!row.ValueName.empty())
        text += " " + std::string(row.ValueName);
    return text;
}

} // namespace

std::string UsageText() {
    const auto verbs = CliVerbs();
    const auto options = CliOptionRows();
    // The first usage line lists every Program-group option as an alternative to a command; rows
    // named a and b give "zelvo-cli --a | --b".
    std::string text = "Usage:\n  " + std::string(Program) + " ";
    std::string programOptions;
    for (const TCliOptionRow& row : options)
        if (row.Group == TCliOptionGroup::Program)
            programOptions += (programOptions.empty() ? "" : " | ") + row.Typed();
    text += programOptions + "\n";
    // Verb names are padded to the longest plus one blank, so every synopsis starts in the same
    // column. With names of 4 and 7 characters, the shorter gets 4 blanks and the longer 1.
    std::size_t verbWidth = 0;
    for (const TCliVerbRow& verb : verbs)
        verbWidth = std::max(verbWidth, verb.Name.size());
    for (const TCliVerbRow& verb : verbs)
        text += "  " + std::string(Program) + " " + std::string(verb.Name) +
                std::string(verbWidth + 1 - verb.Name.size(), ' ') + std::string(verb.Synopsis) + "\n";

    // The width is measured over all rows, not per group, so descriptions line up under every
    // heading. The longest synopsis is followed by two blanks.
    std::size_t width = 0;
    for (const TCliOptionRow& row : options)
        width = std::max(width, Synopsis(row).size());
    // Groups sets the order of the headings. A row whose group is not listed there is never shown,
    // and a listed group with no rows still prints its heading.
    for (const auto& [group, heading] : Groups) {
        text += "\n" + std::string(heading) + "\n";
        for (const TCliOptionRow& row : options) {
            if (row.Group != group)
                continue;
            const std::string synopsis = Synopsis(row);
            text += "  " + synopsis + std::string(width + 2 - synopsis.size(), ' ') + row.Description + "\n";
        }
    }
    // Everything after the tables is fixed text. A change to a command's behaviour, its password
    // handling or its exit codes has to be repeated here by hand.
    return text + "\n"
                  "The password answers the access question: the user's, or with --supervisor the\n"
                  "supervisor's. It is taken from --password PWD, else from the first line of\n"
                  "--password-file FILE, else from the environment variable ZELVO_PASSWORD, else asked\n"
                  "for on the terminal. --password is seen by every user of the machine in the process\n"
                  "list: scripts should use --password-file or ZELVO_PASSWORD.\n"
                  "\n"
                  "diff prints one line per difference, its topic, record, field and the values in A and\n"
                  "in B separated by tabs; B is a second file, or the exchange a LINK reaches.\n"
                  "\n"
                  "hex converts Intel HEX files (a series .h01, .h02, ... or one file) into the software\n"
                  "file the upload sends, OUT.bin by default the input's name with .bin.\n"
                  "\n"
                  "clock prints the exchange's time as YYYY-MM-DD HH:MM:SS, with --set the time sent.\n"
                  "reset and upload ask for the supervisor's password unless the exchange gives access\n"
                  "by itself; --boot-loader, --flash and --at need none. upload asks before sending a\n"
                  "file that fails its check (--force sends it; with nobody to ask it is not sent) and\n"
                  "shows \"chunk n/N\" on standard error.\n"
                  "\n"
                  "Exit codes: 0 done, 1 the transfer failed, 2 usage, 3 access refused, 4 file error,\n"
                  "6 the exchange must be reset into its boot loader before the upload is tried again.\n"
                  "diff: 0 the same, 1 they differ, 2 usage, 3 access refused, 4 file error, 5 the\n"
                  "exchange could not be read.\n";
}

} // namespace zelvo::cli

#include "TCliOptions.h"

#include <QCommandLineParser>
#include <algorithm>
#include <vector>

#include "CliOptionTable.h"

namespace zelvo::cli {

namespace {

// Latin-1 maps every byte to one character and back, so a file name that is not UTF-8 comes
// out of the parser byte for byte as it went in.
QString Text(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

// The option an argument names as typed ("--name", "--name=value" or "-x"); null for none.
const TCliOptionRow* OptionTyped(std::string_view argument) {
    argument = argument.substr(0, argument.find('='));
    if (argument.starts_with("--"))
        return CliOptionNamed(argument.substr(2));
    if (argument.size() == 2 && argument[0] == '-')
        return CliOptionNamed(argument.substr(1));
    return nullptr;
}

// The parser tells what went wrong in its own words only; these name the option the way every
// other message of the program does.
std::string TokenError(const QCommandLineParser& parser, std::span<const std::string> options) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return "unknown option " + std::string(unknown.constFirst().size() == 1 ? "-" : "--") +
               Bytes(unknown.constFirst());
    // Otherwise the line ended where a value should have followed, or a switch was given one.
    const std::string& last = options.back();
    if (const TCliOptionRow* row = OptionTyped(last);
        row && !row->ValueName.empty() && last.find('=') == std::string::npos)
        return row->Typed() + " needs a value";
    for (const std::string& argument : options) {
        const TCliOptionRow* row = OptionTyped(argument);
        if (row && row->ValueName.empty() && argument.find('=') != std::string::npos)
            return row->Typed() + " takes no value";
    }
    return Bytes(parser.errorText());
}

// What the command needs once every option has been taken.
bool Complete(const TCliOptions& options, std::string_view verb, int links, std::string& error) {
    const std::string name(verb);
    if (MayTakeLink(options.Verb) && links > 1) {
        error = "give one link only";
        return false;
    }
    if (TakesLink(options.Verb) && links != 1) {
        error = links == 0 ? name + " needs a link: --tcp HOST:PORT, --udp HOST:PORT or --serial DEVICE"
                           : "give one link only";
        return false;
    }
    if (options.Link.Local == TTransportCode::Modem && links == 1 && options.Dial.empty()) {
        error = "--modem needs --dial NUMBER";
        return false;
    }
    if (options.Link.Local != TTransportCode::Modem &&
        (!options.Dial.empty() || !options.ModemInit.empty() || options.Pulse)) {
        error = "--dial, --init and --pulse go with --modem";
        return false;
    }
    if (options.Verb == TVerb::Read && options.Out.empty()) {
        error = "read needs --out FILE.cfg";
        return false;
    }
    if (options.Verb == TVerb::Write && options.In.empty()) {
        error = "write needs --in FILE.cfg";
        return false;
    }
    // diff compares two files, or one file with the exchange at the end of its link.
    // hex takes its output's name from the input unless it is given.
    const std::size_t files = options.Verb == TVerb::Info      ? 1
                              : options.Verb == TVerb::Convert ? 2
                              : options.Verb == TVerb::Diff    ? 2 - static_cast<std::size_t>(links)
                              : options.Verb == TVerb::Hex     ? std::clamp<std::size_t>(options.Files.size(), 1, 2)
                              : options.Verb == TVerb::Upload  ? 1
                                                               : 0;
    if (options.Files.size() != files) {
        if (files == 0)
            error = "unexpected argument \"" + options.Files.front() + "\"";
        else if (options.Files.size() < files)
            error = options.Verb == TVerb::Info      ? "info needs a file"
                    : options.Verb == TVerb::Hex     ? "hex needs an Intel HEX file"
                    : options.Verb == TVerb::Upload  ? "upload needs a software file"
                    : options.Verb == TVerb::Convert ? "convert needs an input and an output file"
                    : links == 1                     ? "diff needs a file to compare with the exchange"
                                                     : "diff needs two files, or a file and a link";
        else
            error = "unexpected argument \"" + options.Files[files] + "\"";
        return false;
    }
    return true;
}

} // namespace

bool ParseCliOptions(std::span<const std::string> arguments, TCliOptions& options, std::string& error) {
    options = TCliOptions{};
    if (arguments.empty()) {
        error = "no command given";
        return false;
    }
    // The command comes first; the help and the version may stand in its place, as an option
    // or as a word of their own.
    const std::string& word = arguments[0];
    for (const TCliOptionRow* row : {CliOptionNamed(word), OptionTyped(word)}) {
        if (row && row->Command) {
            options.Verb = *row->Command;
            return true;
        }
    }
    const auto verbs = CliVerbs();
    const auto verb = std::find_if(verbs.begin(), verbs.end(), [&](const TCliVerbRow& v) { return v.Name == word; });
    if (verb == verbs.end()) {
        error = "unknown command \"" + word + "\"";
        return false;
    }
    options.Verb = verb->Verb;

    QCommandLineParser parser;
    for (const TCliOptionRow& row : CliOptionRows()) {
        QStringList names;
        if (row.Short != 0)
            names << QString(QChar::fromLatin1(row.Short));
        names << Text(row.Name);
        parser.addOption(QCommandLineOption(names, Text(row.Description), Text(row.ValueName)));
    }
    QStringList line{"zelvo-cli"};
    const std::span<const std::string> rest = arguments.subspan(1);
    for (const std::string& argument : rest)
        line << Text(argument);
    const bool parsed = parser.parse(line);
    const QStringList found = parser.optionNames();
    // The help and the version are taken in their place on the line, like any option, but an
    // option the line gets wrong as a whole (unknown, or its value missing) does not hide them.
    const bool commandFound = std::any_of(found.begin(), found.end(),
                                          [](const QString& name) { return CliOptionNamed(Bytes(name))->Command; });
    if (!parsed && !commandFound) {
        error = TokenError(parser, rest);
        return false;
    }

    std::vector<const TCliOptionRow*> seen;
    int links = 0;
    for (const QString& name : found) {
        const TCliOptionRow& row = *CliOptionNamed(Bytes(name));
        if (row.Command) {
            options.Verb = *row.Command;
            return true;
        }
        if ((row.Verbs & VerbBit(options.Verb)) == 0) {
            error = word + " takes no " + row.Typed();
            return false;
        }
        if (std::find(seen.begin(), seen.end(), &row) != seen.end()) {
            error = row.Typed() + " given twice";
            return false;
        }
        seen.push_back(&row);
        if (row.Group == TCliOptionGroup::Link)
            ++links;
        if (!row.Store(row, Bytes(parser.value(Text(row.Name))), options, error))
            return false;
    }
    for (const QString& file : parser.positionalArguments())
        options.Files.push_back(Bytes(file));
    return Complete(options, word, links, error);
}

} // namespace zelvo::cli

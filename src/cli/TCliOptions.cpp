#include "TCliOptions.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "link/PortSettings.h"

namespace zelvo::cli {

namespace {

constexpr std::string_view DefaultSerialSettings = "19200,N,8,1";

bool TakesLink(TVerb verb) {
    return verb == TVerb::Read || verb == TVerb::Write || verb == TVerb::Identify;
}

std::optional<long> Number(std::string_view text, long minimum, long maximum) {
    long value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size() || value < minimum ||
        value > maximum)
        return std::nullopt;
    return value;
}

// "host:port", "[v6 address]:port" or "v6:address:port": the port follows the last colon.
bool HostAndPort(std::string_view text, std::string& host, std::uint16_t& port) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return false;
    std::string_view name = text.substr(0, colon);
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
    const auto number = Number(text.substr(colon + 1), 1, 65535);
    if (name.empty() || !number)
        return false;
    host = std::string(name);
    port = static_cast<std::uint16_t>(*number);
    return true;
}

// "DEVICE" or "DEVICE:BAUD,P,D,S". Device paths may hold colons themselves, so what follows
// the last colon counts as line settings only when it looks like them: a number, or fields
// separated by commas.
bool SerialSetting(std::string_view text, std::string& settings, std::string& error) {
    std::string_view device = text;
    std::string_view line = DefaultSerialSettings;
    const std::size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        const std::string_view tail = text.substr(colon + 1);
        const bool looksLikeSettings =
            !tail.empty() && (tail.find(',') != std::string_view::npos ||
                              std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; }));
        if (looksLikeSettings) {
            device = text.substr(0, colon);
            line = tail;
        }
    }
    if (device.empty()) {
        error = "--serial: no device named";
        return false;
    }
    settings = std::string(device) + ":" + std::string(line);
    std::string problem;
    if (!ParsePortSettings(settings, problem)) {
        error = "--serial " + std::string(text) + ": " + problem;
        return false;
    }
    // A rate the port cannot take would be passed over silently and the line left at another.
    const std::string_view rate = line.substr(0, line.find(','));
    const auto baud = Number(rate, 1, 10'000'000);
    if (!rate.empty() &&
        (!baud || std::find(PortBaudRates.begin(), PortBaudRates.end(), *baud) == PortBaudRates.end())) {
        error = "--serial: " + std::string(rate) + " is not a line speed a port can be set to";
        return false;
    }
    return true;
}

struct TOptionRule {
    std::string_view Name;
    bool TakesValue;
    std::function<bool(TVerb)> AllowedFor;
};

} // namespace

bool ParseCliOptions(std::span<const std::string> arguments, TCliOptions& options, std::string& error) {
    options = TCliOptions{};
    if (arguments.empty()) {
        error = "no command given";
        return false;
    }
    const std::string& verb = arguments[0];
    if (verb == "--help" || verb == "-h" || verb == "help") {
        options.Verb = TVerb::Help;
        return true;
    }
    if (verb == "--version" || verb == "-V" || verb == "version") {
        options.Verb = TVerb::Version;
        return true;
    }
    if (verb == "read")
        options.Verb = TVerb::Read;
    else if (verb == "write")
        options.Verb = TVerb::Write;
    else if (verb == "identify")
        options.Verb = TVerb::Identify;
    else if (verb == "info")
        options.Verb = TVerb::Info;
    else if (verb == "convert")
        options.Verb = TVerb::Convert;
    else {
        error = "unknown command \"" + verb + "\"";
        return false;
    }

    const auto linkVerbs = [](TVerb v) { return TakesLink(v); };
    const auto only = [](TVerb allowed) { return [allowed](TVerb v) { return v == allowed; }; };
    const auto withPassword = [](TVerb v) { return v == TVerb::Read || v == TVerb::Write || v == TVerb::Convert; };
    const std::vector<TOptionRule> rules = {
        {"--tcp", true, linkVerbs},
        {"--udp", true, linkVerbs},
        {"--serial", true, linkVerbs},
        {"--interval", true, linkVerbs},
        {"--timeout", true, linkVerbs},
        {"--retries", true, linkVerbs},
        {"--trace", true, linkVerbs},
        {"--out", true, only(TVerb::Read)},
        {"--in", true, only(TVerb::Write)},
        {"--password", true, withPassword},
        {"--password-file", true, withPassword},
        {"--supervisor", false, withPassword},
    };

    std::vector<std::string_view> seen;
    int links = 0;
    bool onlyFiles = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (onlyFiles || argument.size() < 2 || argument[0] != '-') {
            options.Files.push_back(argument);
            continue;
        }
        if (argument == "--") { // what follows are files, even when they start with a dash
            onlyFiles = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            options.Verb = TVerb::Help;
            return true;
        }
        if (argument == "--version" || argument == "-V") {
            options.Verb = TVerb::Version;
            return true;
        }
        // "--name value" or "--name=value".
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const auto rule =
            std::find_if(rules.begin(), rules.end(), [&](const TOptionRule& r) { return r.Name == name; });
        if (rule == rules.end()) {
            error = "unknown option " + name;
            return false;
        }
        if (!rule->AllowedFor(options.Verb)) {
            error = verb + " takes no " + name;
            return false;
        }
        if (std::find(seen.begin(), seen.end(), rule->Name) != seen.end()) {
            error = name + " given twice";
            return false;
        }
        seen.push_back(rule->Name);
        std::string value;
        if (rule->TakesValue) {
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                error = name + " needs a value";
                return false;
            }
        } else if (equals != std::string::npos) {
            error = name + " takes no value";
            return false;
        }

        TLinkSettings& link = options.Link;
        if (name == "--tcp" || name == "--udp") {
            ++links;
            std::string host;
            std::uint16_t port = 0;
            if (!HostAndPort(value, host, port)) {
                error = name + " " + value + ": expected HOST:PORT";
                return false;
            }
            if (name == "--tcp") {
                link.Local = TTransportCode::Tcp;
                link.Ip = host;
                link.IpHost.clear();
                link.IpPort = port;
            } else {
                link.Local = TTransportCode::Udp;
                link.UdpHost = host;
                link.UdpPort = port;
            }
        } else if (name == "--serial") {
            ++links;
            link.Local = TTransportCode::Serial;
            if (!SerialSetting(value, link.Com, error))
                return false;
        } else if (name == "--interval" || name == "--timeout" || name == "--retries") {
            const bool retries = name == "--retries";
            const long maximum = name == "--interval" ? 10'000 : retries ? 1000 : 600'000;
            const auto number = Number(value, retries ? 0 : 1, maximum);
            if (!number) {
                error = name + " " + value + ": expected a number from " + (retries ? "0" : "1") + " to " +
                        std::to_string(maximum);
                return false;
            }
            const int n = static_cast<int>(*number);
            if (name == "--interval")
                link.Interval = n;
            else if (retries)
                link.MaxError = n;
            else
                link.TimeOut = link.TimeOutUdp = n;
        } else if (name == "--trace") {
            if (value.empty()) {
                error = "--trace needs a file";
                return false;
            }
            link.ComTrace = true;
            link.TraceFile = value;
        } else if (name == "--out" || name == "--in") {
            if (value.empty()) {
                error = name + " needs a file";
                return false;
            }
            (name == "--out" ? options.Out : options.In) = value;
        } else if (name == "--password") {
            options.Password = value;
        } else if (name == "--password-file") {
            if (value.empty()) {
                error = "--password-file needs a file";
                return false;
            }
            options.PasswordFile = value;
        } else if (name == "--supervisor") {
            options.Supervisor = true;
        }
    }

    if (TakesLink(options.Verb) && links != 1) {
        error = links == 0 ? verb + " needs a link: --tcp HOST:PORT, --udp HOST:PORT or --serial DEVICE"
                           : "give one link only";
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
    const std::size_t files = options.Verb == TVerb::Info ? 1 : options.Verb == TVerb::Convert ? 2 : 0;
    if (options.Files.size() != files) {
        if (files == 0)
            error = "unexpected argument \"" + options.Files.front() + "\"";
        else if (options.Files.size() < files)
            error = options.Verb == TVerb::Info ? "info needs a file" : "convert needs an input and an output file";
        else
            error = "unexpected argument \"" + options.Files[files] + "\"";
        return false;
    }
    return true;
}

std::string UsageText() {
    return "Usage:\n"
           "  zelvo-cli --help | --version\n"
           "  zelvo-cli read     LINK --out FILE.cfg [--password PWD] [--supervisor]\n"
           "  zelvo-cli write    LINK --in FILE.cfg --password PWD [--supervisor]\n"
           "  zelvo-cli identify LINK\n"
           "  zelvo-cli info     FILE.cfg\n"
           "  zelvo-cli convert  IN OUT.cfg [--password PWD] [--supervisor]\n"
           "\n"
           "LINK is one of:\n"
           "  --tcp HOST:PORT | --udp HOST:PORT | --serial DEVICE[:BAUD,P,D,S]  (serial default 19200,N,8,1)\n"
           "Link options:\n"
           "  --interval MS   poll interval (default 10)\n"
           "  --timeout MS    answer time-out (default 2000, on UDP 3000)\n"
           "  --retries N     repetitions of an unanswered request (default 3)\n"
           "  --trace FILE    append the serial link's Out:/Inp: lines to FILE\n"
           "\n"
           "The password answers the access question: the user's, or with --supervisor the\n"
           "supervisor's. It is taken from --password PWD, else from the first line of\n"
           "--password-file FILE, else from the environment variable ZELVO_PASSWORD, else asked\n"
           "for on the terminal. --password is seen by every user of the machine in the process\n"
           "list: scripts should use --password-file or ZELVO_PASSWORD.\n"
           "\n"
           "Exit codes: 0 done, 1 the transfer failed, 2 usage, 3 access refused, 4 file error.\n";
}

} // namespace zelvo::cli

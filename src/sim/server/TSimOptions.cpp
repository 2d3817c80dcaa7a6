/*
 * Turns the command line into simulator options. Each numeric option is described once in a table
 * with its range and a setter into the setup, faults, ports or modem setup, so registering, range
 * checking and storing all walk the same list. Help and version return early with text to show.
 * Otherwise values are checked in order, and the first problem returns a refusal with its reason
 * in text, leaving the options partly filled. The modem setup is built locally and copied into the
 * options only when --modem is given.
 */
#include "server/TSimOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cstdio>

#include "config/LocalTime.h"
#include "text/Cp1250.h"
#include "zelvo/Version.h"

namespace zelvo::sim {

std::uint16_t VersionWordOf(const QString& text) {
    static const QRegularExpression pattern("^([0-9])\\.([0-9]{1,2})$");
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return 0;
    QString minor = match.captured(2);
    // A single minor digit counts as tenths: 2.5 is read as 2.50.
    if (minor.size() == 1)
        minor += '0';
    const int major = match.captured(1).toInt();
    // One digit per nibble below the major byte: 2.20 gives 0x0220 and 2.5 gives 0x0250. Text that
    // does not match gives 0, which the caller refuses.
    return static_cast<std::uint16_t>((major << 8) | (minor[0].digitValue() << 4) | minor[1].digitValue());
}

// Returns Show with help or version text, Refuse with the reason in text, or Serve with the
// options filled.
TSimStart ParseSimOptions(const QStringList& arguments, TSimOptions& options, QString& text) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves a modelled exchange over TCP, UDP and a pseudo-terminal.");
    const QCommandLineOption helpOption({"h", "help"}, "Show this help.");
    const QCommandLineOption versionOption({"V", "version"}, "Show the version.");
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    // Each numeric option, with its allowed range and the place its value goes.
    struct TNumber {
        QCommandLineOption Option;
        int Minimum;
        int Maximum;
        std::function<void(int)> Store;
        // One of the exchange's line counts, which a --config file decides instead.
        bool LineCount = false;
    };
    TExchangeSetup& setup = options.Setup;
    TModemSetup modemSetup;
    TSimFaults& faults = options.Faults;
    // These makers return setters that hold references to fields of setup, faults and modemSetup.
    // The table is therefore only usable while those live, which holds within this function.
    const auto asByte = [](std::uint8_t& field) {
        return [&field](int value) { field = static_cast<std::uint8_t>(value); };
    };
    const auto integer = [](int& field) { return [&field](int value) { field = value; }; };
    // Defaults are part of each option, so an unset option still yields its default through
    // value() and is stored like a given one.
    std::vector<TNumber> numbers = {
        {{"internal", "Internal lines, system-telephone ports included (0-56).", "n", "16"},
         0,
         56,
         asByte(setup.InternalLines),
         true},
        {{"system-phones", "System telephones (0-30).", "n", "0"}, 0, 30, asByte(setup.SystemPhones), true},
        {{"external", "External lines (0-24).", "n", "4"}, 0, 24, asByte(setup.ExternalLines), true},
        {{"em", "E&M lines (0-12).", "n", "0"}, 0, 12, asByte(setup.EmLines), true},
        {{"gsm", "GSM lines (0-6).", "n", "0"}, 0, 6, asByte(setup.GsmLines), true},
        {{"isdn", "ISDN channels (0-12).", "n", "0"}, 0, 12, asByte(setup.IsdnChannels), true},
        {{"speed-dial-parts", "Speed-dial pool parts in use (0-66).", "n", "3"},
         0,
         66,
         asByte(setup.SpeedDialParts),
         true},
        {{"seed", "Seed of the generated table contents.", "n", "1"},
         0,
         0x7FFFFFFF,
         [&setup](int value) { setup.Seed = static_cast<std::uint32_t>(value); }},
        {{"tcp-port", "TCP port (0: chosen by the system).", "port", "0"},
         0,
         65535,
         [&options](int value) { options.TcpPort = static_cast<quint16>(value); }},
        {{"udp-port", "UDP port (0: chosen by the system).", "port", "0"},
         0,
         65535,
         [&options](int value) { options.UdpPort = static_cast<quint16>(value); }},
        {{"drop", "Send no answer to every n-th request.", "n", "0"}, 0, 1'000'000, integer(faults.DropEvery)},
        {{"corrupt-crc", "Wrong CRC on every n-th serial or UDP answer.", "n", "0"},
         0,
         1'000'000,
         integer(faults.CorruptCrcEvery)},
        {{"noise", "Stray bytes before every n-th serial answer.", "n", "0"}, 0, 1'000'000, integer(faults.NoiseEvery)},
        {{"nak", "The repeat-request byte 0xE0 instead of every n-th serial answer.", "n", "0"},
         0,
         1'000'000,
         integer(faults.NakEvery)},
        {{"stale", "The previous request's sequence byte on every n-th serial or UDP answer.", "n", "0"},
         0,
         1'000'000,
         integer(faults.StaleEvery)},
        {{"status-once", "Answer the first request with this error status (1-255).", "status", "0"},
         0,
         255,
         integer(faults.StatusOnce)},
        {{"delay", "Send every answer this many milliseconds after its request.", "ms", "0"},
         0,
         600'000,
         integer(faults.DelayMs)},
        {{"split", "Send every answer in two pieces this many milliseconds apart.", "ms", "-1"},
         -1,
         600'000,
         integer(faults.SplitMs)},
        {{"join", "Hold back every n-th TCP answer and send it in one write with the next.", "n", "0"},
         0,
         1'000'000,
         integer(faults.JoinEvery)},
        {{"cut", "Send every n-th TCP answer without its second half.", "n", "0"},
         0,
         1'000'000,
         integer(faults.CutEvery)},
        {{"reset-ms", "Stay silent this many milliseconds after a reset.", "ms", "0"},
         0,
         600'000,
         [&setup](int value) { setup.Services.ResetSilence = std::chrono::milliseconds(value); }},
        {{"log-capacity", "Bytes the ring of accounting and log records holds.", "n", "65536"},
         1,
         16'777'216,
         [&setup](int value) { setup.Services.LogCapacity = static_cast<std::size_t>(value); }},
        {{"modem-connect-ms", "With --modem: how long a dial takes to connect.", "ms", "300"},
         0,
         600'000,
         [&modemSetup](int value) { modemSetup.ConnectDelay = std::chrono::milliseconds(value); }},
        {{"modem-drop-ms", "With --modem: the line drops this long after connecting (0: never).", "ms", "0"},
         0,
         86'400'000,
         [&modemSetup](int value) { modemSetup.DropAfter = std::chrono::milliseconds(value); }},
        {{"identity-header", "Send only this many capacity header bytes in identification answers (0-7).", "n", "7"},
         0,
         7,
         integer(faults.IdentityHeader)},
    };
    // The default 2.20 goes through the same version check as a given value.
    const QCommandLineOption software("software", "Exchange software version, e.g. 2.20.", "x.yy", "2.20");
    const QCommandLineOption host("host", "Address to serve on.", "address", "127.0.0.1");
    const QCommandLineOption noTcp("no-tcp", "Do not serve TCP.");
    const QCommandLineOption noUdp("no-udp", "Do not serve UDP.");
    const QCommandLineOption noPty("no-pty", "Do not serve a pseudo-terminal.");
    const QCommandLineOption logOption("log", "Log every request and answer on standard error.");
    const QCommandLineOption config(
        "config", "Hold the configuration of this file; its line counts replace the options.", "file.cfg");
    const QCommandLineOption save("save", "Save the configuration into this file after every write and at exit.",
                                  "file.cfg");
    const QCommandLineOption factory("factory",
                                     "Hold the factory values of the line counts instead of generated tables.");
    const QCommandLineOption userPassword("user-password", "The exchange's user password (up to 4 symbols).",
                                          "symbols");
    const QCommandLineOption supervisorPassword("supervisor-password",
                                                "The exchange's supervisor password (up to 4 symbols).", "symbols");
    const QCommandLineOption clock("clock", "Where the exchange's clock starts (default: the host's time).",
                                   "YYYY-MM-DD HH:MM:SS");
    const QCommandLineOption noExternalFlash("no-external-flash", "The boot loader has no external flash memory.");
    const QCommandLineOption saveSoftware("save-software", "Write the software the exchange accepts into this file.",
                                          "file");
    const QCommandLineOption logLine("log-line", "A record in the exchange's ring (repeatable).", "text");
    const QCommandLineOption modem("modem", "The pseudo-terminal is a modem: AT commands, then frames once connected.");
    const QCommandLineOption modemBusy("modem-busy", "With --modem: this number is busy (repeatable).", "number");
    const QCommandLineOption modemSilent("modem-silent", "With --modem: nobody answers this number (repeatable).",
                                         "number");
    const QCommandLineOption noDialTone("no-dialtone", "With --modem: there is no dial tone.");
    parser.addOptions({software, host, noTcp, noUdp, noPty, logOption, config, save, factory, userPassword,
                       supervisorPassword, clock, noExternalFlash, saveSoftware, logLine, modem, modemBusy, modemSilent,
                       noDialTone});
    // Numeric options are registered from the same table that is later read and checked.
    for (const TNumber& number : numbers)
        parser.addOption(number.Option);

    // Each refusal records its reason and returns at once, so options after it stay unstored.
    const auto refuse = [&text](const QString& why) {
        text = why;
        return TSimStart::Refuse;
    };
    // Unknown options and missing values fail here, before help is considered.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    // Help and version take precedence over every other option, even invalid numbers, because they
    // return before any value is checked.
    if (parser.isSet(helpOption)) {
        text = parser.helpText();
        return TSimStart::Show;
    }
    if (parser.isSet(versionOption)) {
        text = QString("zelvo-sim %1\n").arg(ProgramVersionFull);
        return TSimStart::Show;
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse("unexpected argument: " + parser.positionalArguments().constFirst());
    // Every numeric option is read whether set or not, because value() falls back to the default:
    // an unset --split gives -1 and keeps answers whole.
    for (const TNumber& number : numbers) {
        bool ok = false;
        const QString given = parser.value(number.Option);
        const int value = given.toInt(&ok);
        // toInt fails on text such as 12ms, and the range rejects e.g. --gsm 7 with "--gsm 7:
        // expected a number from 0 to 6".
        if (!ok || value < number.Minimum || value > number.Maximum)
            return refuse(QString("--%1 %2: expected a number from %3 to %4")
                              .arg(number.Option.names().constFirst(), given)
                              .arg(number.Minimum)
                              .arg(number.Maximum));
        // Store runs only for values inside the range, so the byte fields never wrap.
        number.Store(value);
    }
    setup.Version = VersionWordOf(parser.value(software));
    if (setup.Version == 0)
        return refuse("--software " + parser.value(software) + ": expected a version such as 2.20");
    // Both passwords share one check; an unset one skips it and stores the empty text that value()
    // gives.
    for (const auto& [option, field] :
         {std::pair{&userPassword, &setup.UserPassword}, std::pair{&supervisorPassword, &setup.SupervisorPassword}}) {
        const QString given = parser.value(*option);
        // One to four keypad symbols: digits, star, hash and A to D.
        static const QRegularExpression symbols("^[0-9*#ABCD]{1,4}$");
        if (parser.isSet(*option) && !symbols.match(given).hasMatch())
            return refuse("--" + option->names().constFirst() + " " + given + ": expected 1 to 4 of 0-9 * # A B C D");
        *field = given.toStdString();
    }
    // System telephones use internal ports, so they cannot outnumber the internal lines.
    if (setup.SystemPhones > setup.InternalLines)
        return refuse("--system-phones: more system telephones than internal lines");
    // The host must be a literal address; setAddress does not resolve names.
    if (!options.Host.setAddress(parser.value(host)))
        return refuse("--host " + parser.value(host) + ": not an address");
    options.Tcp = !parser.isSet(noTcp);
    options.Udp = !parser.isSet(noUdp);
    options.Pty = !parser.isSet(noPty);
    options.Log = parser.isSet(logOption);
    // An unset --config leaves ConfigFile empty, which counts as no file.
    options.ConfigFile = parser.value(config);
    options.Factory = parser.isSet(factory);
    // A factory configuration and a file would both decide the tables, so only one of them is
    // allowed.
    if (options.Factory && !options.ConfigFile.isEmpty())
        return refuse("--factory and --config: the exchange holds one configuration");
    options.SaveFile = parser.value(save);
    // isSet tells an empty --config "" apart from no --config at all, so an empty name is refused
    // rather than ignored.
    if (parser.isSet(config)) {
        // The file decides what the exchange holds; an option that says otherwise is a mistake.
        for (const TNumber& number : numbers) {
            // Only line counts the user typed conflict with the file; their defaults were stored
            // above regardless.
            if (number.LineCount && parser.isSet(number.Option))
                return refuse(QString("--%1: the line counts come from the --config file")
                                  .arg(number.Option.names().constFirst()));
        }
        if (options.ConfigFile.isEmpty())
            return refuse("--config: no file named");
    }
    TServiceSetup& services = setup.Services;
    if (parser.isSet(clock)) {
        TLocalTime start;
        char tail = 0;
        const std::string given = parser.value(clock).toStdString();
        // The trailing %c catches extra text: a time with anything after its seconds reads 7
        // fields and is refused, while the exact form reads 6.
        const int read = std::sscanf(given.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &start.Year, &start.Month, &start.Day,
                                     &start.Hour, &start.Minute, &start.Second, &tail);
        // When FromLocalTime gives nothing, the time is refused like a misread one.
        const auto when = read == 6 ? FromLocalTime(start) : std::nullopt;
        if (!when)
            return refuse("--clock " + parser.value(clock) + ": expected \"YYYY-MM-DD HH:MM:SS\"");
        services.ClockStart = *when;
    }
    services.ExternalFlash = !parser.isSet(noExternalFlash);
    services.SaveSoftware = parser.value(saveSoftware).toStdString();
    // A given but empty --save-software is refused; an unset one leaves the name empty.
    if (parser.isSet(saveSoftware) && services.SaveSoftware.empty())
        return refuse("--save-software: no file named");
    // Each repeated --log-line adds one record, in the order given.
    for (const QString& line : parser.values(logLine))
        services.LogLines.push_back(Utf8ToCp1250Replacing(line.toStdString()));
    // Busy and silent numbers are kept as given, one per repeated option.
    for (const QString& number : parser.values(modemBusy))
        modemSetup.BusyNumbers.push_back(number.toStdString());
    for (const QString& number : parser.values(modemSilent))
        modemSetup.SilentNumbers.push_back(number.toStdString());
    // Modem details are gathered even without --modem; they are then dropped along with the local
    // modemSetup.
    modemSetup.DialTone = !parser.isSet(noDialTone);
    if (parser.isSet(modem)) {
        if (!options.Pty)
            return refuse("--modem: the modem answers on the pseudo-terminal, which --no-pty turns off");
        options.Modem = modemSetup;
    }
    // The --save check comes last, so an empty --save is reported only when nothing earlier was
    // refused.
    if (parser.isSet(save) && options.SaveFile.isEmpty())
        return refuse("--save: no file named");
    return TSimStart::Serve;
}

} // namespace zelvo::sim

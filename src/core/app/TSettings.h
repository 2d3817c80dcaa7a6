// The program's settings file: every key the main window reads and writes, with its
// default, read and written at the moments the program needs them. The keys are named in one
// table (SettingsKeys.h), which every Load… and Save… call walks for its own keys.
//
// The file is a profile file (see TProfileFile): each Load... or Save... call is one batch
// that opens the file by name, reads or writes its keys and closes it; between batches the
// values live here. A missing file or key gives the default. Booleans are written as 1 or 0.
//
// Writes never fail silently. A batch that cannot be written returns its error, keeps its
// values and writes them with the next batch that succeeds; the first failure since the
// last success waits in TakeWriteError for the user interface to show once.
//
// Values that would stop the program from working are mended when they are read: a poll
// interval or timer period of 0 or less takes its default (it would divide by zero or spin
// a timer), time-outs in poll ticks stay within 1 to 65535, and an update stamp whose parts
// form no valid date and time is the zero stamp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/SettingsKeys.h"
#include "app/SettingsLocation.h"
#include "engine/TEngineHost.h"
#include "link/TLinkSettings.h"
#include "text/TProfileError.h"

namespace zelvo {

class TProfileFile;

class TSettings {
public:
    // Section "Main" and the update stamp: read at start, written at exit.
    struct TMainWindow {
        int Width = 489;
        int Height = 348;
        int Left = 0;
        int Top = 0;
        int XSplit = 140;
        bool Isdn = false; // never written: shows the ISDN module upload
        bool Pbx = false;  // never written: shows the site directory commands
        bool K7 = false;   // never written: shows the boot-loader and external flash commands
        std::string PbxRoot;
        // The folder a configuration file was last opened from or saved to.
        std::string LastFolder;
        // Whether the file held the window's size: without it the program chooses a size that
        // shows a configuration window whole.
        bool Placed = false;
    };
    // Section "Set": read at the first activation. Lang is written on a language change; the
    // poll interval and the two answer time-outs by the communication dialog.
    struct TTransfer {
        std::string Lang = "Eng";
        int Interval = 10; // ms per poll tick
        int MaxError = 3;
        int TimeOut = 2000; // ms, serial and TCP
        int TimeOutUDP = 3000;
        int TimeOutISDN = 4000;
        int TimeOutDATA = 4000;
        int TimeOutSAVEPROG = 15000;
        int MaxNAK = 10;
    };
    // Section "Communic": read at the first activation, written by the communication dialog.
    struct TCommunication {
        int Port = 0; // transport open when saved: 1 TCP, 2 serial, 3 modem, 4 UDP, 255 none
        std::string Com = "COM2:19200,N,8,1";
        int Local = 2; // transport for local work: 1 TCP, 2 serial cable, 4 UDP
        std::string Modem = "COM3:38400,N,8,1";
        std::string ModemInit = "ATX3V1E1L1M3W2";
        std::string ModemPrefix = "0";
        bool ModemUsePrefix = true;
        bool ModemTone = true;
        std::string IP = "127.0.0.1";
        std::string IPHost;
        int IPPort = 1234;
        std::string UDPHost = "192.168.1.10";
        int UDPPort = 80;
        bool ComTrace = false; // never written
    };
    // Section "Panel": read when the panel is made, written when it goes.
    struct TPanel {
        int Width = 447;
        int Height = 220;
        int Left = 0;
        int Top = 0;
        int Cyklus = 500; // ms, never written
    };
    using TTechnicians = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* SectionMain = "Main";
    static constexpr const char* SectionUpdate = "Update";
    static constexpr const char* SectionSet = "Set";
    static constexpr const char* SectionCommunic = "Communic";
    static constexpr const char* SectionConnection = "Spojení";
    static constexpr const char* SectionTime = "Time";
    static constexpr const char* SectionPanel = "Panel";
    static constexpr const char* SectionTechnik = "Technik";

    // programFolder is the default of PbxRoot.
    TSettings(TSettingsLocation location, std::filesystem::path programFolder);

    const TSettingsLocation& Location() const { return Where; }

    // Reading moments.
    void LoadWindowSettings(); // "Main" and "Update", at start
    void LoadSettings();       // "Set", "Communic", "Spojení" and "Time", at the first activation
    void LoadPanelSettings();  // "Panel"
    TTechnicians LoadTechnicians() const;

    // Writing moments.
    [[nodiscard]] TProfileError SaveWindowSettings(); // exit: "Main" sizes and the stamp
    [[nodiscard]] TProfileError SaveLanguage(const std::string& code);
    [[nodiscard]] TProfileError SaveLastFolder(const std::string& folder);
    [[nodiscard]] TProfileError SaveCommSettings();
    // Interval, TimeOut and TimeOutUDP of section "Set", as the communication dialog sets them.
    [[nodiscard]] TProfileError SavePollTimes();
    // Main/PBXRoot, and AccLog unless a site is selected (a site keeps it in its own file).
    [[nodiscard]] TProfileError SaveAccountingPosition(bool siteSelected);
    [[nodiscard]] TProfileError SavePanelSettings();
    // Adds or replaces technicians; none is ever removed.
    [[nodiscard]] TProfileError SaveTechnicians(const TTechnicians& technicians);

    // What the link driver takes from the settings.
    TLinkSettings Link() const;
    // The time-outs in poll ticks, as the transfer engine takes them.
    TEngineTimeouts Timeouts() const;
    // The answer time-out while the UDP transport is open.
    std::uint16_t UdpAnswerTicks() const;

    // The first write failure since the last successful write, once.
    std::optional<TProfileError> TakeWriteError();
    // Values of failed batches still waiting to be written.
    bool HasUnsavedValues() const { return !Unsaved.empty(); }

    TMainWindow Main;
    double UpdateStamp = 0; // days since 1899-12-30, 0 = never
    TTransfer Transfer;
    TCommunication Comm;
    int AccLog = -1;       // accounting position while no site is selected; -1 = none yet
    int TimeCyklus = 1000; // ms, clock and blink timer
    TPanel Panel;

private:
    struct TWrite {
        std::string Section;
        std::string Key;
        std::string Value;
    };
    TProfileFile ReadFile() const;
    // Reads the keys read at the moment; the update stamp's parts go into stamp.
    void LoadKeys(const TProfileFile& file, TSettingsRead moment, TDateTimeParts& stamp);
    // The batch's keys with their values as the file holds them.
    std::vector<TWrite> KeysOf(TSettingsWrite batch);
    TProfileError Commit(std::vector<TWrite> writes);

    TSettingsLocation Where;
    std::filesystem::path ProgramFolder;
    std::vector<TWrite> Unsaved;
    std::optional<TProfileError> UnreportedError;
    bool FailureReported = false;
};

} // namespace zelvo

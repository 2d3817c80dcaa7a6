/*
 * Builds the single table of settings keys. Each entry gives a key's section and name, when it is
 * read, which batch writes it and its rule. It also holds a function that, given a
 * TSettingsValues, returns a pointer to the member that keeps the value. The functions are
 * template instances over member pointers, so one function-pointer type covers every member, and
 * the variant alternative follows the member's type. TSettings reads the table in order into live
 * settings, using a second, new settings object for the defaults, and writes it out batch by
 * batch.
 */
#include "app/SettingsKeys.h"

#include <array>

#include "app/TSettings.h"

namespace zelvo {

namespace {

using Read = TSettingsRead;
using Write = TSettingsWrite;
using Rule = TSettingsRule;
using S = TSettings;

// A member of one of the settings' groups (Main, Transfer, Comm, Panel).
template <auto Group, auto Member> TSettingsValue In(const TSettingsValues& values) {
    // .* groups from the left: the group is selected first, then its member. Settings is a
    // reference, so the const TSettingsValues does not make the pointee const, and the pointer can
    // be written through.
    return &(values.Settings.*Group.*Member);
}

// A member of the settings themselves.
template <auto Member> TSettingsValue Own(const TSettingsValues& values) {
    // Used for members that belong to no group: AccLog and TimeCyklus.
    return &(values.Settings.*Member);
}

template <auto Part> TSettingsValue StampPart(const TSettingsValues& values) {
    // The parts of the update stamp live in the separate TDateTimeParts, not in the settings. The
    // caller turns them into the one stamp number and back.
    return &(values.Stamp.*Part);
}

// constexpr member pointers, so they can be template arguments of In.
constexpr auto Main = &S::Main;
constexpr auto Transfer = &S::Transfer;
constexpr auto Comm = &S::Comm;
constexpr auto Panel = &S::Panel;
using TMain = S::TMainWindow;
using TTransfer = S::TTransfer;
using TComm = S::TCommunication;
using TPanel = S::TPanel;

// The table's order is the order in which a batch writes its keys. The same name in two sections
// ("Width" under Main and Panel) makes two separate keys. A member whose type is not int, bool or
// std::string cannot form a TSettingsValue, so the table would not compile. Only Main's Width and
// Height carry WindowSize, so both must be in the file for the window to count as placed. Only
// Interval and the two Cyklus keys refuse values of 0 or less.
const std::array Keys = {
    TSettingsKey{S::SectionMain, "Width", Read::Window, Write::Window, Rule::WindowSize, In<Main, &TMain::Width>},
    TSettingsKey{S::SectionMain, "Height", Read::Window, Write::Window, Rule::WindowSize, In<Main, &TMain::Height>},
    TSettingsKey{S::SectionMain, "Left", Read::Window, Write::Window, Rule::Plain, In<Main, &TMain::Left>},
    TSettingsKey{S::SectionMain, "Top", Read::Window, Write::Window, Rule::Plain, In<Main, &TMain::Top>},
    TSettingsKey{S::SectionMain, "XSplit", Read::Window, Write::Window, Rule::Plain, In<Main, &TMain::XSplit>},
    TSettingsKey{S::SectionMain, "ISDN", Read::Window, Write::Never, Rule::Plain, In<Main, &TMain::Isdn>},
    TSettingsKey{S::SectionMain, "PBX", Read::Window, Write::Never, Rule::Plain, In<Main, &TMain::Pbx>},
    TSettingsKey{S::SectionMain, "K7", Read::Window, Write::Never, Rule::Plain, In<Main, &TMain::K7>},
    TSettingsKey{S::SectionMain, "PBXRoot", Read::Window, Write::AccountingRoot, Rule::Plain,
                 In<Main, &TMain::PbxRoot>},
    TSettingsKey{S::SectionMain, "LastFolder", Read::Window, Write::LastFolder, Rule::Plain,
                 In<Main, &TMain::LastFolder>},

    TSettingsKey{S::SectionUpdate, "Year", Read::Window, Write::Window, Rule::Plain, StampPart<&TDateTimeParts::Year>},
    TSettingsKey{S::SectionUpdate, "Month", Read::Window, Write::Window, Rule::Plain,
                 StampPart<&TDateTimeParts::Month>},
    TSettingsKey{S::SectionUpdate, "Day", Read::Window, Write::Window, Rule::Plain, StampPart<&TDateTimeParts::Day>},
    TSettingsKey{S::SectionUpdate, "Hour", Read::Window, Write::Window, Rule::Plain, StampPart<&TDateTimeParts::Hour>},
    TSettingsKey{S::SectionUpdate, "Min", Read::Window, Write::Window, Rule::Plain, StampPart<&TDateTimeParts::Min>},
    TSettingsKey{S::SectionUpdate, "Sec", Read::Window, Write::Window, Rule::Plain, StampPart<&TDateTimeParts::Sec>},
    TSettingsKey{S::SectionUpdate, "MSec", Read::Window, Write::Window, Rule::Plain, StampPart<&TDateTimeParts::MSec>},

    TSettingsKey{S::SectionSet, "Lang", Read::Transfer, Write::Language, Rule::Plain, In<Transfer, &TTransfer::Lang>},
    TSettingsKey{S::SectionSet, "Interval", Read::Transfer, Write::PollTimes, Rule::Positive,
                 In<Transfer, &TTransfer::Interval>},
    TSettingsKey{S::SectionSet, "MaxError", Read::Transfer, Write::Never, Rule::Plain,
                 In<Transfer, &TTransfer::MaxError>},
    TSettingsKey{S::SectionSet, "TimeOut", Read::Transfer, Write::PollTimes, Rule::Plain,
                 In<Transfer, &TTransfer::TimeOut>},
    TSettingsKey{S::SectionSet, "TimeOutUDP", Read::Transfer, Write::PollTimes, Rule::Plain,
                 In<Transfer, &TTransfer::TimeOutUDP>},
    TSettingsKey{S::SectionSet, "TimeOutISDN", Read::Transfer, Write::Never, Rule::Plain,
                 In<Transfer, &TTransfer::TimeOutISDN>},
    TSettingsKey{S::SectionSet, "TimeOutDATA", Read::Transfer, Write::Never, Rule::Plain,
                 In<Transfer, &TTransfer::TimeOutDATA>},
    TSettingsKey{S::SectionSet, "TimeOutSAVEPROG", Read::Transfer, Write::Never, Rule::Plain,
                 In<Transfer, &TTransfer::TimeOutSAVEPROG>},
    TSettingsKey{S::SectionSet, "MaxNAK", Read::Transfer, Write::Never, Rule::Plain, In<Transfer, &TTransfer::MaxNAK>},

    TSettingsKey{S::SectionCommunic, "Port", Read::Transfer, Write::Communication, Rule::Plain, In<Comm, &TComm::Port>},
    TSettingsKey{S::SectionCommunic, "Com", Read::Transfer, Write::Communication, Rule::Plain, In<Comm, &TComm::Com>},
    TSettingsKey{S::SectionCommunic, "Local", Read::Transfer, Write::Communication, Rule::Plain,
                 In<Comm, &TComm::Local>},
    TSettingsKey{S::SectionCommunic, "Modem", Read::Transfer, Write::Communication, Rule::Plain,
                 In<Comm, &TComm::Modem>},
    TSettingsKey{S::SectionCommunic, "ModemInit", Read::Transfer, Write::Communication, Rule::Plain,
                 In<Comm, &TComm::ModemInit>},
    TSettingsKey{S::SectionCommunic, "ModemPrefix", Read::Transfer, Write::Communication, Rule::Plain,
                 In<Comm, &TComm::ModemPrefix>},
    TSettingsKey{S::SectionCommunic, "ModemUsePrefix", Read::Transfer, Write::Communication, Rule::Plain,
                 In<Comm, &TComm::ModemUsePrefix>},
    TSettingsKey{S::SectionCommunic, "ModemTone", Read::Transfer, Write::Communication, Rule::Plain,
                 In<Comm, &TComm::ModemTone>},
    TSettingsKey{S::SectionCommunic, "IP", Read::Transfer, Write::Communication, Rule::Plain, In<Comm, &TComm::IP>},
    TSettingsKey{S::SectionCommunic, "IPHost", Read::Transfer, Write::Communication, Rule::Plain,
                 In<Comm, &TComm::IPHost>},
    TSettingsKey{S::SectionCommunic, "IPPort", Read::Transfer, Write::Communication, Rule::Plain,
                 In<Comm, &TComm::IPPort>},
    TSettingsKey{S::SectionCommunic, "UDPHost", Read::Transfer, Write::Communication, Rule::Plain,
                 In<Comm, &TComm::UDPHost>},
    TSettingsKey{S::SectionCommunic, "UDPPort", Read::Transfer, Write::Communication, Rule::Plain,
                 In<Comm, &TComm::UDPPort>},
    TSettingsKey{S::SectionCommunic, "ComTrace", Read::Transfer, Write::Never, Rule::Plain, In<Comm, &TComm::ComTrace>},

    TSettingsKey{S::SectionConnection, "AccLog", Read::Transfer, Write::AccountingPosition, Rule::Plain,
                 Own<&S::AccLog>},
    TSettingsKey{S::SectionTime, "Cyklus", Read::Transfer, Write::Never, Rule::Positive, Own<&S::TimeCyklus>},

    TSettingsKey{S::SectionPanel, "Width", Read::Panel, Write::Panel, Rule::Plain, In<Panel, &TPanel::Width>},
    TSettingsKey{S::SectionPanel, "Height", Read::Panel, Write::Panel, Rule::Plain, In<Panel, &TPanel::Height>},
    TSettingsKey{S::SectionPanel, "Left", Read::Panel, Write::Panel, Rule::Plain, In<Panel, &TPanel::Left>},
    TSettingsKey{S::SectionPanel, "Top", Read::Panel, Write::Panel, Rule::Plain, In<Panel, &TPanel::Top>},
    TSettingsKey{S::SectionPanel, "Cyklus", Read::Panel, Write::Never, Rule::Positive, In<Panel, &TPanel::Cyklus>},
};

} // namespace

// The span views the file-level array, so it stays valid and keeps the table's order for every
// caller.
std::span<const TSettingsKey> SettingsKeys() {
    return Keys;
}

} // namespace zelvo

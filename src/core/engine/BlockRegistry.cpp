// Which handler serves which block id.
#include <array>

#include "engine/TTableBlock.h"
#include "engine/blocks/Blocks.h"

namespace zelvo {

namespace {

// Blocks that carry a table by the plain rules.
const TTableBlock RouteNames(3, TTableId::RouteNames, TPartRule::Whole);
const TTableBlock Authorisation1(4, TTableId::AuthorisationTable1, TPartRule::Whole);
const TTableBlock Authorisation2(5, TTableId::AuthorisationTable2, TPartRule::Whole);
const TTableBlock Authorisation3(6, TTableId::AuthorisationTable3, TPartRule::Whole);
const TTableBlock Authorisation4(7, TTableId::AuthorisationTable4, TPartRule::Whole);
const TTableBlock Authorisation5(8, TTableId::AuthorisationTable5, TPartRule::Whole);
const TTableBlock Authorisation6(9, TTableId::AuthorisationTable6, TPartRule::Whole);
const TTableBlock EmergencyNumbers(10, TTableId::EmergencyNumbers, TPartRule::Whole);
const TTableBlock CommonSpeedDialIndex(13, TTableId::CommonSpeedDialIndex, TPartRule::Slices, 200);
const TTableBlock ServiceNumbering(21, TTableId::ServiceNumbering, TPartRule::Slices, 240);
const TTableBlock CommonSpeedDialFlags(23, TTableId::CommonSpeedDialFlags, TPartRule::Whole);
const TTableBlock GsmLines(28, TTableId::GsmLines, TPartRule::PerRecord);
const TTableBlock IsdnLines(29, TTableId::IsdnLines, TPartRule::PerRecord);
const TTableBlock IsdnLineAccess(30, TTableId::IsdnLineAccess, TPartRule::PerRecord);
const TTableBlock Bundles(31, TTableId::Bundles, TPartRule::Slices, 192);
const TTableBlock Departments(32, TTableId::Departments, TPartRule::Slices, 224);
const TTableBlock EmLineExtras(34, TTableId::EmLineExtras, TPartRule::PerRecord);
const TTableBlock GsmLineExtras(35, TTableId::GsmLineExtras, TPartRule::PerRecord);
const TTableBlock RingingTables(37, TTableId::RingingTables, TPartRule::Slices, 250);
const TTableBlock ModemSettings(38, TTableId::ModemSettings, TPartRule::Whole);
const TTableBlock DdiRingingNumbers(41, TTableId::DdiRingingNumbers, TPartRule::Slices, 200);
const TTableBlock DdiRingingTargets(42, TTableId::DdiRingingTargets, TPartRule::Whole);
const TTableBlock VirtualPortNumbers(45, TTableId::VirtualPortNumbers, TPartRule::Slices, 200);
const TTableBlock VirtualLines(46, TTableId::VirtualLines, TPartRule::Slices, 220);
const TTableBlock GsmModules(49, TTableId::GsmModules, TPartRule::PerRecord);

std::array<const TBlock*, 256> BuildRegistry() {
    std::array<const TBlock*, 256> registry{};
    for (const TTableBlock* block : {&RouteNames,
                                     &Authorisation1,
                                     &Authorisation2,
                                     &Authorisation3,
                                     &Authorisation4,
                                     &Authorisation5,
                                     &Authorisation6,
                                     &EmergencyNumbers,
                                     &CommonSpeedDialIndex,
                                     &ServiceNumbering,
                                     &CommonSpeedDialFlags,
                                     &GsmLines,
                                     &IsdnLines,
                                     &IsdnLineAccess,
                                     &Bundles,
                                     &Departments,
                                     &EmLineExtras,
                                     &GsmLineExtras,
                                     &RingingTables,
                                     &ModemSettings,
                                     &DdiRingingNumbers,
                                     &DdiRingingTargets,
                                     &VirtualPortNumbers,
                                     &VirtualLines,
                                     &GsmModules})
        registry[static_cast<std::size_t>(block->BlockId())] = block;
    registry[0] = &blocks::StagedGlobalSettings();
    registry[11] = &blocks::StagedGroupSwitchTimes();
    registry[15] = &blocks::StagedInternalLines();
    registry[18] = &blocks::OlderPhoneReferences();
    registry[19] = &blocks::StagedExternalLines();
    registry[25] = &blocks::OlderPhoneKeys();
    registry[14] = &blocks::InternalLineNumbers();
    registry[16] = &blocks::InternalLineServices();
    registry[20] = &blocks::ExternalLineAccess();
    registry[24] = &blocks::SpeedDialPool();
    registry[26] = &blocks::SystemPhones();
    registry[27] = &blocks::EmLines();
    registry[33] = &blocks::InternalLineDdi();
    registry[36] = &blocks::RingingIndex();
    registry[39] = &blocks::ExchangeInfo();
    registry[40] = &blocks::HardwareSlots();
    registry[43] = &blocks::DialAnalysis();
    registry[44] = &blocks::Routes();
    registry[100] = &blocks::Identification();
    registry[101] = &blocks::EndOfWrite();
    registry[102] = &blocks::Activation();
    registry[108] = &blocks::TypeCheck();
    return registry;
}

} // namespace

const TBlock* FindBlock(int blockId) {
    static const std::array<const TBlock*, 256> registry = BuildRegistry();
    if (blockId < 0 || blockId >= static_cast<int>(registry.size()))
        return nullptr;
    return registry[static_cast<std::size_t>(blockId)];
}

} // namespace zelvo

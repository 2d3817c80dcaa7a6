// Which handler serves which block id.
#include <array>

#include "engine/TTableBlock.h"
#include "engine/blocks/Blocks.h"

namespace zelvo {

namespace {

// Blocks that carry a table by the plain rules, under the block id of the table's catalogue row.
const TTableBlock RouteNames(TTableId::RouteNames, TPartRule::Whole);
// Each table block records its table id and part rule. BuildRegistry files it under the id it
// reports, so the order of declaration here only decides which of two blocks reporting one id
// would win.
const TTableBlock Authorisation1(TTableId::AuthorisationTable1, TPartRule::Whole);
const TTableBlock Authorisation2(TTableId::AuthorisationTable2, TPartRule::Whole);
const TTableBlock Authorisation3(TTableId::AuthorisationTable3, TPartRule::Whole);
const TTableBlock Authorisation4(TTableId::AuthorisationTable4, TPartRule::Whole);
const TTableBlock Authorisation5(TTableId::AuthorisationTable5, TPartRule::Whole);
const TTableBlock Authorisation6(TTableId::AuthorisationTable6, TPartRule::Whole);
const TTableBlock EmergencyNumbers(TTableId::EmergencyNumbers, TPartRule::Whole);
// Only the Slices blocks are given a third argument (200 here, and 240, 192 and others below);
// Whole and PerRecord blocks take none.
const TTableBlock CommonSpeedDialIndex(TTableId::CommonSpeedDialIndex, TPartRule::Slices, 200);
const TTableBlock ServiceNumbering(TTableId::ServiceNumbering, TPartRule::Slices, 240);
const TTableBlock CommonSpeedDialFlags(TTableId::CommonSpeedDialFlags, TPartRule::Whole);
const TTableBlock GsmLines(TTableId::GsmLines, TPartRule::PerRecord);
const TTableBlock IsdnLines(TTableId::IsdnLines, TPartRule::PerRecord);
const TTableBlock IsdnLineAccess(TTableId::IsdnLineAccess, TPartRule::PerRecord);
const TTableBlock Bundles(TTableId::Bundles, TPartRule::Slices, 192);
const TTableBlock Departments(TTableId::Departments, TPartRule::Slices, 224);
const TTableBlock EmLineExtras(TTableId::EmLineExtras, TPartRule::PerRecord);
const TTableBlock GsmLineExtras(TTableId::GsmLineExtras, TPartRule::PerRecord);
const TTableBlock RingingTables(TTableId::RingingTables, TPartRule::Slices, 250);
const TTableBlock ModemSettings(TTableId::ModemSettings, TPartRule::Whole);
const TTableBlock DdiRingingNumbers(TTableId::DdiRingingNumbers, TPartRule::Slices, 200);
const TTableBlock DdiRingingTargets(TTableId::DdiRingingTargets, TPartRule::Whole);
const TTableBlock VirtualPortNumbers(TTableId::VirtualPortNumbers, TPartRule::Slices, 200);
const TTableBlock VirtualLines(TTableId::VirtualLines, TPartRule::Slices, 220);
const TTableBlock GsmModules(TTableId::GsmModules, TPartRule::PerRecord);

// The registry is a 256-slot table indexed by block id. Value-initialisation leaves every slot
// null, so FindBlock returns nullptr for any id that no block claims.
std::array<const TBlock*, 256> BuildRegistry() {
    std::array<const TBlock*, 256> registry{};
    for (const TTableBlock* block :
         {&RouteNames,           &Authorisation1,    &Authorisation2,     &Authorisation3,       &Authorisation4,
          &Authorisation5,       &Authorisation6,    &EmergencyNumbers,   &CommonSpeedDialIndex, &ServiceNumbering,
          &CommonSpeedDialFlags, &GsmLines,          &IsdnLines,          &IsdnLineAccess,       &Bundles,
          &Departments,          &EmLineExtras,      &GsmLineExtras,      &RingingTables,        &ModemSettings,
          &DdiRingingNumbers,    &DdiRingingTargets, &VirtualPortNumbers, &VirtualLines,         &GsmModules})
        registry[static_cast<std::size_t>(block->BlockId())] = block;
    // Handlers with their own rules are put in after the table blocks, each at a fixed id used
    // once. A table block reporting one of these ids would be replaced here.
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
    // 100 heads the read, write, identification and log ranges of the sequence table, and 101 is
    // the last position of the write range.
    registry[100] = &blocks::Identification();
    registry[101] = &blocks::EndOfWrite();
    registry[102] = &blocks::Activation();
    registry[108] = &blocks::TypeCheck();
    // Sequence positions 92 to 96 hold 103, 22, 104, 103, 22, so all three ids must resolve for
    // the ISDN upload. 105 serves both the read-clock and set-clock positions.
    registry[22] = &blocks::PortStatus();
    registry[103] = &blocks::IsdnUploadControl();
    registry[104] = &blocks::IsdnUploadRecord();
    registry[105] = &blocks::Clock();
    registry[106] = &blocks::Reset();
    registry[107] = &blocks::IsdnTrace();
    // 110 to 113 fill the packed upload positions 99 to 102, in the order 113, 110, 111, 112.
    registry[110] = &blocks::UploadPreparation();
    registry[111] = &blocks::UploadChunk();
    registry[112] = &blocks::UploadCompletion();
    registry[113] = &blocks::ExchangeMemory();
    registry[115] = &blocks::LogRecords();
    registry[118] = &blocks::SiteData();
    // 121 is not in the fixed sequence; the monitoring loop fills its positions with ids such as
    // 121, 22 and 105.
    registry[121] = &blocks::GsmStates();
    return registry;
}

} // namespace

// The lookup checks bounds: a negative id such as NoBlock (-1), or one above 255, gives nullptr
// before any indexing, as does an unregistered id.
const TBlock* FindBlock(int blockId) {
    // The table is built once, on the first call, and C++ makes that initialisation thread-safe.
    static const std::array<const TBlock*, 256> registry = BuildRegistry();
    if (blockId < 0 || blockId >= static_cast<int>(registry.size()))
        return nullptr;
    return registry[static_cast<std::size_t>(blockId)];
}

} // namespace zelvo

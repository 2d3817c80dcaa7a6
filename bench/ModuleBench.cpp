// Prints what a module move costs on a full exchange: 56 internal lines (30 of them system
// telephones), every other kind, and 500 ringing entries naming lines.
#include <chrono>
#include <cstdio>

#include "config/TData.h"
#include "config/modules/ModuleOperations.h"

using namespace zelvo;
using Clock = std::chrono::steady_clock;

int main() {
    TData data(TImageVariant::Full);
    std::size_t slot = 0;
    for (int m = 0; m < 15; ++m)
        modules::InsertModule(data, slot++, ModuleKind::SystemPhones);
    for (int m = 0; m < 13; ++m)
        modules::InsertModule(data, slot++, ModuleKind::InternalLines);
    for (std::uint8_t kind : {ModuleKind::ExternalLines, ModuleKind::EmLines, ModuleKind::GsmLines, ModuleKind::Isdn})
        modules::InsertModule(data, slot++, kind);
    auto ringing = data.Table(TTableId::RingingTables);
    for (std::size_t e = 0; e < 500; ++e) {
        ringing[2 * e] = 2;
        ringing[2 * e + 1] = static_cast<std::uint8_t>(e % data.InternalLineCount());
    }
    std::printf("image: %zu internal lines, %zu system telephones, %zu slots used\n", data.InternalLineCount(),
                data.SystemPhoneCount(), slot);

    constexpr int Moves = 400;
    const auto start = Clock::now();
    for (int i = 0; i < Moves / 2; ++i) {
        modules::MoveModule(data, 15, 35); // the first internal-line module to the last slot, and back
        modules::MoveModule(data, 35, 15);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / Moves;
    std::printf("move an internal-line module: %.3f ms (target 1 ms)\n", ms);
    return 0;
}

// Prints what the software upload costs over the link: 1 MiB in 4096 chunks sent to zelvo-sim
// over TCP and UDP on the loopback interface, the wall time and the wall time measured in
// chunks x poll interval (each chunk follows the answer to the one before at once, so the
// ratio stays far below one; the target is 0.1). Then the time to convert a series of 16 Intel
// HEX files into a software file (target 50 ms).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "BenchSimulator.h"
#include "config/TData.h"
#include "engine/ServiceOperations.h"
#include "link/Crc32.h"
#include "link/TConsoleView.h"
#include "link/TEventLoopRunner.h"
#include "link/TLinkDriver.h"
#include "link/TLinkHost.h"
#include "text/TNLS.h"
#include "upload/HexConversion.h"

using namespace zelvo;

namespace {

std::filesystem::path WriteSoftware(const std::filesystem::path& folder) {
    std::mt19937 random(1);
    std::vector<std::uint8_t> image(1 << 20);
    for (std::uint8_t& byte : image)
        byte = static_cast<std::uint8_t>(random());
    const std::uint32_t crc = Crc32(image);
    const std::filesystem::path path = folder / "bench.bin";
    std::ofstream out(path, std::ios::binary);
    out << "BIX";
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    for (int i = 0; i < 4; ++i)
        out.put(static_cast<char>(crc >> (8 * i)));
    return path;
}

bool Measure(const char* name, TTransportCode code, const TEndpoints& endpoints, const std::filesystem::path& file) {
    TBenchLink link(endpoints);
    if (!link.Open(name, code))
        return false;
    TData data(TImageVariant::Light, link.Host);
    bool done = Reset(data, link.Runner, ResetKind::BootLoader);
    QElapsedTimer clock;
    clock.start();
    done = done && UploadPacked(data, link.Runner, file) == TUploadResult::Loaded;
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    link.Driver.CloseLink();
    if (!done) {
        std::fprintf(stderr, "%s: the upload failed\n", name);
        return false;
    }
    const std::uint32_t chunks = data.Service.RecordTotal;
    const double intervals = static_cast<double>(chunks) * link.Settings.EffectiveInterval() / 1000.0;
    std::printf("%-4s 1 MiB upload: %5u chunks  %7.3f s wall  %6.3f of chunks x interval (%d ms)\n", name, chunks,
                seconds, seconds / intervals, link.Settings.EffectiveInterval());
    return true;
}

// Sixteen files of a series, each filling its 64 KiB with 32-byte data records.
std::filesystem::path WriteHexSeries(const std::filesystem::path& folder) {
    char name[16];
    for (int file = 1; file <= 16; ++file) {
        std::snprintf(name, sizeof name, "soft.h%02x", file);
        std::ofstream out(folder / name);
        for (unsigned address = 0; address < 65536; address += 32) {
            unsigned sum = 32 + (address >> 8) + (address & 0xFF);
            char line[96];
            int at = std::snprintf(line, sizeof line, ":20%04X00", address);
            for (unsigned i = 0; i < 32; ++i) {
                const unsigned byte = (address + i + static_cast<unsigned>(file)) & 0xFF;
                sum += byte;
                at += std::snprintf(line + at, sizeof line - static_cast<std::size_t>(at), "%02X", byte);
            }
            std::snprintf(line + at, sizeof line - static_cast<std::size_t>(at), "%02X\r\n",
                          (256 - (sum & 0xFF)) & 0xFF);
            out << line;
        }
        out << ":00000001FF\r\n";
    }
    return folder / "soft.h01";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("zelvo-upload-bench-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
    QProcess sim;
    TEndpoints endpoints;
    bool ok = StartSimulator(sim, {"--no-pty"}, endpoints);
    if (!ok)
        std::fprintf(stderr, "zelvo-sim did not start\n");
    const std::filesystem::path software = WriteSoftware(folder);
    ok = ok && Measure("TCP", TTransportCode::Tcp, endpoints, software) &&
         Measure("UDP", TTransportCode::Udp, endpoints, software);
    sim.terminate();
    sim.waitForFinished(10000);

    const std::filesystem::path first = WriteHexSeries(folder);
    QElapsedTimer clock;
    clock.start();
    const THexConversionResult converted = ConvertHexFiles(first, folder / "soft.bin");
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (converted.Status == THexConversion::Ok)
        std::printf("hex series: %zu files converted in %.1f ms\n", converted.Files, ms);
    else
        ok = false;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ok ? 0 : 1;
}

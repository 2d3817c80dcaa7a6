// Writes the seed inputs of the link and exchange fuzzers under the corpus folder given: good
// frames for the frame receiver and the UDP reassembly, and scripts that let the model
// exchange answer every request, for the TCP session and for each transfer operation.
#include <filesystem>
#include <fstream>
#include <vector>

#include "link/FrameWriter.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

void Write(const std::filesystem::path& path, const TBytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Append(TBytes& out, const TBytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// A read answer of block 11, part 0, and one whose payload and CRC hold doubled start bytes.
const TBytes Answer = {0, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8};
const TBytes StartBytes = {0, 11, 0, 0xEE, 0x23, 0xEE, 0xEE, 0xE0};

TBytes Script(std::uint8_t first, std::uint8_t second, std::size_t zeros) {
    TBytes script = {first, second};
    script.resize(2 + zeros, 0);
    return script;
}

} // namespace

int main(int argc, char** argv) {
    using zelvo::BuildSerialFrame;
    const std::filesystem::path corpus = argc > 1 ? argv[1] : "fuzz/corpus";

    // Frame receiver: the largest packet size (least significant byte first), then the stream.
    TBytes serial = {0xFD, 0x01};
    Append(serial, BuildSerialFrame(1, Answer));
    Append(serial, {0xE0, 0x41});
    Append(serial, BuildSerialFrame(0xEE, StartBytes));
    Write(corpus / "frame_receiver" / "frames.bin", serial);
    TBytes small = {0x04, 0x00};
    Append(small, BuildSerialFrame(2, Answer));
    Append(small, BuildSerialFrame(3, TBytes{0}));
    Write(corpus / "frame_receiver" / "too_long.bin", small);

    // UDP reassembly: a length byte before each datagram; 0xFF clears.
    const TBytes whole = BuildSerialFrame(5, Answer);
    TBytes udp = {static_cast<std::uint8_t>(whole.size())};
    Append(udp, whole);
    const TBytes doubled = BuildSerialFrame(6, StartBytes);
    const std::size_t half = doubled.size() / 2;
    udp.push_back(static_cast<std::uint8_t>(half));
    udp.insert(udp.end(), doubled.begin(), doubled.begin() + static_cast<std::ptrdiff_t>(half));
    udp.push_back(static_cast<std::uint8_t>(doubled.size() - half));
    udp.insert(udp.end(), doubled.begin() + static_cast<std::ptrdiff_t>(half), doubled.end());
    udp.push_back(0xFF);
    udp.push_back(static_cast<std::uint8_t>(whole.size()));
    Append(udp, whole);
    Write(corpus / "udp_reassembly" / "datagrams.bin", udp);

    // TCP answers: a table part in two reads, an error status of open length after a quiet
    // line, and an identification that may run longer than its least length.
    TBytes gathering = {3, 2, 9, 0, 40, 0};
    gathering.resize(gathering.size() + 39, 7);
    Append(gathering, {0, 45});
    gathering.resize(gathering.size() + 45, 8);
    Append(gathering,
           {2, 1, 0, 3, 5, 1, 2, 3, 1, 15, 3, 2, 15, 8, 0, 12, 0, 0x20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 15});
    Write(corpus / "tcp_answer" / "answers.bin", gathering);

    // TCP session: the model's answers in two pieces, then a quiet line for the answers of open length.
    for (const std::uint8_t model : {0, 6}) {
        TBytes tcp = {model, 10};
        for (int step = 0; step < 300; ++step) {
            Append(tcp, {0, 0, static_cast<std::uint8_t>(step)});
            Append(tcp, {2, 15});
        }
        Write(corpus / "tcp_session" / ("model" + std::to_string(model) + ".bin"), tcp);
    }

    // Transfer: operation, model, then the model's answer to every request.
    Write(corpus / "transfer" / "read_new.bin", Script(0, 6, 1200));
    Write(corpus / "transfer" / "read_old.bin", Script(0, 0, 1200));
    // A factory image's hardware is not the exchange's: the write stops at it and is told to
    // ignore it (the third button).
    TBytes factory = Script(1, 7, 600);
    factory[5] = 2;
    Write(corpus / "transfer" / "write_factory.bin", factory);
    Write(corpus / "transfer" / "identify_full.bin", Script(2, 3, 16));
    Write(corpus / "transfer" / "identify_light.bin", Script(3, 5, 16));
    // Windows: operation, model, start, width, then the model's answers.
    Write(corpus / "transfer" / "read_window.bin", Script(5, 6, 300));
    TBytes writeWindow = Script(6, 1, 300);
    writeWindow[2] = 20;
    writeWindow[3] = 7;
    Write(corpus / "transfer" / "write_window.bin", writeWindow);
    TBytes monitor = Script(4, 6, 0);
    monitor.push_back(0x36);
    monitor.resize(monitor.size() + 200, 0);
    Write(corpus / "transfer" / "monitor.bin", monitor);
    return 0;
}

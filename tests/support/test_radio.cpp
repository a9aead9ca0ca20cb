#include "support/test_radio.h"

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace velor::test {

namespace {
constexpr auto kCharTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 115200); // 10 bits a byte

void WriteAll(int fd, const char *data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}
} // namespace

TestRadio::TestRadio(RadioFaults f) : faults(std::move(f)) {
    memory.fill(0xFF);
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        throw std::runtime_error("no pseudo-terminal");
    device = ptsname(master);
    // Keep the slave open in raw mode, so that nothing is echoed by the line discipline and the master
    // does not see a hang-up between the program's transfers.
    slaveKeeper = ::open(device.c_str(), O_RDWR | O_NOCTTY);
    termios t{};
    tcgetattr(slaveKeeper, &t);
    cfmakeraw(&t);
    tcsetattr(slaveKeeper, TCSANOW, &t);
    thread = std::thread([this] { Run(); });
}

TestRadio::~TestRadio() {
    stop = true;
    thread.join();
    if (master >= 0)
        ::close(master);
    if (slaveKeeper >= 0)
        ::close(slaveKeeper);
}

std::array<uint8_t, 4096> TestRadio::Memory() {
    std::lock_guard lock(mutex);
    return memory;
}

void TestRadio::SetMemory(const std::array<uint8_t, 4096> &m) {
    std::lock_guard lock(mutex);
    memory = m;
}

std::vector<std::string> TestRadio::Frames() {
    std::lock_guard lock(mutex);
    return frames;
}

int TestRadio::Count(char kind) {
    std::lock_guard lock(mutex);
    int n = 0;
    for (const std::string &f : frames)
        n += (!f.empty() && f[0] == kind) ? 1 : 0;
    return n;
}

void TestRadio::SetFaults(const RadioFaults &f) {
    std::lock_guard lock(mutex);
    faults = f;
}

void TestRadio::Pace(size_t byteCount) {
    bool paced;
    {
        std::lock_guard lock(mutex);
        paced = faults.paced;
    }
    if (paced)
        std::this_thread::sleep_for(kCharTime * byteCount);
}

void TestRadio::Run() {
    std::string input;
    while (!stop) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 5) <= 0 || vanished)
            continue;
        char buffer[512];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        input.append(buffer, static_cast<size_t>(n));
        // Frames: "GONLINE", "R" + 3 bytes, "W" + 3 bytes + 64 data bytes, "E"; anything else is noise.
        while (!input.empty()) {
            size_t need = 0;
            switch (input[0]) {
            case 'G':
                need = 7;
                break;
            case 'R':
                need = 4;
                break;
            case 'W':
                need = 68;
                break;
            case 'E':
                need = 1;
                break;
            default:
                input.erase(0, 1);
                continue;
            }
            if (input.size() < need)
                break;
            if (input[0] == 'G' && input.compare(0, 7, "GONLINE") != 0) {
                input.erase(0, 1);
                continue;
            }
            const std::string frame = input.substr(0, need);
            input.erase(0, need);
            Pace(frame.size()); // the frame's own time on the line
            Answer(frame);
        }
    }
}

void TestRadio::Answer(const std::string &frame) {
    RadioFaults f;
    std::string reply;
    bool answer = true;
    {
        std::lock_guard lock(mutex);
        frames.push_back(frame);
        f = faults;
        const char kind = frame[0];
        if (kind == 'G') {
            if (faults.dropHandshakes > 0) {
                --faults.dropHandshakes;
                answer = false;
            }
            reply = f.model.substr(0, 6);
            reply.resize(6, ' ');
            reply.push_back('\x00');
            reply.push_back('\x01');
        } else if (kind == 'R' || kind == 'W') {
            const int address = (static_cast<uint8_t>(frame[1]) << 8) | static_cast<uint8_t>(frame[2]);
            if (address == faults.dropBlockAddress && faults.dropBlockTimes > 0) {
                --faults.dropBlockTimes;
                answer = false;
            } else if (address + 64 <= 4096) {
                if (kind == 'R') {
                    reply.assign(1, 'W');
                    reply.append(frame, 1, 3);
                    reply.append(reinterpret_cast<const char *>(memory.data()) + address, 64);
                } else {
                    std::memcpy(memory.data() + address, frame.data() + 4, 64);
                    reply.assign(1, '\x06');
                }
                ++blocksAnswered;
            }
        } else {
            answer = false; // "E" ends the session without a reply
        }
    }
    if (f.echo)
        Reply(frame);
    if (!answer || reply.empty())
        return;
    if (f.turnaroundMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(f.turnaroundMs));
    if (f.junkBytes > 0)
        Reply(std::string(static_cast<size_t>(f.junkBytes), '\x5A'));
    Reply(reply);
    std::lock_guard lock(mutex);
    if (faults.vanishAfterBlocks >= 0 && blocksAnswered >= faults.vanishAfterBlocks && frame[0] != 'G') {
        vanished = true;
        ::close(slaveKeeper); // the radio side goes away: the line hangs up
        slaveKeeper = -1;
        ::close(master);
        master = -1;
    }
}

void TestRadio::Reply(const std::string &bytes) {
    bool paced;
    {
        std::lock_guard lock(mutex);
        paced = faults.paced;
    }
    if (!paced) {
        WriteAll(master, bytes.data(), bytes.size());
        return;
    }
    // At line rate: small chunks, each sent when its bytes would have left the radio.
    const auto start = std::chrono::steady_clock::now();
    for (size_t sent = 0; sent < bytes.size();) {
        const size_t chunk = std::min<size_t>(8, bytes.size() - sent);
        std::this_thread::sleep_until(start + kCharTime * (sent + chunk));
        WriteAll(master, bytes.data() + sent, chunk);
        sent += chunk;
    }
}

} // namespace velor::test

#include "support/test_radio.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace velor::test {

namespace {
constexpr auto kCharTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 115200); // 10 bits a byte
constexpr size_t kChunk = 8; // paced bytes go out in small chunks, each when its last byte is due

// How long `bytes` take on the line.
std::chrono::steady_clock::duration LineTime(size_t bytes) {
    return kCharTime * static_cast<long long>(bytes);
}
} // namespace

TestRadio::TestRadio(RadioFaults f) : faults(std::move(f)) {
    memory.fill(0xFF);
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        throw std::runtime_error("no pseudo-terminal");
    device = ptsname(master);
    // Programs the test starts must not inherit the radio's side: a radio that goes away has to hang the
    // line up, which it cannot while a child still holds the master open.
    fcntl(master, F_SETFD, FD_CLOEXEC);
    // Keep the slave open in raw mode, so that nothing is echoed by the line discipline and the master
    // does not see a hang-up between the program's transfers.
    slaveKeeper = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios t{};
    tcgetattr(slaveKeeper, &t);
    cfmakeraw(&t);
    tcsetattr(slaveKeeper, TCSANOW, &t);
    // Writes never block the radio: a program that stops reading cannot keep it from stopping.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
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

std::vector<std::chrono::steady_clock::time_point> TestRadio::FrameTimes() {
    std::lock_guard lock(mutex);
    return frameTimes;
}

int TestRadio::Count(char kind) {
    std::lock_guard lock(mutex);
    int n = 0;
    for (const std::string &f : frames)
        n += (!f.empty() && f[0] == kind) ? 1 : 0;
    return n;
}

int TestRadio::LostBytes() {
    std::lock_guard lock(mutex);
    return lostBytes;
}

void TestRadio::SetFaults(const RadioFaults &f) {
    std::lock_guard lock(mutex);
    faults = f;
}

RadioFaults TestRadio::Faults() {
    std::lock_guard lock(mutex);
    return faults;
}

void TestRadio::Run() {
#ifdef __linux__
    prctl(PR_SET_TIMERSLACK, 1UL); // wake up when the line says so, not 50 us later
#endif
    while (!stop) {
        if (vanished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 5) <= 0)
            continue;
        char buffer[512];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        const Clock::time_point arrived = Clock::now();
        if (Faults().loopback)
            Send(std::string(buffer, static_cast<size_t>(n)), arrived);
        input.append(buffer, static_cast<size_t>(n));
        // Frames: "GONLINE", "R" + 3 bytes, "W" + 3 bytes + 64 data bytes, "E"; anything else is noise.
        while (!input.empty() && !stop && !vanished) {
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
            if (Faults().babble) {
                {
                    std::lock_guard lock(mutex);
                    frames.push_back(frame);
                    frameTimes.push_back(arrived);
                }
                Babble();
                return;
            }
            Answer(frame, arrived);
        }
    }
}

void TestRadio::Answer(const std::string &frame, Clock::time_point arrived) {
    std::string reply;
    bool answer = true;
    const RadioFaults f = Faults();
    {
        std::lock_guard lock(mutex);
        frames.push_back(frame);
        frameTimes.push_back(arrived);
        const char kind = frame[0];
        if (f.loopback)
            return; // the bytes went straight back; no radio answers
        if (kind == 'G' && f.vanishOnHandshake) {
            vanished = true;
            ::close(slaveKeeper); // the adapter is pulled out: the line hangs up
            slaveKeeper = -1;
            ::close(master);
            master = -1;
            return;
        }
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
                    if (address == faults.wrongAddressBlock && faults.wrongAddressTimes > 0) {
                        --faults.wrongAddressTimes;
                        reply[2] = static_cast<char>(reply[2] + 0x40); // another block's address
                    }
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
    // The frame takes its time on the line; an echoing cable returns it meanwhile, maybe in two pieces.
    Clock::time_point lineFree = f.paced ? arrived + LineTime(frame.size()) : arrived;
    if (f.echo) {
        const size_t split =
            f.echoSplitAt > 0 ? std::min(frame.size(), static_cast<size_t>(f.echoSplitAt)) : frame.size();
        Clock::time_point end = Send(frame.substr(0, split), arrived);
        if (split < frame.size())
            end = Send(frame.substr(split), end + std::chrono::milliseconds(f.echoGapMs));
        lineFree = std::max(lineFree, end);
    } else if (f.paced) {
        std::this_thread::sleep_until(lineFree);
    }
    if (!answer || reply.empty())
        return;
    const Clock::time_point start = lineFree + std::chrono::milliseconds(f.turnaroundMs);
    const Clock::time_point afterJunk =
        f.junkBytes > 0 ? Send(std::string(static_cast<size_t>(f.junkBytes), '\x5A'), start) : start;
    Send(reply, afterJunk, f.dropWhileBusy);
    std::lock_guard lock(mutex);
    if (faults.vanishAfterBlocks >= 0 && blocksAnswered >= faults.vanishAfterBlocks && frame[0] != 'G') {
        vanished = true;
        ::close(slaveKeeper); // the radio side goes away: the line hangs up
        slaveKeeper = -1;
        ::close(master);
        master = -1;
    }
}

void TestRadio::DropEarlyBytes() {
    // The radio listens again only once its reply has gone out: what came before is lost.
    int lost = static_cast<int>(input.size());
    input.clear();
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        lost += static_cast<int>(n);
    }
    std::lock_guard lock(mutex);
    lostBytes += lost;
}

TestRadio::Clock::time_point TestRadio::Send(const std::string &bytes, Clock::time_point from,
                                             bool lastOfReply) {
    const bool paced = Faults().paced;
    const auto writeAll = [this](const char *data, size_t size) {
        while (size > 0 && !stop) {
            const ssize_t n = ::write(master, data, size);
            if (n > 0) {
                data += n;
                size -= static_cast<size_t>(n);
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return;
            pollfd p{master, POLLOUT, 0};
            ::poll(&p, 1, 5);
        }
    };
    if (!paced) {
        std::this_thread::sleep_until(from);
        if (lastOfReply)
            DropEarlyBytes();
        writeAll(bytes.data(), bytes.size());
        return Clock::now();
    }
    for (size_t sent = 0; sent < bytes.size();) {
        const size_t chunk = std::min(kChunk, bytes.size() - sent);
        std::this_thread::sleep_until(from + LineTime(sent + chunk));
        if (lastOfReply && sent + chunk == bytes.size())
            DropEarlyBytes();
        writeAll(bytes.data() + sent, chunk);
        sent += chunk;
    }
    return from + LineTime(bytes.size());
}

void TestRadio::Babble() {
    // Noise that never forms a block header or an acknowledgement, until the radio is stopped.
    const std::string noise(256, '\x5A');
    const bool paced = Faults().paced;
    Clock::time_point next = Clock::now();
    while (!stop) {
        next = paced ? Send(noise, next) : Send(noise, next) + std::chrono::milliseconds(1);
    }
}

} // namespace velor::test

#pragma once

// A radio on a pseudo-terminal for the tests and benchmarks: it answers the clone protocol from the
// radio's side in a thread of its own, with faults on request.

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velor::test {

struct RadioFaults {
    bool echo = false;            // the cable returns every frame before the reply
    int junkBytes = 0;            // bytes of noise before every reply
    int dropHandshakes = 0;       // this many handshakes get no answer
    int dropBlockAddress = -1;    // the read/write frame for this address gets no answer ...
    int dropBlockTimes = 0;       // ... this many times
    bool paced = false;           // bytes leave and arrive at 115200 baud
    int turnaroundMs = 0;         // delay before each reply
    int vanishAfterBlocks = -1;   // the radio disappears after answering this many block frames
    std::string model = "ZT-K47"; // model identifier sent in the handshake reply
};

class TestRadio {
public:
    explicit TestRadio(RadioFaults faults = {});
    ~TestRadio();
    TestRadio(const TestRadio &) = delete;
    TestRadio &operator=(const TestRadio &) = delete;

    // The device path the program opens (the pseudo-terminal's slave side).
    std::string Device() const { return device; }

    std::array<uint8_t, 4096> Memory();
    void SetMemory(const std::array<uint8_t, 4096> &memory);
    // Every frame the radio received, in order ("GONLINE", "R..", "W..", "E").
    std::vector<std::string> Frames();
    int Count(char kind);
    void SetFaults(const RadioFaults &faults);

private:
    void Run();
    void Answer(const std::string &frame);
    void Reply(const std::string &bytes);
    void Pace(size_t byteCount);

    int master = -1;
    int slaveKeeper = -1;
    std::string device;
    std::mutex mutex;
    RadioFaults faults;
    std::array<uint8_t, 4096> memory{};
    std::vector<std::string> frames;
    int blocksAnswered = 0;
    std::atomic<bool> stop{false};
    bool vanished = false;
    std::thread thread;
};

} // namespace velor::test

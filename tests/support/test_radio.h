#pragma once

// A radio on a pseudo-terminal for the tests and benchmarks: it answers the clone protocol from the
// radio's side in a thread of its own, with faults on request.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velor::test {

struct RadioFaults {
    bool echo = false;              // the cable returns every frame before the reply
    int echoSplitAt = -1;           // the echo comes in two pieces: this many bytes, then the rest ...
    int echoGapMs = 0;              // ... this long after the first piece
    int junkBytes = 0;              // bytes of noise before every reply
    bool dropWhileBusy = false;     // bytes that arrive before the radio's reply has gone out are lost
    int dropHandshakes = 0;         // this many handshakes get no answer
    int dropBlockAddress = -1;      // the read/write frame for this address gets no answer ...
    int dropBlockTimes = 0;         // ... this many times
    int wrongAddressBlock = -1;     // the read reply for this address names another block ...
    int wrongAddressTimes = 0;      // ... this many times
    bool babble = false;            // from the first frame on, the radio sends noise and nothing else
    bool paced = false;             // frames arrive and replies leave at 115200 baud
    int turnaroundMs = 0;           // delay before each reply
    int vanishAfterBlocks = -1;     // the radio disappears after answering this many block frames
    bool vanishOnHandshake = false; // the radio disappears when a handshake arrives
    bool loopback = false;          // a cable with its send and receive lines joined and no radio behind
                                    // it: every byte comes straight back and nothing answers
    std::string model = "ZT-K47";   // model identifier sent in the handshake reply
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
    // When each frame of Frames() had arrived whole.
    std::vector<std::chrono::steady_clock::time_point> FrameTimes();
    int Count(char kind);
    // Bytes lost because they arrived while the radio was busy (dropWhileBusy).
    int LostBytes();
    void SetFaults(const RadioFaults &faults);

private:
    using Clock = std::chrono::steady_clock;
    void Run();
    void Answer(const std::string &frame, Clock::time_point arrived);
    // Sends bytes, at line rate when paced, starting no earlier than `from`; returns when the last
    // byte has gone. With `lastOfReply` the line is drained of early bytes just before the last one.
    Clock::time_point Send(const std::string &bytes, Clock::time_point from, bool lastOfReply = false);
    void DropEarlyBytes();
    void Babble();
    RadioFaults Faults();

    int master = -1;
    int slaveKeeper = -1;
    std::string device;
    std::mutex mutex;
    RadioFaults faults;
    std::array<uint8_t, 4096> memory{};
    std::vector<std::string> frames;
    std::vector<Clock::time_point> frameTimes;
    std::string input; // bytes received and not yet taken as a frame
    int blocksAnswered = 0;
    int lostBytes = 0;
    std::atomic<bool> stop{false};
    bool vanished = false;
    std::thread thread;
};

} // namespace velor::test

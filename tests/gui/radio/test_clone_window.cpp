#include "gui/radio/clone_window.h"

#include "core/config/texts.h"
#include "core/radiolink/clone_transfer.h"
#include "core/radiolink/port_info.h"
#include "gui/radio/end_on_signal.h"
#include "support/gui_support.h"
#include "support/test_radio.h"

#include <QLabel>
#include <QMessageBox>
#include <QSerialPort>
#include <QtTest>

#include <csignal>

using namespace velor;

namespace {
std::array<uint8_t, 4096> RadioMemory() {
    std::array<uint8_t, 4096> m{};
    for (size_t a = 0; a < m.size(); ++a)
        m[a] = static_cast<uint8_t>(a * 5 + 1);
    std::memcpy(m.data() + kModelId, kModelName, 6);
    return m;
}

// A line that answers the handshake with bytes that are no model identifier.
test::RadioFaults NoisyLine() {
    test::RadioFaults noisy;
    noisy.model = std::string("\x01\xF3\x00\x7F\x1B\x90", 6);
    return noisy;
}
} // namespace

class TestCloneWindow : public QObject {
    Q_OBJECT

private slots:
    // The status line and the completion message are the window's, in its language.
    void statusLineReachesTheEndBeforeTheMessage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("read") << 0 << 0 << "Now Reading !   100.00%"
                              << "Reading completed!";
        QTest::newRow("write") << 0 << 1 << "Now Writting !   100.00%"
                               << "Writing completed!";
        QTest::newRow("read, Chinese")
            << 1 << 0 << GetText(1, 1652) + QStringLiteral("   100.00%") << GetText(1, 1608);
        QTest::newRow("write, Chinese")
            << 1 << 1 << GetText(1, 1653) + QStringLiteral("   100.00%") << GetText(1, 1609);
    }
    void statusLineReachesTheEndBeforeTheMessage() {
        QFETCH(int, language);
        QFETCH(int, direction);
        QFETCH(QString, line);
        QFETCH(QString, message);
        test::TestRadio radio;
        radio.SetMemory(RadioMemory());
        test::DialogState s(language);
        s.state.PortOverride = QString::fromStdString(radio.Device());
        frmClone clone(s.state, nullptr,
                       direction == 0 ? TransferPlan::FullRead() : TransferPlan::FullWrite());
        QCOMPARE(clone.StatusLabel()->text(), line.section(QStringLiteral("   "), 0, 0));
        QString lineAtMessage;
        const auto record = s.state.messageHook;
        s.state.messageHook = [&](const MessageRequest &request) {
            lineAtMessage = clone.StatusLabel()->text();
            return record(request);
        };
        clone.Run();
        QCOMPARE(s.answers.Texts(), QStringList{message});
        QCOMPARE(s.answers.asked.first().icon, AskIcon::Information);
        QCOMPARE(s.answers.asked.first().title, QStringLiteral("VELOR-T3"));
        // Progress lines are paced, but the last one is on the label when the message shows.
        QCOMPARE(lineAtMessage, line);
        QCOMPARE(clone.TransferComplete(), true);
        QCOMPARE(clone.ReadCommitted(), direction == 0);
        QCOMPARE(s.state.TransferDirection, direction);
    }

    void cablePulledClosesTheWindowWithThePortsError() {
        test::DialogState s;
        const MemoryImage before = s.image();
        {
            test::RadioFaults vanish;
            vanish.vanishAfterBlocks = 10;
            test::TestRadio radio(vanish);
            radio.SetMemory(RadioMemory());
            const QString device = QString::fromStdString(radio.Device());
            s.state.PortOverride = device;
            frmClone clone(s.state, nullptr, TransferPlan::FullRead());
            clone.Run(); // returns once the window has closed
            QVERIFY(!clone.isVisible());
            // A read error or the system's own error (EIO), whichever the pulled line reports first.
            QCOMPARE(s.answers.Texts().size(), 1);
            const QStringList pulled{device + QStringLiteral(": Device disconnected"),
                                     device + QStringLiteral(": Input/output error")};
            QVERIFY2(pulled.contains(s.answers.Texts().first()), qPrintable(s.answers.Texts().first()));
            QCOMPARE(s.answers.asked.first().icon, AskIcon::Warning);
            QVERIFY(!clone.ReadCommitted());
            QVERIFY(s.image() == before);
        }
        // The cable is back: the next transfer works.
        test::TestRadio radio;
        radio.SetMemory(RadioMemory());
        s.state.PortOverride = QString::fromStdString(radio.Device());
        s.answers.asked.clear();
        frmClone clone(s.state, nullptr, TransferPlan::FullRead());
        clone.Run();
        QCOMPARE(s.answers.Texts(), QStringList{QStringLiteral("Reading completed!")});
        QCOMPARE(s.image().Slice(0, 16),
                 QByteArray(reinterpret_cast<const char *>(RadioMemory().data()), 16));
    }

    // A noisy line is a connection problem, asked about once with the port it is about on a second
    // line; "Model error!" is only for a radio that answered as another model, and said once.
    void handshakeFailuresSayWhatHappened_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("otherModel");
        QTest::newRow("noisy line") << 0 << false;
        QTest::newRow("noisy line, Chinese") << 1 << false;
        QTest::newRow("another model") << 0 << true;
        QTest::newRow("another model, Chinese") << 1 << true;
    }
    void handshakeFailuresSayWhatHappened() {
        QFETCH(int, language);
        QFETCH(bool, otherModel);
        test::RadioFaults faults = NoisyLine();
        if (otherModel)
            faults.model = "ZT-X99";
        test::TestRadio radio(faults);
        test::DialogState s(language);
        const QString device = QString::fromStdString(radio.Device());
        s.state.PortOverride = device;
        s.state.portList = std::make_shared<FixedPortInfo>(QList<PortInfo>{
            PortInfo{device, QStringLiteral("Test cable"), QString(), QString(), -1, -1, QString()}});
        s.answers.replies = {button::Cancel};
        frmClone clone(s.state, nullptr, TransferPlan::FullWrite());
        clone.Run();
        QCOMPARE(s.answers.asked.size(), 1);
        const MessageRequest &asked = s.answers.asked.first();
        QCOMPARE(asked.icon, AskIcon::Error);
        if (otherModel) {
            QCOMPARE(asked.text, language ? QStringLiteral("机型错误！") : QStringLiteral("Model error!"));
            QCOMPARE(asked.title, QStringLiteral("Warning"));
            QCOMPARE(radio.Count('G'), 1);
        } else {
            QCOMPARE(asked.text, GetText(language, 1607) + QLatin1Char('\n') +
                                     (language ? QStringLiteral("端口：") : QStringLiteral("Port: ")) +
                                     device + QStringLiteral(" (Test cable)"));
            QCOMPARE(asked.buttons, button::Retry | button::Cancel);
            QCOMPARE(radio.Count('G'), 3); // the handshake's automatic repeats came first
        }
        QCOMPARE(radio.Count('W'), 0);
        QVERIFY(!clone.TransferComplete());
    }

    // SIGTERM, Ctrl+C or a closed terminal during a transfer: the transfer ends the way Cancel ends it
    // (the end command is the last frame, the port is closed), a question on screen is cancelled, and
    // only then does the program quit, with 128 + the signal's number.
    void aTerminationSignalEndsTheTransferCleanly_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("asking");
        QTest::newRow("SIGTERM while writing") << int(SIGTERM) << false;
        QTest::newRow("SIGINT while writing") << int(SIGINT) << false;
        QTest::newRow("SIGHUP while writing") << int(SIGHUP) << false;
        QTest::newRow("SIGTERM while asking Retry or Cancel") << int(SIGTERM) << true;
    }
    void aTerminationSignalEndsTheTransferCleanly() {
        QFETCH(int, signal);
        QFETCH(bool, asking);
        test::RadioFaults faults = NoisyLine();
        if (!asking) {
            faults = {};
            faults.paced = true; // a whole write takes about a second
            faults.turnaroundMs = 8;
        }
        test::TestRadio radio(faults);
        radio.SetMemory(RadioMemory());
        test::DialogState s;
        const QString device = QString::fromStdString(radio.Device());
        s.state.PortOverride = device;
        if (asking)
            s.state.messageHook = nullptr; // a real message box waits for a person
        EndOnSignal ending(s.state);
        int quitStatus = 0;
        ending.Quit = [&](int status) { quitStatus = status; };
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("received: the transfer in progress is "
                                                               "cancelled, then the program ends")));
        frmClone clone(s.state, nullptr, TransferPlan::FullWrite());
        QTimer poke;
        connect(&poke, &QTimer::timeout, this, [&] {
            const bool now = asking
                                 ? qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr
                                 : radio.Count('W') >= 3;
            if (now) {
                poke.stop();
                ::raise(signal);
            }
        });
        poke.start(5);
        clone.Run(); // returns once the window has closed
        QVERIFY(!poke.isActive());
        QTRY_COMPARE(quitStatus, 128 + signal);
        QVERIFY(s.state.endRequested);
        QVERIFY(!clone.TransferComplete());
        QTRY_VERIFY(!radio.Frames().empty() && radio.Frames().back() == "E");
        QVERIFY(radio.Count('W') < 63);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QSerialPort probe; // the port was given back
        probe.setPortName(device);
        QVERIFY(probe.open(QIODevice::ReadWrite));
    }
};

QTEST_MAIN(TestCloneWindow)
#include "test_clone_window.moc"

#include "gui/radio/clone_window.h"

#include "core/radiolink/clone_transfer.h"
#include "support/gui_support.h"
#include "support/test_radio.h"

#include <QLabel>
#include <QtTest>

using namespace velor;

namespace {
std::array<uint8_t, 4096> RadioMemory() {
    std::array<uint8_t, 4096> m{};
    for (size_t a = 0; a < m.size(); ++a)
        m[a] = static_cast<uint8_t>(a * 5 + 1);
    std::memcpy(m.data() + kModelId, kModelName, 6);
    return m;
}
} // namespace

class TestCloneWindow : public QObject {
    Q_OBJECT

private slots:
    void statusLineReachesTheEndBeforeTheMessage() {
        test::TestRadio radio;
        radio.SetMemory(RadioMemory());
        test::DialogState s;
        s.state.PortOverride = QString::fromStdString(radio.Device());
        frmClone clone(s.state, nullptr, TransferPlan::FullRead());
        QString lineAtMessage;
        const auto record = s.state.messageHook;
        s.state.messageHook = [&](const MessageRequest &request) {
            lineAtMessage = clone.StatusLabel()->text();
            return record(request);
        };
        clone.Run();
        QCOMPARE(s.answers.Texts(), QStringList{QStringLiteral("Reading completed!")});
        // Progress lines are paced, but the last one is on the label when the message shows.
        QCOMPARE(lineAtMessage, QStringLiteral("Now Reading !   100.00%"));
        QVERIFY(clone.ReadCommitted());
        QCOMPARE(s.state.TransferDirection, 0);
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
};

QTEST_MAIN(TestCloneWindow)
#include "test_clone_window.moc"

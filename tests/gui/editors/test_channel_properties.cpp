#include "core/codeplug/channel_codec.h"
#include "gui/editors/channels/channel_properties_dialog.h"
#include "gui/shell/shell_fixture.h"
#include "support/app_windows.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

// Edit > Channel Properties...: one form for the selected channels, the changed fields set in all of
// them in one step.
class TestChannelProperties : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int counter = 0;
    QString Ini() { return dir.filePath(QStringLiteral("s%1.ini").arg(++counter)); }

    // Three channels that share some values and differ in others (band A 144-146 MHz, no band plan):
    //   1: 145.00000 simplex, 100.0 both ways, ALPHA, High, Wide
    //   2: 145.50000 simplex, 100.0 / 88.5,    BETA,  High, Narrow, Opt Signal DTMF
    //   3: 144.80000 -> 145.40000, 100.0 / None, GAMMA, Low, Wide
    struct Fixture : test::ShellFixture {
        frmChannel *grid;
        explicit Fixture(const QString &ini, const QString &language = QString())
            : ShellFixture(ini, language), grid(test::ChannelWindow(*window)) {
            state.bandPlan = BandPlan::None;
            const auto type = [this](int c, std::initializer_list<std::pair<int, const char *>> cells) {
                for (const auto &[column, text] : cells)
                    QVERIFY2(!grid->TypeCell(c, column, QString::fromUtf8(text)).why.IsSet(), text);
            };
            type(1, {{col::Rx, "145"}, {col::Decode, "100"}, {col::Encode, "100"}, {col::Name, "ALPHA"}});
            type(2, {{col::Rx, "145.5"},
                     {col::Decode, "100"},
                     {col::Encode, "88.5"},
                     {col::Name, "BETA"},
                     {col::Bandwidth, "Narrow"},
                     {col::OptSignal, "DTMF"}});
            type(3, {{col::Rx, "144.8"},
                     {col::Tx, "145.4"},
                     {col::Decode, "100"},
                     {col::Name, "GAMMA"},
                     {col::Power, "Low"}});
        }
        QString Cell(int row, int column) const { return grid->GetGrid().TextMatrix(row, column); }
        void Select(std::initializer_list<int> rows) {
            QItemSelectionModel *selection = grid->ChannelGrid->selectionModel();
            selection->clearSelection();
            for (int r : rows)
                selection->select(grid->ChannelGrid->model()->index(r - 1, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // Opens the form from the Edit menu and hands it to `edit`; OK when `edit` leaves it open.
        QString Edit(const std::function<void(ChannelPropertiesDialog *)> &edit) {
            return test::WithModal([&] { window->Dispatch(QStringLiteral("miChannelProperties")); },
                                   [&](QWidget *w) {
                                       auto *dialog = qobject_cast<ChannelPropertiesDialog *>(w);
                                       QVERIFY(dialog);
                                       edit(dialog);
                                       if (dialog->isVisible())
                                           dialog->accept();
                                   });
        }
    };

    // "column=text": a list item chosen by its text, or a text typed key by key into a cleared field.
    static void Enter(ChannelPropertiesDialog *dialog, const QString &edit) {
        const int column = edit.section(QLatin1Char('='), 0, 0).toInt();
        const QString text = edit.section(QLatin1Char('='), 1, -1);
        QWidget *field = dialog->Field(column);
        QVERIFY2(field, qPrintable(edit));
        auto *combo = qobject_cast<QComboBox *>(field);
        if (combo && !combo->isEditable()) {
            const int index = combo->findText(text);
            QVERIFY2(index >= 0, qPrintable(edit));
            combo->setCurrentIndex(index);
            return;
        }
        QLineEdit *box = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(field);
        box->clear();
        QTest::keyClicks(field, text);
    }

private slots:
    // A field shows the value the channels share; where they differ, "(multiple values)": the
    // placeholder of a text field, the first item of a list.
    void sharedAndMultipleValues_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown"); // empty: multiple values
        QTest::newRow("rx differs") << "" << int(col::Rx) << "";
        QTest::newRow("tx differs") << "" << int(col::Tx) << "";
        QTest::newRow("decode shared") << "" << int(col::Decode) << "100.0";
        QTest::newRow("encode differs") << "" << int(col::Encode) << "";
        QTest::newRow("name differs") << "" << int(col::Name) << "";
        QTest::newRow("power differs") << "" << int(col::Power) << "";
        QTest::newRow("scan add shared") << "" << int(col::ScanAdd) << "Yes";
        QTest::newRow("bcl shared") << "" << int(col::Bcl) << "Off";
        QTest::newRow("scrambler number shared") << "" << int(col::ScramblerNo) << "1";
        QTest::newRow("opt signal differs") << "" << int(col::OptSignal) << "";
        QTest::newRow("chinese: power differs") << "1" << int(col::Power) << "";
        QTest::newRow("chinese: decode shared") << "1" << int(col::Decode) << "100.0";
    }
    void sharedAndMultipleValues() {
        QFETCH(QString, language);
        QFETCH(int, column);
        QFETCH(QString, shown);
        Fixture f(Ini(), language.isEmpty() ? QString() : language);
        f.Select({1, 2, 3});
        const QString multiple =
            language.isEmpty() ? QStringLiteral("(multiple values)") : QStringLiteral("（多个值）");
        QCOMPARE(MultipleValuesText(language.isEmpty() ? 0 : 1), multiple);
        QCOMPARE(f.Edit([&](ChannelPropertiesDialog *d) {
            QWidget *field = d->Field(column);
            QVERIFY(field);
            auto *combo = qobject_cast<QComboBox *>(field);
            if (combo && !combo->isEditable()) {
                QCOMPARE(combo->currentText(), shown.isEmpty() ? multiple : shown);
                QCOMPARE(combo->itemText(0) == multiple, shown.isEmpty());
                return;
            }
            QLineEdit *box = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(field);
            QCOMPARE(box->text(), shown);
            QCOMPARE(box->placeholderText(), shown.isEmpty() ? multiple : QString());
            d->reject();
        }),
                 QStringLiteral("ChannelPropertiesDialog"));
        // Columns the grid does not show (Vox, Option, AutoResponse) and the channel number have none.
        QCOMPARE(test::WithModal([&] { f.window->Dispatch(QStringLiteral("miChannelProperties")); },
                                 [&](QWidget *w) {
                                     auto *d = qobject_cast<ChannelPropertiesDialog *>(w);
                                     for (int c : {col::Number, col::Vox, col::Option, col::AutoResponse})
                                         QVERIFY(!d->Field(c));
                                 }),
                 QStringLiteral("ChannelPropertiesDialog"));
    }

    // Only the fields changed are set, in every selected channel; the others keep each channel's own
    // value; one Undo takes the whole edit back.
    void changedFieldsOnly_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("cells"); // "row:column=text" after the edit
        QTest::newRow("power") << QStringList{"5=Low"}
                               << QStringList{"1:5=Low",    "2:5=Low",   "3:5=Low",  "1:7=Wide",
                                              "2:7=Narrow", "1:4=100.0", "2:4=88.5", "3:4=None",
                                              "1:10=ALPHA", "3:10=GAMMA"};
        // Typed as in a grid's tone cell: keys that do not continue a tone are dropped.
        QTest::newRow("decode typed")
            << QStringList{"3=8x8.5"} << QStringList{"1:3=88.5", "2:3=88.5", "3:3=88.5", "1:4=100.0",
                                                     "2:4=88.5", "3:4=None", "2:5=High", "3:5=Low"};
        QTest::newRow("dcs and name") << QStringList{"4=d023n", "10=net"}
                                      << QStringList{"1:4=D023N", "2:4=D023N", "3:4=D023N", "1:10=NET",
                                                     "2:10=NET",  "3:10=NET",  "1:3=100.0"};
        // "=" in TX Freq: each channel simplex on its own receive frequency.
        QTest::newRow("tx simplex") << QStringList{"2=="}
                                    << QStringList{"3:1=144.80000", "3:2=144.80000", "1:2=145.00000",
                                                   "2:2=145.50000"};
        // A PTT ID chosen with Opt Signal None is taken by the channel that had DTMF too.
        QTest::newRow("opt signal then ptt id")
            << QStringList{"9=BOT", "16=None"}
            << QStringList{"1:9=BOT", "2:9=BOT", "3:9=BOT", "2:16=None", "2:7=Narrow"};
        QTest::newRow("nothing changed") << QStringList{} << QStringList{"2:16=DTMF", "3:5=Low", "1:4=100.0"};
    }
    void changedFieldsOnly() {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, cells);
        Fixture f(Ini());
        f.Select({1, 2, 3});
        const MemoryImage before = f.state.image();
        QCOMPARE(f.Edit([&](ChannelPropertiesDialog *d) {
            for (const QString &edit : edits)
                Enter(d, edit);
        }),
                 QStringLiteral("ChannelPropertiesDialog"));
        for (const QString &cell : cells) {
            const int row = cell.section(QLatin1Char(':'), 0, 0).toInt();
            const int column = cell.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0).toInt();
            QCOMPARE(f.Cell(row, column).trimmed(), cell.section(QLatin1Char('='), 1));
        }
        QVERIFY(f.answers.asked.isEmpty()); // nothing refused
        QCOMPARE(f.state.image() == before, edits.isEmpty());
        if (edits.isEmpty())
            return;
        f.window->Dispatch(QStringLiteral("miUndo"));
        QVERIFY(f.state.image() == before);
        QCOMPARE(f.Cell(2, col::Encode), QStringLiteral("88.5"));
    }

    // A value some channels cannot take is named (channel, column, reason) after the rest is set; the
    // channels that took it and the other fields keep their new values, and one Undo takes all back.
    void refusedValuesNamed_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<QStringList>("cells");
        // 145.5 + 0.8 MHz lies outside band A (144 up to 146 MHz); 145.0 + 0.8 and 144.8 + 0.8 do not.
        QTest::newRow("tx offset outside a band")
            << QList<int>{1, 2, 3} << QStringList{"2=+0.8", "5=Low"}
            << QStringList{"Channel 2, TX Freq: 146.3 MHz is outside 144–146 MHz"}
            << QStringList{"1:2=145.80000", "2:2=145.50000", "3:2=145.60000", "2:5=Low", "1:5=Low"};
        QTest::newRow("rx outside the bands")
            << QList<int>{1, 3} << QStringList{"1=150", "10=ZED"}
            << QStringList{"Channel 1, RX Freq: ", "Channel 3, RX Freq: "}
            << QStringList{"1:1=145.00000", "3:1=144.80000", "1:10=ZED", "3:10=ZED"};
        QTest::newRow("ptt id while opt signal is set")
            << QList<int>{1, 2} << QStringList{"9=EOT"}
            << QStringList{"Channel 2, PTT ID: PTT ID stays Off while Opt Signal is set"}
            << QStringList{"1:9=EOT", "2:9=Off"};
    }
    void refusedValuesNamed() {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, named);
        QFETCH(QStringList, cells);
        Fixture f(Ini());
        f.grid->TypeCell(2, col::Tx, QString()); // channel 2 receives only: no Encode
        QItemSelectionModel *selection = f.grid->ChannelGrid->selectionModel();
        selection->clearSelection();
        for (int r : rows)
            selection->select(f.grid->ChannelGrid->model()->index(r - 1, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (edits.first().startsWith(QLatin1String("2=")))
            f.grid->TypeCell(2, col::Tx, QStringLiteral("=")); // this case wants a transmit frequency
        const MemoryImage before = f.state.image();
        f.Edit([&](ChannelPropertiesDialog *d) {
            for (const QString &edit : edits)
                Enter(d, edit);
        });
        QCOMPARE(f.answers.asked.size(), 1);
        const QStringList lines = f.answers.asked.first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(),
                 QStringLiteral("The changes are set, except these values the channels did not take:"));
        QCOMPARE(lines.size(), named.size() + 1);
        for (int i = 0; i < named.size(); ++i)
            QVERIFY2(lines[i + 1].startsWith(named[i]), qPrintable(lines[i + 1]));
        for (const QString &cell : cells) {
            const int row = cell.section(QLatin1Char(':'), 0, 0).toInt();
            const int column = cell.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0).toInt();
            QCOMPARE(f.Cell(row, column).trimmed(), cell.section(QLatin1Char('='), 1));
        }
        f.window->Dispatch(QStringLiteral("miUndo"));
        QVERIFY(f.state.image() == before);
    }

    // An Encode typed for a channel that does not transmit is named in the message; in Chinese the
    // message names the channel and the column in Chinese.
    void refusalWordedInTheLanguage() {
        Fixture f(Ini(), QStringLiteral("1"));
        f.grid->TypeCell(2, col::Tx, QString());
        f.Select({1, 2});
        f.Edit([&](ChannelPropertiesDialog *d) { Enter(d, QStringLiteral("4=123")); });
        QCOMPARE(f.Cell(1, col::Encode), QStringLiteral("123.0"));
        QCOMPARE(f.answers.asked.size(), 1);
        const QString text = f.answers.asked.first().text;
        QVERIFY2(text.contains(
                     Tr(1, "channel-n-column-m-reason",
                        {QStringLiteral("2"), ColumnHeader(ChannelColumns()[col::Encode], 1), QString()})),
                 qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("Channel")), qPrintable(text));
    }

    // Many refusals: the message names the first ones and holds all of them in its details.
    void manyRefusalsInTheDetails() {
        std::vector<RefusedProperty> refused;
        for (int c = 1; c <= 20; ++c)
            refused.push_back({c, col::Rx, {QT_TRID_NOOP("n-is-not-a-frequency"), {QStringLiteral("x")}}});
        const MessageRequest message = RefusedMessage(refused, 0);
        QCOMPARE(message.text.count(QLatin1Char('\n')), 13); // the heading, 12 channels, "... and 8 more"
        QVERIFY(message.text.endsWith(QStringLiteral("… and 8 more (Show Details)")));
        QCOMPARE(message.details.count(QLatin1Char('\n')), 19);
        QVERIFY(message.details.contains(QStringLiteral("Channel 20, RX Freq: ")));
    }

    // Ctrl+E on the grid opens the form for the current row when no rows are selected; empty rows are
    // left out of it, and with no channel among the rows a message says so instead.
    void keyAndEmptyRows() {
        Fixture f(Ini());
        frmChannel *grid = f.grid;
        // Ctrl+E while the grid has the focus; the heading of the form that opened, if one did.
        const auto ctrlE = [&] {
            QString heading;
            if (!test::ShowActive(*f.window))
                return QStringLiteral("not active");
            grid->ChannelGrid->setFocus();
            test::WithModal(
                [&] { QTest::keyClick(grid->ChannelGrid, Qt::Key_E, Qt::ControlModifier); },
                [&](QWidget *w) { heading = w->findChild<QLabel *>(QStringLiteral("LblChannels"))->text(); });
            return heading;
        };
        grid->ChannelGrid->clearSelection();
        grid->GetGrid().SetCurrent(3, col::Name);
        QCOMPARE(ctrlE(), QStringLiteral("Channel 3"));
        f.Select({2, 3, 4, 5, 1});
        QCOMPARE(ctrlE(), QStringLiteral("3 channels: 1-3"));

        f.Select({7, 8});
        const MemoryImage before = f.state.image();
        QCOMPARE(ctrlE(), QString()); // no form
        QCOMPARE(f.answers.Texts(),
                 QStringList{QStringLiteral(
                     "The selected rows hold no channel: type a receive frequency to make one.")});
        QVERIFY(f.state.image() == before);
    }

    // An emptied RX Freq does not delete the channel (Delete does, after asking); the other fields of
    // the form are still set.
    void emptiedReceiveFrequencyKeepsTheChannel() {
        Fixture f(Ini());
        f.Select({3});
        f.Edit([&](ChannelPropertiesDialog *d) {
            auto *rx = qobject_cast<QLineEdit *>(d->Field(col::Rx));
            QCOMPARE(rx->text(), QStringLiteral("144.80000"));
            rx->clear();
            Enter(d, QStringLiteral("5=High"));
        });
        QCOMPARE(f.Cell(3, col::Rx), QStringLiteral("144.80000"));
        QCOMPARE(f.Cell(3, col::Power), QStringLiteral("High"));
        QVERIFY(f.answers.asked.isEmpty());
    }

    // By keyboard alone: Ctrl+E, Tab down to Decode, the tone, Enter - set in every selected channel.
    void keyboardOnly() {
        Fixture f(Ini());
        f.Select({1, 2, 3});
        QVERIFY(test::ShowActive(*f.window));
        f.grid->ChannelGrid->setFocus();
        test::WithModal([&] { QTest::keyClick(f.grid->ChannelGrid, Qt::Key_E, Qt::ControlModifier); },
                        [&](QWidget *w) {
                            QVERIFY(QTest::qWaitForWindowActive(w));
                            QTRY_COMPARE(QApplication::focusWidget(),
                                         static_cast<ChannelPropertiesDialog *>(w)->Field(col::Rx));
                            test::Key(Qt::Key_Tab);
                            test::Key(Qt::Key_Tab);
                            test::Type(QStringLiteral("88.5"));
                            test::Key(Qt::Key_Return);
                            QVERIFY(!w->isVisible());
                        });
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(f.Cell(c, col::Decode), QStringLiteral("88.5"));
        QCOMPARE(f.Cell(1, col::Encode), QStringLiteral("100.0"));
    }

    // The Edit menu and the grid's context menu offer the form, with its key.
    void offeredInTheMenus() {
        Fixture f(Ini());
        QAction *entry = f.window->Action(QStringLiteral("miChannelProperties"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Channel &Properties..."));
        QCOMPARE(entry->shortcut().toString(), QStringLiteral("Ctrl+E"));
        QVERIFY(f.window->Menu(QStringLiteral("miEdit"))->actions().contains(entry));
        bool inRowMenu = false;
        for (QAction *a : f.grid->RowActions())
            inRowMenu = inRowMenu || (a && a->text() == QStringLiteral("Channel Properties...") &&
                                      a->shortcut().toString() == QStringLiteral("Ctrl+E"));
        QVERIFY(inRowMenu);
        f.window->Dispatch(QStringLiteral("miChinese"));
        entry = f.window->Action(QStringLiteral("miChannelProperties"));
        QCOMPARE(entry->shortcut().toString(), QStringLiteral("Ctrl+E"));
        QCOMPARE(entry->text(), Tr(1, "channel-properties-menu"));
    }
};

QTEST_MAIN(TestChannelProperties)
#include "test_channel_properties.moc"

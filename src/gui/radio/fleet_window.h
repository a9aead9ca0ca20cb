#pragma once

#include "core/codeplug/memory_image.h"
#include "core/fleet/unit_run_log.h"
#include "core/fleet/units_table.h"
#include "core/radiolink/write_verify.h"
#include "gui/widgets/program_state.h"

#include <QDialog>
#include <QSet>

#include <memory>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace velor {

class QSerialPortLink;

// Program Several Radios: the open configuration written to one radio after another, each with its own
// identity from a units table. The table is opened from a CSV file or typed, and checked as it is typed;
// then the run asks for each radio in turn ("Connect radio unit03 and press Start"), writes it with its
// identity, reads it back and marks it done or failed with the reason. Skip, Retry and Stop steer the
// run; every radio gets its write backup; a log beside the units file keeps what became of each, so a
// run can be taken up again later, and is shown at the end.
class FleetWindow : public QDialog {
    Q_OBJECT
public:
    FleetWindow(ProgramState &state, QWidget *parent = nullptr);
    ~FleetWindow() override;

    // Loads a units table file into the grid, and what its log says is done already.
    bool OpenUnitsFile(const QString &path);
    // The units file the run saves to and logs beside; empty while the table was only typed.
    const QString &UnitsFile() const { return unitsFile; }
    // The table as checked last.
    const UnitsTable &Checked() const { return checked; }
    // The unit the run is at; empty when no run is going on.
    QString CurrentUnit() const;
    bool Programming() const { return programmer->Running(); }

    QTableWidget *tblUnits;
    QListWidget *lstProblems;
    QLabel *lblPrompt;
    QLabel *lblStatus;
    QPlainTextEdit *txtLog;
    QPushButton *cmdOpen;
    QPushButton *cmdSave;
    QPushButton *cmdAddRow;
    QPushButton *cmdStart;
    QPushButton *cmdSkip;
    QPushButton *cmdRetry;
    QPushButton *cmdStop;
    QPushButton *cmdClose;

protected:
    void reject() override;

private:
    enum class Phase { Editing, Waiting, Programming, Failed, Finished };

    void Check();
    bool SaveUnitsFile(const QString &path);
    void ChooseOpen();
    void ChooseSave();
    void Start();
    void Skip();
    void Retry();
    void Stop();
    void ProgramCurrent();
    void OnProgrammed(const WriteVerifyOutcome &outcome);
    void Log(UnitResult result, const QString &detail);
    void NextUnit();
    void ShowResult(const QString &unit, const QString &text);
    void ShowLog();
    void SetPhase(Phase next);
    QString FailureText(const WriteVerifyOutcome &outcome) const;
    QString RefusalText(const UnitRefusal &r) const;
    QString AskFile(bool save, const QString &proposed);

    ProgramState &state;
    MemoryImage base;
    QString unitsFile;
    UnitsTable checked;
    QList<int> lineRows; // the grid row each line of the checked text came from (index = line - 2)
    QSet<QString> done;  // units done, in this run or earlier ones
    int current = -1;    // index in checked.units
    QString device;
    Phase phase = Phase::Editing;
    bool loading = false;
    std::unique_ptr<QSerialPortLink> link;
    WriteVerify *programmer;
};

} // namespace velor

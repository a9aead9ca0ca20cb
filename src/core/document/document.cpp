#include "core/document/document.h"

#include "core/radiolink/transfer_plan.h"

#include <QDir>
#include <QFileInfo>

namespace velor {

void Document::Start() {
    fileName = QStringLiteral("Untitled.tw");
    ResetBandLimits(plug);
    New();
}

void Document::New() {
    NewImage(plug); // takes the snapshot: the new save point
    file.clear();
    stamp = FileStamp{};
    ResetHistory();
    emit stateChanged();
}

void Document::New(const BandLimits &bands) {
    plug.bands = bands;
    New();
}

void Document::ChangeBands(const BandLimits &bands) {
    RecordChange(); // what was edited before is a step of its own
    plug.bands = bands;
    NewImage(plug);
    file.clear();
    stamp = FileStamp{};
    fileName = QStringLiteral("Untitled");
    MarkSaved(); // a step of its own, and the new save point
}

void Document::AdoptRead(const MemoryImage &radio) {
    plug.image = radio;
    // Tone tables, snapshot, then the bands: limits reset after the snapshot stay a change.
    AfterRead(plug);
    file.clear();
    stamp = FileStamp{};
    RecordChange();
    emit stateChanged(); // the save point moved even when the image did not
}

LoadResult Document::Open(const QString &path) {
    LoadResult result = LoadDataFile(path);
    if (result.outcome != LoadOutcome::Ok)
        return result;
    AdoptOpened(result.image, path);
    stamp = StampFile(path);
    return result;
}

void Document::AdoptOpened(const MemoryImage &loaded, const QString &path) {
    file = path;
    fileName = path; // the next Save As proposes the file that was opened
    stamp = FileStamp{};
    plug.image = loaded;
    LoadBandLimits(plug);
    ResetHistory();
    plug.snapshot = loaded; // limits reset from the model row are a change not yet saved
    emit stateChanged();
}

void Document::AdoptImport(const MemoryImage &imported) {
    plug.image = imported;
    LoadBandLimits(plug); // invalid limits fall back to 144-146 MHz
    RecordChange();       // one step, taken back as a whole
}

void Document::AdoptTextImport(const MemoryImage &imported, const QString &textPath) {
    file.clear();
    stamp = FileStamp{};
    const QFileInfo text(textPath);
    fileName = text.dir().filePath(text.completeBaseName() + QStringLiteral(".dat"));
    AdoptImport(imported);
}

SaveResult Document::SaveTo(const QString &path) {
    fileName = path;
    SaveResult result = SaveDataFile(path, plug.image);
    if (!result.ok)
        return result;
    file = path;
    stamp = StampFile(path);
    MarkSaved();
    return result;
}

void Document::Restore(const Configuration &configuration) {
    plug.image = configuration.image;
    plug.bands = configuration.bands;
    recorded = configuration;
    emit stateChanged();
}

void Document::RecordChange() {
    const Configuration now = Current();
    if (now == recorded)
        return;
    // Values the editors only normalise on their way back (right after a file was loaded) are no step.
    const bool normalisedOnly =
        now.bands == recorded.bands && AsWritten(now.image) == AsWritten(recorded.image);
    const Configuration before = recorded;
    recorded = now;
    if (!normalisedOnly)
        emit stepRecorded(ConfigurationChange{before, now});
    emit stateChanged();
}

void Document::MarkSaved() {
    RecordChange();
    TakeSnapshot(plug);
    emit stateChanged();
}

void Document::ResetHistory() {
    recorded = Current();
    emit historyReset();
}

} // namespace velor

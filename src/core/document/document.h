#pragma once

#include "core/codeplug/memory_image.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_stamp.h"
#include "core/document/configuration.h"

#include <QObject>
#include <QString>

namespace velor {

// One step of the undo history: the configuration before and after one user action.
struct ConfigurationChange {
    Configuration before;
    Configuration after;
};

// The configuration being edited, as one document: the image, the band limits its frequencies are read
// against, the snapshot of the last save point, the data file it belongs to and the name a save proposes.
// The rules by which a whole image comes in (start, New, a change of bands, a read from the radio, an
// opened file, an import, undo and redo) live here, so that every front end takes an image in the same
// way. Every change becomes one step, announced by stepRecorded; the front end that offers Undo and Redo
// keeps the steps and hands a configuration back through Restore.
class Document : public QObject {
    Q_OBJECT
public:
    Document() = default;

    // The image the editors read and write through the typed regions. Whatever they write counts once
    // RecordChange has seen it.
    MemoryImage &Image() { return plug.image; }
    const MemoryImage &Image() const { return plug.image; }
    // The band limits frequencies are read and entered against (they follow the model row).
    const BandLimits &Bands() const { return plug.bands; }
    // The image as it was at the last save point.
    const MemoryImage &Snapshot() const { return plug.snapshot; }
    // The configuration as it stands.
    Configuration Current() const { return CurrentConfiguration(plug); }
    // True when the configuration differs from the save point in anything a save would keep (values
    // the editors only normalise on their way back are no change).
    bool Modified() const { return ChangedSinceSnapshot(plug); }

    // The name Save As proposes: "Untitled.tw" at start, the file last opened or saved, "Untitled" after
    // a change of bands, a name beside an imported text.
    const QString &CurrentFileName() const { return fileName; }
    // The data file the configuration was opened from or saved to; empty for a new image, one read from
    // the radio or one imported from text (Save then asks for a name).
    const QString &CurrentFile() const { return file; }
    // True when something else wrote the current file since it was opened or saved here.
    bool FileChangedOnDisk() const { return ChangedOnDisk(file, stamp); }

    // The power-on password a new image gets (six digits).
    void SetDefaultPin(const QString &pin) { plug.defaultPin = pin; }

    // Program start: both bands 144-146 MHz, the default image, "Untitled.tw", a new history.
    void Start();
    // The default image for the bands in use (or for `bands`): no file, a new history, a save point.
    // The proposed name stays.
    void New();
    void New(const BandLimits &bands);
    // Another band model: the default image for `bands`, proposed as "Untitled". One step (after the
    // step of any change not yet recorded), and the new save point.
    void ChangeBands(const BandLimits &bands);
    // The whole image as the radio sent it: the program's tone tables, the bands from the model row
    // (144-146 MHz, stored, when its limits are not valid). One step; the save point is the image as it
    // came, so limits that had to be reset are a change not yet saved. The image belongs to no file.
    void AdoptRead(const MemoryImage &radio);
    // Reads and checks a data file; when it is one, takes its image (AdoptOpened) and remembers what the
    // file held. Anything else leaves the document as it was.
    LoadResult Open(const QString &path);
    // An image loaded from the data file `path`: the bands from its model row, a new history; the save
    // point is the file as it came, so limits that had to be reset are a change not yet saved.
    void AdoptOpened(const MemoryImage &loaded, const QString &path);
    // An image changed from outside the editors (a channel list imported into it): the bands from its
    // model row; one unsaved step.
    void AdoptImport(const MemoryImage &imported);
    // A whole configuration imported from the text file `textPath`: as AdoptImport, and the configuration
    // is the text's now, not a data file's: Save asks for a name, proposing one beside the text.
    void AdoptTextImport(const MemoryImage &imported, const QString &textPath);
    // Saves the image as the data file `path`, which becomes the proposed name even when the save fails;
    // when written, the current file and the new save point.
    SaveResult SaveTo(const QString &path);
    // Takes a configuration back as a whole (undo, redo); no step of its own.
    void Restore(const Configuration &configuration);

    // Makes whatever changed since the last step one step (nothing when it changed only in what the
    // editors normalise on their way back).
    void RecordChange();
    // The configuration as it is now counts as saved: any change first becomes a step.
    void MarkSaved();

signals:
    // A change became one step of the history.
    void stepRecorded(const velor::ConfigurationChange &change);
    // The history starts anew: nothing before this can be taken back.
    void historyReset();
    // The configuration or its save point changed through one of the rules above: whether it is
    // modified may have changed.
    void stateChanged();

private:
    void ResetHistory();

    Codeplug plug;
    QString fileName = QStringLiteral("Untitled.tw");
    QString file;
    FileStamp stamp;        // what `file` held when it was opened or saved here
    Configuration recorded; // the configuration as the last step (or the start of the history) left it
};

} // namespace velor

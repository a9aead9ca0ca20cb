#pragma once

#include "core/codeplug/memory_image.h"
#include "core/formats/geo_position.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace velor::cli {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// The output was written, but without some of the input: rows of a channel list that did not fit.
constexpr int kExitPartial = 3;

// Prints to stderr / stdout (UTF-8, newline added; a file name's bytes as they were given). A failed
// write to stdout is remembered for FinishOutput.
void Err(const QString &text);
void Out(const QString &text);
// Flushes and closes standard output once the command has run. When anything written to it was lost
// (a full disk, /dev/full, a closed stdout) the reason goes to stderr and a successful `status`
// becomes kExitFailure; otherwise `status` is returned as it is.
int FinishOutput(int status);
// Standard input, output and error that the caller closed are opened on /dev/null, stdout and stderr
// for reading only: no file or serial port the command opens can take their numbers (and receive what
// is printed), and a write to a closed stdout fails as it should. Called first thing in main.
void ReserveStandardDescriptors();

// Prints what is wrong with the command line (when `reason` is not empty) and the usage line to stderr;
// returns kExitUsage.
int UsageError(const QString &usage, const QString &reason = QString());

// Parses a subcommand's arguments; on --help prints help and returns kExitOk; on a usage error (unknown
// option, a missing or empty option value, an option given twice, a missing `required` option, fewer or
// more than `positionalCount` arguments) prints the reason and the usage line and returns kExitUsage;
// nullopt when parsing succeeded and the command should run.
std::optional<int> Parse(QCommandLineParser &parser, const QStringList &args, const QString &usage,
                         int positionalCount, const QList<QCommandLineOption> &required = {});

// Loads a data file with the checks of Open; on failure prints the message and returns nullopt. "-"
// is standard input.
std::optional<MemoryImage> LoadImageFile(const QString &path);
// "-" (standard input), /dev/stdin, /dev/fd/N and /proc/self/fd/N: what the shell connected (a pipe,
// `<(...)`), read as a stream whatever it is, and only once.
bool IsStandardInputOrDescriptor(const QString &path);
// Reads at most `limit` bytes of an input file (a raw image, a text); on failure prints the system's
// reason and returns nullopt. "-" is standard input.
std::optional<QByteArray> ReadInputFile(const QString &path, qint64 limit);
// Saves the image as a data file (see WriteRaw); prints the system's error on failure.
bool SaveImageFile(const QString &path, const MemoryImage &image);
// Writes an output file, binary or text; prints the system's error on failure. "-" is standard output.
// A regular file (or a new one) is replaced atomically, so a failure leaves the old file whole; what is
// not a regular file (a named pipe, a device such as /dev/null, /dev/stdout) is written directly.
bool WriteRaw(const QString &path, const QByteArray &content);

// A band model as the command line names it: "144-146".
QString BandName(const BandModel &band);
// The radio's band models as the command line lists them: "144-146, 136-174, 430-440 or 400-480".
QString BandChoices();
// "144-146" and friends: one of the radio's band models; nullopt for any other text.
std::optional<BandModel> ParseBand(const QString &text);
// The image of New for the band models of band A and band B, with the default password of the settings.
MemoryImage NewImageFor(BandModel bandA, BandModel bandB);

int RunNew(const QStringList &args);
int RunEncode(const QStringList &args);
int RunDecode(const QStringList &args);
int RunDump(const QStringList &args);
int RunInfo(const QStringList &args);
int RunRead(const QStringList &args);
int RunWrite(const QStringList &args);
int RunVerify(const QStringList &args);
int RunExport(const QStringList &args);
int RunImport(const QStringList &args);
int RunPersonalize(const QStringList &args);

// The image of one unit of a units table, named on the command line as UNITS.csv:NAME: `base` with that
// unit's identity. A refused table (every refusal on stderr) or an unknown unit gives nullopt.
std::optional<MemoryImage> UnitImageFromArgument(const QString &argument, const MemoryImage &base);
int RunDoctor(const QStringList &args);
int RunSupportBundle(const QStringList &args);
int RunDiff(const QStringList &args);
int RunHistory(const QStringList &args);
int RunStock(const QStringList &args);

// The channels in use of `image` as CSV, written to `output`; the exit status.
int ExportChannelsCsvFile(const MemoryImage &image, const QString &output);
// Where the image a channel list goes into comes from: what the advice on rows outside its bands names.
struct CsvBase {
    MemoryImage image;
    QString file;            // the --base data file; empty for a new image
    bool bandsGiven = false; // a new image with the bands of --band-a and --band-b
};

// The image an import or a channel set goes into: the data file `baseFile`, or (when it is empty) a new
// image for the band ranges `bandA` and `bandB` (an empty range is the start band). nullopt after the
// reason is on stderr, with the exit status in `exit`.
std::optional<CsvBase> StartingImage(const QString &baseFile, const QString &bandA, const QString &bandB,
                                     bool bandsGiven, const QString &usage, int &exit);
// The same from the command line's --base, --band-a and --band-b options.
std::optional<CsvBase> StartingImage(const QCommandLineParser &parser, const QCommandLineOption &base,
                                     const QCommandLineOption &bandA, const QCommandLineOption &bandB,
                                     const QString &usage, int &exit);
// The channel number (1-128) given with `option` into `channel`, which keeps its value when the option is
// not given; false, with the usage error on stderr and its status in `exit`, for anything else.
bool ChannelNumberOption(const QCommandLineParser &parser, const QCommandLineOption &option, int &channel,
                         const QString &usage, int &exit);

// The bands the input is judged against: the base's, or 144-146 MHz (and a warning naming `what` is
// judged so) when the base file's limits are not valid.
BandLimits JudgedBands(const CsvBase &base, const QString &what);
// "3 rows are outside the bands of the new image (144–146 MHz): give the radio's bands with ..." for
// `howMany` ("3 rows are").
QString OutsideBandsAdvice(const QString &howMany, const CsvBase &base, const BandLimits &bands);

// Reads a channel CSV into the base (the skipped and changed rows, up to a screenful, and the counts on
// stderr) and saves the data file `output` with the rows that fit. Exit 0 when every row was imported,
// kExitPartial when rows were skipped, 1 when the file is not a channel list (nothing written).
int ImportChannelsCsvFile(const QString &csvPath, const CsvBase &base, bool replace, const QString &output);

// What a repeater directory import takes and where it puts it.
struct DirectoryChoice {
    std::optional<GeoPoint> near;
    std::optional<double> radiusKm;
    int limit = -1; // negative: no limit
    bool openOnly = false;
    int firstChannel = 1;
};

// Reads a repeater directory (the directory's JSON export or a channel CSV), puts the entries that match
// into the free channels of the base, nearest first, and saves the data file `output`. Exit 0; 3 when
// entries matched but did not fit, were outside the bands or could not be stored; 1 when the file is not
// a directory (nothing written). What was left out and why is counted on stderr.
int ImportDirectoryFile(const QString &path, const CsvBase &base, const DirectoryChoice &choice,
                        const QString &output);

} // namespace velor::cli

#pragma once

#include "gui/widgets/program_state.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace velor {

// The printed form of the configuration: the channels in use, then a page of the main settings. Built
// from the image alone, in the interface language.
struct ChannelReport {
    QString title;
    QString fileName;            // the data file's name, without its folder
    QString date;                // when the report was made
    QStringList columns;         // CH, Name, RX, TX, offset, Decode, Encode, Power, W/N, Scan Add
    QList<QStringList> channels; // one row per channel in use, in channel order
    QString noChannels;          // the line shown when no channel is in use
    QString settingsTitle;
    QList<std::pair<QString, QString>> settings; // label and value, in the order the options show them
    QString pageFooter;                          // "Page %1 of %2"
    int language = 0;
};

// Builds the report of `state`'s image at time `when`.
ChannelReport BuildChannelReport(const ProgramState &state, const QDateTime &when);
// The number of pages the report takes on that device, with its current page layout.
int ReportPageCount(const ChannelReport &report, QPagedPaintDevice &device);
// Draws the pages `firstPage`..`lastPage` (1-based; 0 for "to the end") on the device, `copies` times
// (collated: whole sets one after the other; else each page `copies` times), and returns how many pages
// it drew.
int RenderChannelReport(const ChannelReport &report, QPagedPaintDevice &device, int firstPage = 1,
                        int lastPage = 0, int copies = 1, bool collate = true);
// Writes the report as a PDF file, atomically; false with `error` set when the file cannot be written.
bool WriteReportPdf(const ChannelReport &report, const QString &path, QString *error = nullptr);

// File > Print...: the system print dialog (page range, copies), then the report on the chosen printer.
// `printer` replaces the system's printer (tests print into a PDF this way).
void PrintChannelReport(ProgramState &state, QWidget *parent, QPrinter *printer = nullptr);
// File > Print Preview...: the report in the print preview window, from which it can be printed.
void PreviewChannelReport(ProgramState &state, QWidget *parent);
// File > Export PDF...: asks for a file name (proposing the data file's name with ".pdf") and writes the
// report there; true when the file was written.
bool ExportChannelReportPdf(ProgramState &state, QWidget *parent);

} // namespace velor

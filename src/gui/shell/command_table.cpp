#include "gui/shell/command_table.h"

#include "core/i18n/tr.h"

#include "gui/shell/main_window.h"
#include "gui/shell/window_registry.h"

#include <QDialog>

#include <algorithm>

namespace velor {

QString Caption::In(int language) const {
    if (Empty())
        return QString();
    return Tr(language, id);
}

const std::vector<MenuSpec> &Menus() {
    static const std::vector<MenuSpec> menus{
        {"miFile", {/*% "&File" */ QT_TRID_NOOP("txt-1000")}},
        {"miEdit", {/*% "&Edit" */ QT_TRID_NOOP("txt-1006")}},
        {"miProgram", {/*% "&Program" */ QT_TRID_NOOP("txt-1015")}},
        {"miView", {/*% "&View" */ QT_TRID_NOOP("txt-1018")}},
        {"miWindow", {/*% "&Window" */ QT_TRID_NOOP("txt-1023")}},
        {"miLanguage", {/*% "&Language" */ QT_TRID_NOOP("txt-1029")}},
        {"miHelp", {/*% "&Help" */ QT_TRID_NOOP("txt-1034")}},
    };
    return menus;
}

namespace {
// The table itself; only the registration of the windows' factories writes into it.
std::vector<Command> &Table() {
    using K = CommandKind;
    static std::vector<Command> commands{
        // File
        {.key = "miNew",
         .menu = "miFile",
         .caption = {/*% "&New" */ QT_TRID_NOOP("txt-1001")},
         .shortcut = "Ctrl+N",
         .icon = "new",
         .toolSlot = 11,
         .toolCaption = {/*% "New" */ QT_TRID_NOOP("txt-1040")},
         .run = [](MDIForm1 &w) { w.NewCommand(); }},
        {.key = "miOpen",
         .menu = "miFile",
         .caption = {/*% "&Open..." */ QT_TRID_NOOP("txt-1002")},
         .shortcut = "Ctrl+O",
         .icon = "open",
         .toolSlot = 12,
         .toolCaption = {/*% "Open" */ QT_TRID_NOOP("txt-1041")},
         .run = [](MDIForm1 &w) { w.Open(); }},
        {.key = "miRecent",
         .menu = "miFile",
         .caption = {/*% "Recent &Files" */ QT_TRID_NOOP("recent-files")},
         .kind = K::Submenu},
        {.key = "miBackups",
         .menu = "miFile",
         .caption = {/*% "Open &Backup Folder" */ QT_TRID_NOOP("open-backup-folder")},
         .run = [](MDIForm1 &w) { w.OpenBackupFolder(); }},
        {.key = "miHistory",
         .menu = "miFile",
         .caption = {/*% "&History..." */ QT_TRID_NOOP("history-menu")},
         .kind = K::ModalWindow,
         .rawBytes = true},
        {.key = "miCompareFile",
         .menu = "miFile",
         .caption = {/*% "Co&mpare With File..." */ QT_TRID_NOOP("compare-with-file-menu")},
         .kind = K::ModalWindow,
         .rawBytes = true},
        {.key = "miCompareBackup",
         .menu = "miFile",
         .caption = {/*% "Compare With Bac&kup..." */ QT_TRID_NOOP("compare-with-backup-menu")},
         .kind = K::ModalWindow,
         .rawBytes = true},
        {.key = "miSave",
         .menu = "miFile",
         .separatorBefore = true,
         .caption = {/*% "&Save" */ QT_TRID_NOOP("save")},
         .shortcut = "Ctrl+S",
         .icon = "save",
         .toolSlot = 13,
         .toolCaption = {/*% "Save" */ QT_TRID_NOOP("txt-1042")},
         .run = [](MDIForm1 &w) { w.Save(); }},
        {.key = "miSaveAs",
         .menu = "miFile",
         .caption = {/*% "Save &As..." */ QT_TRID_NOOP("save-as")},
         .shortcut = "Ctrl+Shift+S",
         .run = [](MDIForm1 &w) { w.SaveAs(); }},
        {.key = "miImportText",
         .menu = "miFile",
         .separatorBefore = true,
         .caption = {
             /*% "&Import Configuration from Text..." */ QT_TRID_NOOP("import-configuration-from-text")},
         .run = [](MDIForm1 &w) { w.ImportTextCommand(); }},
        {.key = "miExportText",
         .menu = "miFile",
         .caption = {/*% "Export Configuration as &Text..." */ QT_TRID_NOOP("export-configuration-as-text")},
         .run = [](MDIForm1 &w) { w.ExportTextCommand(); }},
        {.key = "miImportCsv",
         .menu = "miFile",
         .caption = {/*% "Import &Channels (CSV)..." */ QT_TRID_NOOP("import-channels-csv")},
         .run = [](MDIForm1 &w) { w.ImportCsvCommand(); }},
        {.key = "miImportRepeaters",
         .menu = "miFile",
         .caption = {/*% "Import &Repeaters..." */ QT_TRID_NOOP("import-repeaters")},
         .kind = K::ModalWindow,
         .rawBytes = true},
        {.key = "miExportCsv",
         .menu = "miFile",
         .caption = {/*% "Export Channe&ls (CSV)..." */ QT_TRID_NOOP("export-channels-csv")},
         .run = [](MDIForm1 &w) { w.ExportCsvCommand(); }},
        {.key = "miPrint",
         .menu = "miFile",
         .separatorBefore = true,
         .caption = {/*% "&Print..." */ QT_TRID_NOOP("txt-1004")},
         .shortcut = "Ctrl+P",
         .icon = "print",
         .run = [](MDIForm1 &w) { w.PrintCommand(); }},
        {.key = "miPrintPreview",
         .menu = "miFile",
         .caption = {/*% "Print Pre&view..." */ QT_TRID_NOOP("print-preview-command-table")},
         .run = [](MDIForm1 &w) { w.PreviewCommand(); }},
        {.key = "miExportPdf",
         .menu = "miFile",
         .caption = {/*% "&Export PDF..." */ QT_TRID_NOOP("export-pdf-command-table")},
         .run = [](MDIForm1 &w) { w.ExportPdfCommand(); }},
        {.key = "miExit",
         .menu = "miFile",
         .separatorBefore = true,
         .caption = {/*% "E&xit" */ QT_TRID_NOOP("txt-1005")},
         .shortcut = "Ctrl+Q",
         .run = [](MDIForm1 &w) { w.close(); }},
        // Edit
        {.key = "miUndo",
         .menu = "miEdit",
         .caption = {/*% "&Undo" */ QT_TRID_NOOP("undo")},
         .shortcut = "Ctrl+Z",
         .icon = "undo",
         .toolSlot = 21,
         .toolCaption = {/*% "Undo" */ QT_TRID_NOOP("undo-command-table")},
         .run = [](MDIForm1 &w) { w.UndoCommand(); }},
        {.key = "miRedo",
         .menu = "miEdit",
         .caption = {/*% "R&edo" */ QT_TRID_NOOP("redo")},
         .shortcut = "Ctrl+Y; Ctrl+Shift+Z",
         .icon = "redo",
         .toolSlot = 22,
         .toolCaption = {/*% "Redo" */ QT_TRID_NOOP("redo-command-table")},
         .run = [](MDIForm1 &w) { w.RedoCommand(); }},
        {.key = "miChannelRows",
         .menu = "miEdit",
         .separatorBefore = true,
         .caption = {/*% "C&hannel Rows" */ QT_TRID_NOOP("channel-rows")},
         .kind = K::Submenu},
        // The key is the channel grid's, handled while the grid has the focus; the menu shows it.
        {.key = "miChannelProperties",
         .menu = "miEdit",
         .caption = {/*% "Channel &Properties..." */ QT_TRID_NOOP("channel-properties-menu")},
         .shortcut = "Ctrl+E",
         .run = [](MDIForm1 &w) { w.ChannelPropertiesCommand(); }},
        {.key = "miInsertChannelSet",
         .menu = "miEdit",
         .caption = {/*% "Insert Channe&l Set..." */ QT_TRID_NOOP("insert-channel-set-menu")},
         .run = [](MDIForm1 &w) { w.InsertChannelSetCommand(); }},
        {.key = "miBandPlan",
         .menu = "miEdit",
         .caption = {/*% "&Band Plan" */ QT_TRID_NOOP("band-plan-menu")},
         .kind = K::Submenu},
        {.key = "miModel",
         .menu = "miEdit",
         .separatorBefore = true,
         .caption = {/*% "&Model Information..." */ QT_TRID_NOOP("txt-1007")},
         .run = [](MDIForm1 &w) { w.ModelCommand(); }},
        {.key = "miChannel",
         .menu = "miEdit",
         .separatorBefore = true,
         .caption = {/*% "&Channel Information" */ QT_TRID_NOOP("txt-1008")},
         .shortcut = "Ctrl+1",
         .icon = "channels",
         .toolSlot = 41,
         .toolCaption = {/*% "Channel Information" */ QT_TRID_NOOP("channel-information")},
         .treeNode = "Item1",
         .treeSlot = 1,
         .treeCaption = {/*% "Channel Information" */ QT_TRID_NOOP("channel-information")},
         .run = [](MDIForm1 &w) { w.ShowChannelWindow(); }},
        {.key = "miVFO",
         .menu = "miEdit",
         .caption = {/*% "&VFO | Call" */ QT_TRID_NOOP("txt-1009")},
         .shortcut = "Ctrl+2",
         .icon = "vfo",
         .toolSlot = 42,
         .toolCaption = {/*% "VFO | Call" */ QT_TRID_NOOP("vfo-call")},
         .treeNode = "Item9",
         .treeSlot = 2,
         .treeCaption = {/*% "VFO" */ QT_TRID_NOOP("vfo")},
         .treeRecaptionSuffix = /*% "| Call" */ QT_TRID_NOOP("vfo-call-suffix"),
         .run = [](MDIForm1 &w) { w.ShowVfoWindow(); }},
        {.key = "miCommonSet",
         .menu = "miEdit",
         .separatorBefore = true,
         .caption = {/*% "&Optional Features..." */ QT_TRID_NOOP("txt-1010")},
         .shortcut = "Ctrl+3",
         .icon = "options",
         .toolSlot = 43,
         .toolCaption = {/*% "Optional Features" */ QT_TRID_NOOP("optional-features")},
         .treeNode = "Item2",
         .treeSlot = 3,
         .treeCaption = {/*% "Optional Features" */ QT_TRID_NOOP("optional-features")},
         .kind = K::ModalWindow},
        {.key = "miKeySet",
         .menu = "miEdit",
         .caption = {/*% "&Key Assignment..." */ QT_TRID_NOOP("txt-1011")},
         .treeNode = "Item6",
         .treeSlot = 8,
         .treeCaption = {/*% "Key Assignment" */ QT_TRID_NOOP("key-assignment")},
         .kind = K::ModalWindow},
        {.key = "miDTMF",
         .menu = "miEdit",
         .caption = {/*% "&DTMF..." */ QT_TRID_NOOP("txt-1012")},
         .icon = "dtmf",
         .toolSlot = 44,
         .toolCaption = {/*% "DTMF" */ QT_TRID_NOOP("dtmf")},
         .treeNode = "Item3",
         .treeSlot = 4,
         .treeCaption = {/*% "DTMF" */ QT_TRID_NOOP("dtmf")},
         .kind = K::ModalWindow},
        {.key = "miMSK",
         .menu = "miEdit",
         .caption = {/*% "M&SK..." */ QT_TRID_NOOP("msk-menu")},
         .treeNode = "Item4",
         .treeSlot = 6,
         .treeCaption = {/*% "MSK" */ QT_TRID_NOOP("msk")},
         .kind = K::ModalWindow},
        {.key = "mi5Tone",
         .menu = "miEdit",
         .caption = {/*% "&5-Tone..." */ QT_TRID_NOOP("txt-1014")},
         .treeNode = "Item5",
         .treeSlot = 5,
         .treeCaption = {/*% "5-Tone" */ QT_TRID_NOOP("5-tone")},
         .kind = K::ModalWindow},
        {.key = "miRadio",
         .menu = "miEdit",
         .caption = {/*% "FM &Radio..." */ QT_TRID_NOOP("txt-1036")},
         .icon = "radio",
         .treeNode = "Item7",
         .treeSlot = 9,
         .treeCaption = {/*% "Radio" */ QT_TRID_NOOP("radio")},
         .kind = K::ModalWindow},
        {.key = "miMessage",
         .menu = "miEdit",
         .caption = {/*% "Radio &Information..." */ QT_TRID_NOOP("txt-1037")},
         .treeNode = "Item8",
         .treeSlot = 10,
         .treeCaption = {/*% "Radio Information " */ QT_TRID_NOOP("txt-1337")},
         .kind = K::ModalWindow},
        {.key = "miStun",
         .menu = "miEdit",
         .caption = {/*% "DisS&tun..." */ QT_TRID_NOOP("txt-1038")},
         .treeNode = "Item10",
         .treeSlot = 7,
         .treeCaption = {/*% "DisStun" */ QT_TRID_NOOP("disstun")},
         .kind = K::ModalWindow},
        // Program
        {.key = "miRead",
         .menu = "miProgram",
         .caption = {/*% "&Read from Radio" */ QT_TRID_NOOP("txt-1016")},
         .shortcut = "F5",
         .icon = "read",
         .toolSlot = 31,
         .toolCaption = {/*% "Read from Radio" */ QT_TRID_NOOP("read-from-radio")},
         .run = [](MDIForm1 &w) { w.ReadCommand(); }},
        {.key = "miWrite",
         .menu = "miProgram",
         .caption = {/*% "&Write to Radio" */ QT_TRID_NOOP("txt-1017")},
         .shortcut = "F6",
         .icon = "write",
         .toolSlot = 32,
         .toolCaption = {/*% "Write to Radio" */ QT_TRID_NOOP("write-to-radio")},
         .run = [](MDIForm1 &w) { w.WriteCommand(); }},
        {.key = "miVerify",
         .menu = "miProgram",
         .caption = {/*% "&Verify Radio" */ QT_TRID_NOOP("verify-radio")},
         .run = [](MDIForm1 &w) { w.VerifyCommand(); }},
        {.key = "miFleet",
         .menu = "miProgram",
         .caption = {/*% "Program &Several Radios..." */ QT_TRID_NOOP("program-several-radios")},
         .kind = K::ModalWindow,
         .rawBytes = true},
        {.key = "miComPort",
         .menu = "miProgram",
         .separatorBefore = true,
         .caption = {/*% "&Communication Port..." */ QT_TRID_NOOP("txt-1022")},
         .icon = "port",
         .toolSlot = 51,
         .toolCaption = {/*% "Communication Port" */ QT_TRID_NOOP("txt-1317")},
         .kind = K::ModalWindow,
         .choosesPort = true},
        // Closed after the port finder found the cable, the port choice is stored like the port window's.
        {.key = "miDoctor",
         .menu = "miProgram",
         .caption = {/*% "Check Ca&ble and Radio..." */ QT_TRID_NOOP("check-cable-and-radio-menu")},
         .kind = K::ModalWindow,
         .choosesPort = true},
        // View
        {.key = "miTreeView",
         .menu = "miView",
         .caption = {/*% "&Navigation Tree" */ QT_TRID_NOOP("txt-1019")},
         .checkable = true,
         .run = [](MDIForm1 &w) { w.FlipView(kViewTree); },
         .viewFlag = kViewTree},
        {.key = "miToolBar",
         .menu = "miView",
         .caption = {/*% "&Tool Bar" */ QT_TRID_NOOP("txt-1020")},
         .checkable = true,
         .run = [](MDIForm1 &w) { w.FlipView(kViewToolBar); },
         .viewFlag = kViewToolBar},
        {.key = "miStatusBar",
         .menu = "miView",
         .caption = {/*% "&Status Bar" */ QT_TRID_NOOP("txt-1021")},
         .checkable = true,
         .run = [](MDIForm1 &w) { w.FlipView(kViewStatus); },
         .viewFlag = kViewStatus},
        {.key = "miTextLarger",
         .menu = "miView",
         .separatorBefore = true,
         .caption = {/*% "&Larger Text" */ QT_TRID_NOOP("view-text-larger")},
         .shortcut = "Ctrl++; Ctrl+=",
         .run = [](MDIForm1 &w) { w.ChangeTextSize(1); }},
        {.key = "miTextSmaller",
         .menu = "miView",
         .caption = {/*% "S&maller Text" */ QT_TRID_NOOP("view-text-smaller")},
         .shortcut = "Ctrl+-",
         .run = [](MDIForm1 &w) { w.ChangeTextSize(-1); }},
        {.key = "miTextNormal",
         .menu = "miView",
         .caption = {/*% "Normal Text Si&ze" */ QT_TRID_NOOP("view-text-normal")},
         .shortcut = "Ctrl+0",
         .run = [](MDIForm1 &w) { w.ChangeTextSize(0); }},
        // Window
        {.key = "miCascade",
         .menu = "miWindow",
         .caption = {/*% "&Cascade" */ QT_TRID_NOOP("txt-1024")},
         .run = [](MDIForm1 &w) { w.Cascade(); }},
        {.key = "miTileH",
         .menu = "miWindow",
         .caption = {/*% "Tile &Horizontally" */ QT_TRID_NOOP("txt-1025")},
         .run = [](MDIForm1 &w) { w.Tile(Qt::Vertical); }},
        {.key = "miTileV",
         .menu = "miWindow",
         .caption = {/*% "Tile &Vertically" */ QT_TRID_NOOP("txt-1026")},
         .run = [](MDIForm1 &w) { w.Tile(Qt::Horizontal); }},
        {.key = "miArrange",
         .menu = "miWindow",
         .caption = {/*% "&Arrange Icons" */ QT_TRID_NOOP("txt-1027")},
         .run = [](MDIForm1 &w) { w.ArrangeIcons(); }},
        {.key = "miCloseAll",
         .menu = "miWindow",
         .separatorBefore = true,
         .caption = {/*% "Close A&ll" */ QT_TRID_NOOP("close-all")},
         .run = [](MDIForm1 &w) { w.CloseAll(); }},
        // Language: each named in its own words
        {.key = "miChinese",
         .menu = "miLanguage",
         .caption = {/*% "&Chinese" */ QT_TRID_NOOP("language-chinese")},
         .checkable = true,
         .run = [](MDIForm1 &w) { w.SwitchLanguage(1); },
         .language = 1},
        {.key = "miEnglish",
         .menu = "miLanguage",
         .caption = {/*% "&English" */ QT_TRID_NOOP("language-english")},
         .checkable = true,
         .run = [](MDIForm1 &w) { w.SwitchLanguage(0); },
         .language = 0},
        // Help
        {.key = "miConnecting",
         .menu = "miHelp",
         .caption = {/*% "&Connecting the Radio" */ QT_TRID_NOOP("connecting-the-radio-menu")},
         .kind = K::ModelessWindow},
        {.key = "miLastTrace",
         .menu = "miHelp",
         .caption = {/*% "Open Last Serial &Trace" */ QT_TRID_NOOP("open-last-serial-trace")},
         .run = [](MDIForm1 &w) { w.OpenLastTrace(); }},
        {.key = "miLogFolder",
         .menu = "miHelp",
         .caption = {/*% "Show &Log Folder" */ QT_TRID_NOOP("show-log-folder")},
         .run = [](MDIForm1 &w) { w.ShowLogFolder(); }},
        {.key = "miSupportBundle",
         .menu = "miHelp",
         .caption = {/*% "Save &Support Bundle..." */ QT_TRID_NOOP("save-support-bundle")},
         .run = [](MDIForm1 &w) { w.SaveSupportBundle(); }},
        {.key = "miManual",
         .menu = "miHelp",
         .separatorBefore = true,
         .caption = {/*% "&Manual" */ QT_TRID_NOOP("manual-menu")},
         .kind = K::ModelessWindow},
        {.key = "miAbout",
         .menu = "miHelp",
         .caption = {/*% "&About VELOR-T3..." */ QT_TRID_NOOP("txt-1035")},
         .shortcut = "F1",
         .icon = "about",
         .toolSlot = 52,
         .toolCaption = {/*% "About" */ QT_TRID_NOOP("txt-1334")},
         .kind = K::ModalWindow},
        // The service windows of the status strip's hidden entry
        {.key = "FrmAdvance", .kind = K::ModalWindow, .stripButton = Qt::LeftButton},
        {.key = "frmMemoryMap", .kind = K::ModalWindow, .stripButton = Qt::RightButton, .rawBytes = true},
    };
    return commands;
}

Command *FindInTable(const char *key) {
    for (Command &c : Table())
        if (qstrcmp(c.key, key) == 0)
            return &c;
    return nullptr;
}

TransferWindowRunner transferWindow = nullptr;
DifferencesViewer differencesWindow = nullptr;
} // namespace

const std::vector<Command> &Commands() {
    return Table();
}

const Command *FindCommand(const QString &key) {
    for (const Command &c : Commands())
        if (key == QLatin1String(c.key))
            return &c;
    return nullptr;
}

const Command *FindTreeCommand(const QString &node) {
    for (const Command &c : Commands())
        if (c.treeNode && node == QLatin1String(c.treeNode))
            return &c;
    return nullptr;
}

std::vector<const Command *> TreeCommands() {
    std::vector<const Command *> nodes;
    for (const Command &c : Commands())
        if (c.treeNode)
            nodes.push_back(&c);
    std::sort(nodes.begin(), nodes.end(),
              [](const Command *a, const Command *b) { return a->treeSlot < b->treeSlot; });
    return nodes;
}

std::unique_ptr<QDialog> CreateModalWindow(const QString &key, ProgramState &state, QWidget *parent) {
    const Command *command = FindCommand(key);
    return command && command->window ? command->window(state, parent) : nullptr;
}

bool RegisterWindow(const char *key, WindowFactory factory) {
    Command *command = FindInTable(key);
    if (!command ||
        (command->kind != CommandKind::ModalWindow && command->kind != CommandKind::ModelessWindow))
        return false;
    command->window = factory;
    return true;
}

bool RegisterEditor(const char *key, EditorFactory factory) {
    Command *command = FindInTable(key);
    if (!command || command->kind != CommandKind::Run)
        return false;
    command->editor = factory;
    return true;
}

void RegisterTransferWindow(TransferWindowRunner runner) {
    transferWindow = runner;
}

void RegisterDifferencesWindow(DifferencesViewer viewer) {
    differencesWindow = viewer;
}

TransferWindowRunner TransferWindow() {
    return transferWindow;
}

DifferencesViewer DifferencesWindow() {
    return differencesWindow;
}

} // namespace velor

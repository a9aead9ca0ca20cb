#include "gui/shell/command_table.h"

#include "gui/diagnostics/memory_map_window.h"
#include "gui/editors/settings/dtmf_window.h"
#include "gui/editors/settings/five_tone_window.h"
#include "gui/editors/settings/fm_radio_window.h"
#include "gui/editors/settings/msk_window.h"
#include "gui/editors/settings/options_window.h"
#include "gui/editors/settings/small_dialogs.h"
#include "gui/radio/port_window.h"
#include "gui/radio/tuning_window.h"
#include "gui/shell/about_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_registry.h"

#include <QDialog>

#include <algorithm>

namespace velor {

QString TextPair::In(int language) const {
    if (Empty())
        return QString();
    return QString::fromUtf8(language == 1 && chinese ? chinese : english);
}

namespace {
template <class Window> std::unique_ptr<QDialog> Make(ProgramState &state, QWidget *parent) {
    return std::make_unique<Window>(state, parent);
}
} // namespace

const std::vector<MenuSpec> &Menus() {
    static const std::vector<MenuSpec> menus{
        {"miFile", {"&File", "文件(&F)"}},       {"miEdit", {"&Edit", "编辑(&E)"}},
        {"miProgram", {"&Program", "编程(&P)"}}, {"miView", {"&View", "查看(&V)"}},
        {"miWindow", {"&Window", "窗口(&W)"}},   {"miLanguage", {"&Language", "语言(&L)"}},
        {"miHelp", {"&Help", "帮助(&H)"}},
    };
    return menus;
}

const std::vector<Command> &Commands() {
    using K = CommandKind;
    static const std::vector<Command> commands{
        // File
        {.key = "miNew",
         .menu = "miFile",
         .caption = {"&New", "新建(&N)"},
         .shortcut = "Ctrl+N",
         .icon = "new",
         .toolSlot = 11,
         .toolCaption = {"New", "新建"},
         .run = [](MDIForm1 &w) { w.NewCommand(); }},
        {.key = "miOpen",
         .menu = "miFile",
         .caption = {"&Open...", "打开(&O)..."},
         .shortcut = "Ctrl+O",
         .icon = "open",
         .toolSlot = 12,
         .toolCaption = {"Open", "打开"},
         .run = [](MDIForm1 &w) { w.Open(); }},
        {.key = "miRecent",
         .menu = "miFile",
         .caption = {"Recent &Files", "最近的文件(&F)"},
         .kind = K::Submenu},
        {.key = "miBackups",
         .menu = "miFile",
         .caption = {"Open &Backup Folder", "打开备份文件夹(&B)"},
         .run = [](MDIForm1 &w) { w.OpenBackupFolder(); }},
        {.key = "miSave",
         .menu = "miFile",
         .separatorBefore = true,
         .caption = {"&Save", "保存(&S)"},
         .shortcut = "Ctrl+S",
         .icon = "save",
         .toolSlot = 13,
         .toolCaption = {"Save", "保存"},
         .run = [](MDIForm1 &w) { w.Save(); }},
        {.key = "miSaveAs",
         .menu = "miFile",
         .caption = {"Save &As...", "另存为(&A)..."},
         .shortcut = "Ctrl+Shift+S",
         .run = [](MDIForm1 &w) { w.SaveAs(); }},
        {.key = "miImportText",
         .menu = "miFile",
         .separatorBefore = true,
         .caption = {"&Import Configuration from Text...", "从文本导入配置(&I)..."},
         .run = [](MDIForm1 &w) { w.ImportTextCommand(); }},
        {.key = "miExportText",
         .menu = "miFile",
         .caption = {"Export Configuration as &Text...", "将配置导出为文本(&T)..."},
         .run = [](MDIForm1 &w) { w.ExportTextCommand(); }},
        {.key = "miImportCsv",
         .menu = "miFile",
         .caption = {"Import &Channels (CSV)...", "导入信道 (CSV)(&C)..."},
         .run = [](MDIForm1 &w) { w.ImportCsvCommand(); }},
        {.key = "miExportCsv",
         .menu = "miFile",
         .caption = {"Export Channe&ls (CSV)...", "导出信道 (CSV)(&L)..."},
         .run = [](MDIForm1 &w) { w.ExportCsvCommand(); }},
        {.key = "miPrint",
         .menu = "miFile",
         .separatorBefore = true,
         .caption = {"&Print...", "打印(&P)..."},
         .shortcut = "Ctrl+P",
         .icon = "print",
         .run = [](MDIForm1 &w) { w.PrintCommand(); }},
        {.key = "miPrintPreview",
         .menu = "miFile",
         .caption = {"Print Pre&view...", "打印预览(&V)..."},
         .run = [](MDIForm1 &w) { w.PreviewCommand(); }},
        {.key = "miExportPdf",
         .menu = "miFile",
         .caption = {"&Export PDF...", "导出 PDF(&E)..."},
         .run = [](MDIForm1 &w) { w.ExportPdfCommand(); }},
        {.key = "miExit",
         .menu = "miFile",
         .separatorBefore = true,
         .caption = {"E&xit", "退出(&X)"},
         .shortcut = "Ctrl+Q",
         .run = [](MDIForm1 &w) { w.close(); }},
        // Edit
        {.key = "miUndo",
         .menu = "miEdit",
         .caption = {"&Undo", "撤销(&U)"},
         .shortcut = "Ctrl+Z",
         .icon = "undo",
         .toolSlot = 21,
         .toolCaption = {"Undo", "撤销"},
         .run = [](MDIForm1 &w) { w.UndoCommand(); }},
        {.key = "miRedo",
         .menu = "miEdit",
         .caption = {"R&edo", "重做(&E)"},
         .shortcut = "Ctrl+Y; Ctrl+Shift+Z",
         .icon = "redo",
         .toolSlot = 22,
         .toolCaption = {"Redo", "重做"},
         .run = [](MDIForm1 &w) { w.RedoCommand(); }},
        {.key = "miChannelRows",
         .menu = "miEdit",
         .separatorBefore = true,
         .caption = {"C&hannel Rows", "信道行(&H)"},
         .kind = K::Submenu},
        {.key = "miModel",
         .menu = "miEdit",
         .separatorBefore = true,
         .caption = {"&Model Information...", "机型信息(&M)..."},
         .run = [](MDIForm1 &w) { w.ModelCommand(); }},
        {.key = "miChannel",
         .menu = "miEdit",
         .separatorBefore = true,
         .caption = {"&Channel Information", "信道信息(&C)"},
         .shortcut = "Ctrl+1",
         .icon = "channels",
         .toolSlot = 41,
         .toolCaption = {"Channel Information", "信道信息"},
         .treeNode = "Item1",
         .treeSlot = 1,
         .treeCaption = {"Channel Information", "信道信息"},
         .run = [](MDIForm1 &w) { w.ShowChannelWindow(); }},
        {.key = "miVFO",
         .menu = "miEdit",
         .caption = {"&VFO | Call", "全频信道(&V)"},
         .shortcut = "Ctrl+2",
         .icon = "vfo",
         .toolSlot = 42,
         .toolCaption = {"VFO | Call", "全频信道"},
         .treeNode = "Item9",
         .treeSlot = 2,
         .treeCaption = {"VFO", "全频信道"},
         .run = [](MDIForm1 &w) { w.ShowVfoWindow(); }},
        {.key = "miCommonSet",
         .menu = "miEdit",
         .separatorBefore = true,
         .caption = {"&Optional Features...", "可选功能(&O)..."},
         .shortcut = "Ctrl+3",
         .icon = "options",
         .toolSlot = 43,
         .toolCaption = {"Optional Features", "可选功能"},
         .treeNode = "Item2",
         .treeSlot = 3,
         .treeCaption = {"Optional Features", "可选功能"},
         .kind = K::ModalWindow,
         .window = Make<frmOptFeatures>},
        {.key = "miKeySet",
         .menu = "miEdit",
         .caption = {"&Key Assignment...", "键设定(&K)..."},
         .treeNode = "Item6",
         .treeSlot = 8,
         .treeCaption = {"Key Assignment", "侧键设定"},
         .kind = K::ModalWindow,
         .window = Make<frmKeyAssign>},
        {.key = "miDTMF",
         .menu = "miEdit",
         .caption = {"&DTMF...", "DTMF(&D)..."},
         .icon = "dtmf",
         .toolSlot = 44,
         .toolCaption = {"DTMF", "DTMF"},
         .treeNode = "Item3",
         .treeSlot = 4,
         .treeCaption = {"DTMF", "DTMF"},
         .kind = K::ModalWindow,
         .window = Make<FrmDTMF>},
        {.key = "miMSK",
         .menu = "miEdit",
         .caption = {"M&SK...", "MSK(&S)..."},
         .treeNode = "Item4",
         .treeSlot = 6,
         .treeCaption = {"MSK", "MSK"},
         .kind = K::ModalWindow,
         .window = Make<frmMSK>},
        {.key = "mi5Tone",
         .menu = "miEdit",
         .caption = {"&5-Tone...", "五音(&5)..."},
         .treeNode = "Item5",
         .treeSlot = 5,
         .treeCaption = {"5-Tone", "五音"},
         .kind = K::ModalWindow,
         .window = Make<frm5Tone>},
        {.key = "miRadio",
         .menu = "miEdit",
         .caption = {"FM &Radio...", "收音机(&R)..."},
         .icon = "radio",
         .treeNode = "Item7",
         .treeSlot = 9,
         .treeCaption = {"Radio", "收音机"},
         .kind = K::ModalWindow,
         .window = Make<frmRadio>},
        {.key = "miMessage",
         .menu = "miEdit",
         .caption = {"Radio &Information...", "本机信息(&I)..."},
         .treeNode = "Item8",
         .treeSlot = 10,
         .treeCaption = {"Radio Information ", "本机信息"},
         .kind = K::ModalWindow,
         .window = Make<frmEmbMsg>},
        {.key = "miStun",
         .menu = "miEdit",
         .caption = {"DisS&tun...", "解除遥毙(&T)..."},
         .treeNode = "Item10",
         .treeSlot = 7,
         .treeCaption = {"DisStun", "解除遥毙"},
         .kind = K::ModalWindow,
         .window = Make<frmStun>},
        // Program
        {.key = "miRead",
         .menu = "miProgram",
         .caption = {"&Read from Radio", "从对讲机读取(&R)"},
         .shortcut = "F5",
         .icon = "read",
         .toolSlot = 31,
         .toolCaption = {"Read from Radio", "从对讲机读取"},
         .run = [](MDIForm1 &w) { w.ReadCommand(); }},
        {.key = "miWrite",
         .menu = "miProgram",
         .caption = {"&Write to Radio", "写入对讲机(&W)"},
         .shortcut = "F6",
         .icon = "write",
         .toolSlot = 32,
         .toolCaption = {"Write to Radio", "写入对讲机"},
         .run = [](MDIForm1 &w) { w.WriteCommand(); }},
        {.key = "miVerify",
         .menu = "miProgram",
         .caption = {"&Verify Radio", "校验对讲机(&V)"},
         .run = [](MDIForm1 &w) { w.VerifyCommand(); }},
        {.key = "miComPort",
         .menu = "miProgram",
         .separatorBefore = true,
         .caption = {"&Communication Port...", "通信端口(&C)..."},
         .icon = "port",
         .toolSlot = 51,
         .toolCaption = {"Communication Port", "通信端口"},
         .kind = K::ModalWindow,
         .window = Make<frmComPort>},
        // View
        {.key = "miTreeView",
         .menu = "miView",
         .caption = {"&Navigation Tree", "导航树(&N)"},
         .checkable = true,
         .run = [](MDIForm1 &w) { w.FlipView(kViewTree); }},
        {.key = "miToolBar",
         .menu = "miView",
         .caption = {"&Tool Bar", "工具栏(&T)"},
         .checkable = true,
         .run = [](MDIForm1 &w) { w.FlipView(kViewToolBar); }},
        {.key = "miStatusBar",
         .menu = "miView",
         .caption = {"&Status Bar", "状态栏(&S)"},
         .checkable = true,
         .run = [](MDIForm1 &w) { w.FlipView(kViewStatus); }},
        // Window
        {.key = "miCascade",
         .menu = "miWindow",
         .caption = {"&Cascade", "层叠(&C)"},
         .run = [](MDIForm1 &w) { w.Cascade(); }},
        {.key = "miTileH",
         .menu = "miWindow",
         .caption = {"Tile &Horizontally", "水平平铺(&H)"},
         .run = [](MDIForm1 &w) { w.Tile(Qt::Vertical); }},
        {.key = "miTileV",
         .menu = "miWindow",
         .caption = {"Tile &Vertically", "垂直平铺(&V)"},
         .run = [](MDIForm1 &w) { w.Tile(Qt::Horizontal); }},
        {.key = "miArrange",
         .menu = "miWindow",
         .caption = {"&Arrange Icons", "排列图标(&A)"},
         .run = [](MDIForm1 &w) { w.ArrangeIcons(); }},
        {.key = "miCloseAll",
         .menu = "miWindow",
         .separatorBefore = true,
         .caption = {"Close A&ll", "全部关闭(&L)"},
         .run = [](MDIForm1 &w) { w.CloseAll(); }},
        // Language: each named in its own words
        {.key = "miChinese",
         .menu = "miLanguage",
         .caption = {"中文(&C)", "中文(&C)"},
         .checkable = true,
         .run = [](MDIForm1 &w) { w.SwitchLanguage(1); }},
        {.key = "miEnglish",
         .menu = "miLanguage",
         .caption = {"&English", "&English"},
         .checkable = true,
         .run = [](MDIForm1 &w) { w.SwitchLanguage(0); }},
        // Help
        {.key = "miAbout",
         .menu = "miHelp",
         .caption = {"&About VELOR-T3...", "关于 VELOR-T3(&A)..."},
         .shortcut = "F1",
         .icon = "about",
         .toolSlot = 52,
         .toolCaption = {"About", "关于"},
         .kind = K::ModalWindow,
         .window = Make<frmAbout>},
        // The service windows of the status strip's hidden entry
        {.key = "FrmAdvance", .kind = K::ModalWindow, .window = Make<FrmAdvance>},
        {.key = "frmMemoryMap", .kind = K::ModalWindow, .window = Make<frmMemoryMap>},
    };
    return commands;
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

} // namespace velor

namespace velor {

std::unique_ptr<QDialog> CreateModalWindow(const QString &key, ProgramState &state, QWidget *parent) {
    const Command *command = FindCommand(key);
    return command && command->window ? command->window(state, parent) : nullptr;
}

} // namespace velor

#include "core/config/texts.h"

#include <algorithm>
#include <array>

namespace velor {

namespace {

struct Entry {
    int number; // English base number; the Chinese twin is number + 1000
    const char *english;
    const char *chinese;
};

// Sorted by number.
constexpr Entry kTable[] = {
    // Menu and tool bar captions.
    {1000, "&File", "文件(&F)"},
    {1001, "&New", "新建(&N)"},
    {1002, "&Open...", "打开(&O)..."},
    {1003, "&Save As...", "另存为(&S)..."},
    {1004, "&Print...", "打印(&P)..."},
    {1005, "E&xit", "退出(&X)"},
    {1006, "&Edit", "编辑(&E)"},
    {1007, "&Model Information...", "机型信息(&M)..."},
    {1008, "&Channel Information", "信道信息(&C)"},
    {1009, "&VFO | Call", "全频信道(&V)"},
    {1010, "&Optional Features...", "可选功能(&O)..."},
    {1011, "&Key Assignment...", "键设定(&K)..."},
    {1012, "&DTMF...", "DTMF(&D)..."},
    {1013, "MS&K...", "MSK(&K)..."},
    {1014, "&5-Tone...", "五音(&5)..."},
    {1015, "&Program", "编程(&P)"},
    {1016, "&Read from Radio", "从对讲机读取(&R)"},
    {1017, "&Write to Radio", "写入对讲机(&W)"},
    {1018, "&View", "查看(&V)"},
    {1019, "&Navigation Tree", "导航树(&N)"},
    {1020, "&Tool Bar", "工具栏(&T)"},
    {1021, "&Status Bar", "状态栏(&S)"},
    {1022, "&Communication Port...", "通信端口(&C)..."},
    {1023, "&Window", "窗口(&W)"},
    {1024, "&Cascade", "层叠(&C)"},
    {1025, "Tile &Horizontally", "水平平铺(&H)"},
    {1026, "Tile &Vertically", "垂直平铺(&V)"},
    {1027, "&Arrange Icons", "排列图标(&A)"},
    {1028, "Close &All", "全部关闭(&A)"},
    {1029, "&Language", "语言(&L)"},
    {1030, "&Chinese", "中文(&C)"},
    {1031, "&Read", "读取(&R)"},
    {1032, "&Write", "写入(&W)"},
    {1033, "&English", "英文(&E)"},
    {1034, "&Help", "帮助(&H)"},
    {1035, "&About VELOR-T3...", "关于 VELOR-T3(&A)..."},
    {1036, "FM &Radio...", "收音机(&R)..."},
    {1037, "Radio &Information...", "本机信息(&I)..."},
    {1038, "DisS&tun...", "解除遥毙(&T)..."},
    {1039, "&Settings", "设置(&S)"},
    {1040, "New", "新建"},
    {1041, "Open", "打开"},
    {1042, "Save", "保存"},
    {1043, "Read", "读取"},
    {1044, "Write", "写入"},
    {1045, "Channels", "信道"},
    {1046, "&Close", "关闭(&C)"},
    {1047, "Options", "功能"},
    {1048, "Num", "编号"},
    {1049, "CallList", "呼叫列表"},
    {1050, "Port", "端口"},
    {1051, "Code", "码"},
    {1052, "VFO", "全频"},
    {1053, "About", "关于"},
    // Texts the windows ask for by number.
    {1100, "On", "开"},
    {1101, "Off", "关"},
    {1102, "&OK", "确定(&O)"},
    {1103, "&Cancel", "取消(&C)"},
    {1105, "Auto", "自动"},
    {1110, "File has been modified, save it now?", "当前文件已被修改，是否现在保存？"},
    {1200, "RX Freq", "接收频率"},
    {1202, "TX Freq", "发射频率"},
    {1206, "Frequency", "频率"},
    {1211, "Decode", "解码"},
    {1212, "Encode", "编码"},
    {1213, "TX Power", "发射功率"},
    {1216, "W/N", "宽/窄"},
    {1222, "Option", "可选"},
    {1226, "Carrier", "载波"},
    {1233, "Opt Signal", "可选信令"},
    {1239, "CH", "信道"},
    {1245, "VFO", "全频"},
    {1247, "Name", "名称"},
    {1253, "VOX", "声控"},
    {1254, "BCL", "繁忙锁定"},
    {1255, "Scan Add", "扫描添加"},
    {1309, "Model Information", "机型信息"},
    {1310, "Key Assignment", "键设定"},
    {1317, "Communication Port", "通信端口"},
    {1318, "COM", "通信口"},
    {1334, "About", "关于"},
    {1337, "Radio Information ", "本机信息"},
    {1409, "Back Light", "背光灯"},
    {1414, "Beep", "提示音"},
    {1415, "Battery Save", "省电模式"},
    {1430, "Scan Mode", "扫描模式"},
    {1431, "VOX Gain Level", "声控增益电平"},
    {1432, "VOX Delay Time", "声控延时"},
    {1436, "MsgMode", "信息显示模式"},
    {1439, "PowerOn Msg", "开机信息"},
    {1441, "KeyLock Mode", "按键锁定模式"},
    {1442, "Password Pin", "密码设置"},
    {1443, "Power On", "开机"},
    {1447, "Time", "时间"},
    {1451, "sec", "秒"},
    {1454, "DC", "电压"},
    {1455, "MSG", "信息"},
    {1456, "Seek", "搜索"},
    {1503, "First Digit Time[ms]", "首位数码时间[毫秒]"},
    {1504, "First Digit Delay[ms]", "首位数码延迟[毫秒]"},
    {1532, "Digit Time(ms)", "数码宽度(毫秒)"},
    {1533, "Inter Digit Time(ms)", "数码间隔(毫秒)"},
    {1602, "Do you wish to continue?", "是否继续？"},
    {1603, "Write data to radio.", "向对讲机写入数据。"},
    {1607, "Check Connection. Retry or Cancel?", "检测连接。重试或取消？"},
    {1608, "Reading completed!", "成功读完！"},
    {1609, "Writing completed!", "成功写完！"},
    {1633, "Read data from radio", "从对讲机读取数据"},
    {1642, "warning", "警告"},
    {1644, "Password must be 4 digits", "密码必须是四个字符"},
    {1646, "ScramblerNo.", "扰频组别"},
    {1650, "The Data will be changed!", "信道数据将被更新!"},
    {1652, "Now Reading !", "正在读取！"},
    {1653, "Now Writting !", "正在写入！"},
    {1656, "Long tone delay time(s)", "长音持续时间(s)"},
    {1676, "AutoResponse", "自动回复"},
};

const Entry *Find(int base) {
    const auto it = std::lower_bound(std::begin(kTable), std::end(kTable), base,
                                     [](const Entry &e, int n) { return e.number < n; });
    return (it != std::end(kTable) && it->number == base) ? it : nullptr;
}

} // namespace

QString GetText(int language, int base) {
    const Entry *e = Find(base);
    // Every number the program asks for is in the table; a missing one is a fault of the caller.
    Q_ASSERT_X(e, "GetText", "no text with this number");
    if (!e)
        return QString();
    return Tr(language, e->english, e->chinese);
}

bool HasText(int number) {
    if (number >= 2000 && number < 3000)
        return Find(number - 1000) != nullptr;
    return Find(number) != nullptr;
}

std::vector<int> TextNumbers() {
    std::vector<int> numbers;
    for (const Entry &e : kTable)
        numbers.push_back(e.number);
    for (const Entry &e : kTable)
        numbers.push_back(e.number + 1000);
    return numbers;
}

} // namespace velor

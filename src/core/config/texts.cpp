#include "core/config/texts.h"

#include <algorithm>
#include <array>

namespace velor {

namespace {

struct Entry {
    int number;     // English base number; the Chinese twin is number + 1000
    const char *id; // its catalogue id, "txt-" and the number
};

// Sorted by number.
constexpr Entry kTable[] = {
    // Menu and tool bar captions.
    {1000, /*% "&File" */ QT_TRID_NOOP("txt-1000")},
    {1001, /*% "&New" */ QT_TRID_NOOP("txt-1001")},
    {1002, /*% "&Open..." */ QT_TRID_NOOP("txt-1002")},
    {1003, /*% "&Save As..." */ QT_TRID_NOOP("txt-1003")},
    {1004, /*% "&Print..." */ QT_TRID_NOOP("txt-1004")},
    {1005, /*% "E&xit" */ QT_TRID_NOOP("txt-1005")},
    {1006, /*% "&Edit" */ QT_TRID_NOOP("txt-1006")},
    {1007, /*% "&Model Information..." */ QT_TRID_NOOP("txt-1007")},
    {1008, /*% "&Channel Information" */ QT_TRID_NOOP("txt-1008")},
    {1009, /*% "&VFO | Call" */ QT_TRID_NOOP("txt-1009")},
    {1010, /*% "&Optional Features..." */ QT_TRID_NOOP("txt-1010")},
    {1011, /*% "&Key Assignment..." */ QT_TRID_NOOP("txt-1011")},
    {1012, /*% "&DTMF..." */ QT_TRID_NOOP("txt-1012")},
    {1013, /*% "MS&K..." */ QT_TRID_NOOP("txt-1013")},
    {1014, /*% "&5-Tone..." */ QT_TRID_NOOP("txt-1014")},
    {1015, /*% "&Program" */ QT_TRID_NOOP("txt-1015")},
    {1016, /*% "&Read from Radio" */ QT_TRID_NOOP("txt-1016")},
    {1017, /*% "&Write to Radio" */ QT_TRID_NOOP("txt-1017")},
    {1018, /*% "&View" */ QT_TRID_NOOP("txt-1018")},
    {1019, /*% "&Navigation Tree" */ QT_TRID_NOOP("txt-1019")},
    {1020, /*% "&Tool Bar" */ QT_TRID_NOOP("txt-1020")},
    {1021, /*% "&Status Bar" */ QT_TRID_NOOP("txt-1021")},
    {1022, /*% "&Communication Port..." */ QT_TRID_NOOP("txt-1022")},
    {1023, /*% "&Window" */ QT_TRID_NOOP("txt-1023")},
    {1024, /*% "&Cascade" */ QT_TRID_NOOP("txt-1024")},
    {1025, /*% "Tile &Horizontally" */ QT_TRID_NOOP("txt-1025")},
    {1026, /*% "Tile &Vertically" */ QT_TRID_NOOP("txt-1026")},
    {1027, /*% "&Arrange Icons" */ QT_TRID_NOOP("txt-1027")},
    {1028, /*% "Close &All" */ QT_TRID_NOOP("txt-1028")},
    {1029, /*% "&Language" */ QT_TRID_NOOP("txt-1029")},
    {1030, /*% "&Chinese" */ QT_TRID_NOOP("txt-1030")},
    {1031, /*% "&Read" */ QT_TRID_NOOP("txt-1031")},
    {1032, /*% "&Write" */ QT_TRID_NOOP("txt-1032")},
    {1033, /*% "&English" */ QT_TRID_NOOP("txt-1033")},
    {1034, /*% "&Help" */ QT_TRID_NOOP("txt-1034")},
    {1035, /*% "&About VELOR-T3..." */ QT_TRID_NOOP("txt-1035")},
    {1036, /*% "FM &Radio..." */ QT_TRID_NOOP("txt-1036")},
    {1037, /*% "Radio &Information..." */ QT_TRID_NOOP("txt-1037")},
    {1038, /*% "DisS&tun..." */ QT_TRID_NOOP("txt-1038")},
    {1039, /*% "&Settings" */ QT_TRID_NOOP("txt-1039")},
    {1040, /*% "New" */ QT_TRID_NOOP("txt-1040")},
    {1041, /*% "Open" */ QT_TRID_NOOP("txt-1041")},
    {1042, /*% "Save" */ QT_TRID_NOOP("txt-1042")},
    {1043, /*% "Read" */ QT_TRID_NOOP("txt-1043")},
    {1044, /*% "Write" */ QT_TRID_NOOP("txt-1044")},
    {1045, /*% "Channels" */ QT_TRID_NOOP("txt-1045")},
    {1046, /*% "&Close" */ QT_TRID_NOOP("txt-1046")},
    {1047, /*% "Options" */ QT_TRID_NOOP("txt-1047")},
    {1048, /*% "Num" */ QT_TRID_NOOP("txt-1048")},
    {1049, /*% "CallList" */ QT_TRID_NOOP("txt-1049")},
    {1050, /*% "Port" */ QT_TRID_NOOP("txt-1050")},
    {1051, /*% "Code" */ QT_TRID_NOOP("txt-1051")},
    {1052, /*% "VFO" */ QT_TRID_NOOP("txt-1052")},
    {1053, /*% "About" */ QT_TRID_NOOP("txt-1053")},
    // Texts the windows ask for by number.
    {1100, /*% "On" */ QT_TRID_NOOP("txt-1100")},
    {1101, /*% "Off" */ QT_TRID_NOOP("txt-1101")},
    {1102, /*% "&OK" */ QT_TRID_NOOP("txt-1102")},
    {1103, /*% "&Cancel" */ QT_TRID_NOOP("txt-1103")},
    {1105, /*% "Auto" */ QT_TRID_NOOP("txt-1105")},
    {1110, /*% "File has been modified, save it now?" */ QT_TRID_NOOP("txt-1110")},
    {1200, /*% "RX Freq" */ QT_TRID_NOOP("txt-1200")},
    {1202, /*% "TX Freq" */ QT_TRID_NOOP("txt-1202")},
    {1206, /*% "Frequency" */ QT_TRID_NOOP("txt-1206")},
    {1211, /*% "Decode" */ QT_TRID_NOOP("txt-1211")},
    {1212, /*% "Encode" */ QT_TRID_NOOP("txt-1212")},
    {1213, /*% "TX Power" */ QT_TRID_NOOP("txt-1213")},
    {1216, /*% "W/N" */ QT_TRID_NOOP("txt-1216")},
    {1222, /*% "Option" */ QT_TRID_NOOP("txt-1222")},
    {1226, /*% "Carrier" */ QT_TRID_NOOP("txt-1226")},
    {1233, /*% "Opt Signal" */ QT_TRID_NOOP("txt-1233")},
    {1239, /*% "CH" */ QT_TRID_NOOP("txt-1239")},
    {1245, /*% "VFO" */ QT_TRID_NOOP("txt-1245")},
    {1247, /*% "Name" */ QT_TRID_NOOP("txt-1247")},
    {1253, /*% "VOX" */ QT_TRID_NOOP("txt-1253")},
    {1254, /*% "BCL" */ QT_TRID_NOOP("txt-1254")},
    {1255, /*% "Scan Add" */ QT_TRID_NOOP("txt-1255")},
    {1309, /*% "Model Information" */ QT_TRID_NOOP("txt-1309")},
    {1310, /*% "Key Assignment" */ QT_TRID_NOOP("txt-1310")},
    {1317, /*% "Communication Port" */ QT_TRID_NOOP("txt-1317")},
    {1318, /*% "COM" */ QT_TRID_NOOP("txt-1318")},
    {1334, /*% "About" */ QT_TRID_NOOP("txt-1334")},
    {1337, /*% "Radio Information " */ QT_TRID_NOOP("txt-1337")},
    {1409, /*% "Back Light" */ QT_TRID_NOOP("txt-1409")},
    {1414, /*% "Beep" */ QT_TRID_NOOP("txt-1414")},
    {1415, /*% "Battery Save" */ QT_TRID_NOOP("txt-1415")},
    {1430, /*% "Scan Mode" */ QT_TRID_NOOP("txt-1430")},
    {1431, /*% "VOX Gain Level" */ QT_TRID_NOOP("txt-1431")},
    {1432, /*% "VOX Delay Time" */ QT_TRID_NOOP("txt-1432")},
    {1436, /*% "MsgMode" */ QT_TRID_NOOP("txt-1436")},
    {1439, /*% "PowerOn Msg" */ QT_TRID_NOOP("txt-1439")},
    {1441, /*% "KeyLock Mode" */ QT_TRID_NOOP("txt-1441")},
    {1442, /*% "Password Pin" */ QT_TRID_NOOP("txt-1442")},
    {1443, /*% "Power On" */ QT_TRID_NOOP("txt-1443")},
    {1447, /*% "Time" */ QT_TRID_NOOP("txt-1447")},
    {1451, /*% "sec" */ QT_TRID_NOOP("txt-1451")},
    {1454, /*% "DC" */ QT_TRID_NOOP("txt-1454")},
    {1455, /*% "MSG" */ QT_TRID_NOOP("txt-1455")},
    {1456, /*% "Seek" */ QT_TRID_NOOP("txt-1456")},
    {1503, /*% "First Digit Time[ms]" */ QT_TRID_NOOP("txt-1503")},
    {1504, /*% "First Digit Delay[ms]" */ QT_TRID_NOOP("txt-1504")},
    {1532, /*% "Digit Time(ms)" */ QT_TRID_NOOP("txt-1532")},
    {1533, /*% "Inter Digit Time(ms)" */ QT_TRID_NOOP("txt-1533")},
    {1602, /*% "Do you wish to continue?" */ QT_TRID_NOOP("txt-1602")},
    {1603, /*% "Write data to radio." */ QT_TRID_NOOP("txt-1603")},
    {1607, /*% "Check Connection. Retry or Cancel?" */ QT_TRID_NOOP("txt-1607")},
    {1608, /*% "Reading completed!" */ QT_TRID_NOOP("txt-1608")},
    {1609, /*% "Writing completed!" */ QT_TRID_NOOP("txt-1609")},
    {1633, /*% "Read data from radio" */ QT_TRID_NOOP("txt-1633")},
    {1642, /*% "warning" */ QT_TRID_NOOP("txt-1642")},
    {1644, /*% "Password must be 4 digits" */ QT_TRID_NOOP("txt-1644")},
    {1646, /*% "ScramblerNo." */ QT_TRID_NOOP("txt-1646")},
    {1650, /*% "The Data will be changed!" */ QT_TRID_NOOP("txt-1650")},
    {1652, /*% "Now Reading !" */ QT_TRID_NOOP("txt-1652")},
    {1653, /*% "Now Writting !" */ QT_TRID_NOOP("txt-1653")},
    {1656, /*% "Long tone delay time(s)" */ QT_TRID_NOOP("txt-1656")},
    {1676, /*% "AutoResponse" */ QT_TRID_NOOP("txt-1676")},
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
    return Tr(language, e->id);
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="none-field-values">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message id="high">
        <source>High</source>
        <translation>高</translation>
    </message>
    <message id="narrow">
        <source>Narrow</source>
        <translation>窄带</translation>
    </message>
    <message id="wide">
        <source>Wide</source>
        <translation>宽带</translation>
    </message>
    <message id="txt-1101">
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message id="txt-1226">
        <source>Carrier</source>
        <translation>载波</translation>
    </message>
    <message id="bot">
        <source>BOT</source>
        <translation>发射开始</translation>
    </message>
    <message id="eot">
        <source>EOT</source>
        <translation>发射结束</translation>
    </message>
    <message id="both">
        <source>BOTH</source>
        <translation>两者</translation>
    </message>
    <message id="txt-1100">
        <source>On</source>
        <translation>开</translation>
    </message>
    <message id="5-tone">
        <source>5-Tone</source>
        <translation>五音</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="compand">
        <source>Compand</source>
        <translation>压扩</translation>
    </message>
    <message id="scramble">
        <source>Scramble</source>
        <translation>扰频</translation>
    </message>
    <message id="plus">
        <source>Plus</source>
        <translation>加</translation>
    </message>
    <message id="minus">
        <source>Minus</source>
        <translation>减</translation>
    </message>
    <message id="optional-features">
        <source>Optional Features</source>
        <translation>可选功能</translation>
    </message>
    <message id="disstun">
        <source>DisStun</source>
        <translation>解除遥毙</translation>
    </message>
    <message id="key-assignment">
        <source>Key Assignment</source>
        <translation>侧键设定</translation>
    </message>
    <message id="fm-radio">
        <source>FM Radio</source>
        <translation>收音机</translation>
    </message>
    <message id="radio-information">
        <source>Radio Information</source>
        <translation>本机信息</translation>
    </message>
    <message id="txt-1309">
        <source>Model Information</source>
        <translation>机型信息</translation>
    </message>
    <message id="tone-tables">
        <source>Tone tables</source>
        <translation>亚音表</translation>
    </message>
    <message id="channel-n">
        <source>Channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message id="n">
        <source> (%1)</source>
        <translation>（%1）</translation>
    </message>
    <message id="added">
        <source>added</source>
        <translation>新增</translation>
    </message>
    <message id="deleted">
        <source>deleted</source>
        <translation>删除</translation>
    </message>
    <message id="empty-on-the-radio">
        <source>empty on the radio</source>
        <translation>对讲机上为空</translation>
    </message>
    <message id="empty-in-this-configuration">
        <source>empty in this configuration</source>
        <translation>本配置中为空</translation>
    </message>
    <message id="other-settings">
        <source>other settings</source>
        <translation>其他设置</translation>
    </message>
    <message id="text-d3bc9a">
        <source>, </source>
        <translation>、</translation>
    </message>
    <message id="byte-n">
        <source>Byte %1</source>
        <translation>字节 %1</translation>
    </message>
    <message id="bytes-n-m">
        <source>Bytes %1-%2</source>
        <translation>字节 %1-%2</translation>
    </message>
    <message id="vfo-a">
        <source>VFO A</source>
        <translation>全频信道 A</translation>
    </message>
    <message id="vfo-b">
        <source>VFO B</source>
        <translation>全频信道 B</translation>
    </message>
    <message id="call-channel">
        <source>Call channel</source>
        <translation>呼叫信道</translation>
    </message>
    <message id="text-ceca32">
        <source>: </source>
        <translation>：</translation>
    </message>
    <message id="n-and-m-more">
        <source>%1 and %2 more</source>
        <translation>%1 等 %2 项</translation>
    </message>
    <message id="equal-the-radio-holds-this-configuration">
        <source>Equal: the radio holds this configuration.</source>
        <translation>一致：对讲机中的数据与本配置相同。</translation>
    </message>
    <message id="different-1-part-of-the-radio-s">
        <source>Different: 1 part of the radio&apos;s configuration differs from this one.</source>
        <translation>不一致：对讲机中有 1 项与本配置不同。</translation>
    </message>
    <message id="different-n-parts-of-the-radio-s">
        <source>Different: %1 parts of the radio&apos;s configuration differ from this one.</source>
        <translation>不一致：对讲机中有 %1 项与本配置不同。</translation>
    </message>
    <message id="n-tx-m-is-outside-3">
        <source>%1: TX %2 is outside %3</source>
        <translation>%1：发射频率 %2 超出 %3</translation>
    </message>
    <message id="the-priority-channel-ch-n-is-empty">
        <source>The priority channel CH %1 is empty</source>
        <translation>优先信道 %1 是空信道</translation>
    </message>
    <message id="n-have-the-same-frequencies-and-tones">
        <source>%1 have the same frequencies and tones</source>
        <translation>%1 的频率和亚音完全相同</translation>
    </message>
    <message id="txt-1000">
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message id="txt-1001">
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message id="txt-1002">
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message id="txt-1003">
        <source>&amp;Save As...</source>
        <translation>另存为(&amp;S)...</translation>
    </message>
    <message id="txt-1004">
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message id="txt-1005">
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message id="txt-1006">
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message id="txt-1007">
        <source>&amp;Model Information...</source>
        <translation>机型信息(&amp;M)...</translation>
    </message>
    <message id="txt-1008">
        <source>&amp;Channel Information</source>
        <translation>信道信息(&amp;C)</translation>
    </message>
    <message id="txt-1009">
        <source>&amp;VFO | Call</source>
        <translation>全频信道(&amp;V)</translation>
    </message>
    <message id="txt-1010">
        <source>&amp;Optional Features...</source>
        <translation>可选功能(&amp;O)...</translation>
    </message>
    <message id="txt-1011">
        <source>&amp;Key Assignment...</source>
        <translation>键设定(&amp;K)...</translation>
    </message>
    <message id="txt-1012">
        <source>&amp;DTMF...</source>
        <translation>DTMF(&amp;D)...</translation>
    </message>
    <message id="txt-1013">
        <source>MS&amp;K...</source>
        <translation>MSK(&amp;K)...</translation>
    </message>
    <message id="txt-1014">
        <source>&amp;5-Tone...</source>
        <translation>五音(&amp;5)...</translation>
    </message>
    <message id="txt-1015">
        <source>&amp;Program</source>
        <translation>编程(&amp;P)</translation>
    </message>
    <message id="txt-1016">
        <source>&amp;Read from Radio</source>
        <translation>从对讲机读取(&amp;R)</translation>
    </message>
    <message id="txt-1017">
        <source>&amp;Write to Radio</source>
        <translation>写入对讲机(&amp;W)</translation>
    </message>
    <message id="txt-1018">
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message id="txt-1019">
        <source>&amp;Navigation Tree</source>
        <translation>导航树(&amp;N)</translation>
    </message>
    <message id="txt-1020">
        <source>&amp;Tool Bar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message id="txt-1021">
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message id="txt-1022">
        <source>&amp;Communication Port...</source>
        <translation>通信端口(&amp;C)...</translation>
    </message>
    <message id="txt-1023">
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message id="txt-1024">
        <source>&amp;Cascade</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message id="txt-1025">
        <source>Tile &amp;Horizontally</source>
        <translation>水平平铺(&amp;H)</translation>
    </message>
    <message id="txt-1026">
        <source>Tile &amp;Vertically</source>
        <translation>垂直平铺(&amp;V)</translation>
    </message>
    <message id="txt-1027">
        <source>&amp;Arrange Icons</source>
        <translation>排列图标(&amp;A)</translation>
    </message>
    <message id="txt-1028">
        <source>Close &amp;All</source>
        <translation>全部关闭(&amp;A)</translation>
    </message>
    <message id="txt-1029">
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message id="txt-1030">
        <source>&amp;Chinese</source>
        <translation>中文(&amp;C)</translation>
    </message>
    <message id="txt-1031">
        <source>&amp;Read</source>
        <translation>读取(&amp;R)</translation>
    </message>
    <message id="txt-1032">
        <source>&amp;Write</source>
        <translation>写入(&amp;W)</translation>
    </message>
    <message id="txt-1033">
        <source>&amp;English</source>
        <translation>英文(&amp;E)</translation>
    </message>
    <message id="txt-1034">
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="txt-1035">
        <source>&amp;About VELOR-T3...</source>
        <translation>关于 VELOR-T3(&amp;A)...</translation>
    </message>
    <message id="txt-1036">
        <source>FM &amp;Radio...</source>
        <translation>收音机(&amp;R)...</translation>
    </message>
    <message id="txt-1037">
        <source>Radio &amp;Information...</source>
        <translation>本机信息(&amp;I)...</translation>
    </message>
    <message id="txt-1038">
        <source>DisS&amp;tun...</source>
        <translation>解除遥毙(&amp;T)...</translation>
    </message>
    <message id="txt-1039">
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message id="txt-1040">
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message id="txt-1041">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="txt-1042">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="txt-1043">
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message id="txt-1044">
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message id="txt-1045">
        <source>Channels</source>
        <translation>信道</translation>
    </message>
    <message id="txt-1046">
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message id="txt-1047">
        <source>Options</source>
        <translation>功能</translation>
    </message>
    <message id="txt-1048">
        <source>Num</source>
        <translation>编号</translation>
    </message>
    <message id="txt-1049">
        <source>CallList</source>
        <translation>呼叫列表</translation>
    </message>
    <message id="txt-1050">
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message id="txt-1051">
        <source>Code</source>
        <translation>码</translation>
    </message>
    <message id="txt-1052">
        <source>VFO</source>
        <translation>全频</translation>
    </message>
    <message id="txt-1053">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="txt-1102">
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message id="txt-1103">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="txt-1105">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="txt-1110">
        <source>File has been modified, save it now?</source>
        <translation>当前文件已被修改，是否现在保存？</translation>
    </message>
    <message id="txt-1200">
        <source>RX Freq</source>
        <translation>接收频率</translation>
    </message>
    <message id="txt-1202">
        <source>TX Freq</source>
        <translation>发射频率</translation>
    </message>
    <message id="txt-1206">
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message id="txt-1211">
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message id="txt-1212">
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message id="txt-1213">
        <source>TX Power</source>
        <translation>发射功率</translation>
    </message>
    <message id="txt-1216">
        <source>W/N</source>
        <translation>宽/窄</translation>
    </message>
    <message id="txt-1222">
        <source>Option</source>
        <translation>可选</translation>
    </message>
    <message id="txt-1233">
        <source>Opt Signal</source>
        <translation>可选信令</translation>
    </message>
    <message id="txt-1239">
        <source>CH</source>
        <translation>信道</translation>
    </message>
    <message id="txt-1245">
        <source>VFO</source>
        <translation>全频</translation>
    </message>
    <message id="txt-1247">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="txt-1253">
        <source>VOX</source>
        <translation>声控</translation>
    </message>
    <message id="txt-1254">
        <source>BCL</source>
        <translation>繁忙锁定</translation>
    </message>
    <message id="txt-1255">
        <source>Scan Add</source>
        <translation>扫描添加</translation>
    </message>
    <message id="txt-1310">
        <source>Key Assignment</source>
        <translation>键设定</translation>
    </message>
    <message id="txt-1317">
        <source>Communication Port</source>
        <translation>通信端口</translation>
    </message>
    <message id="txt-1318">
        <source>COM</source>
        <translation>通信口</translation>
    </message>
    <message id="txt-1334">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="txt-1337">
        <source>Radio Information </source>
        <translation>本机信息</translation>
    </message>
    <message id="txt-1409">
        <source>Back Light</source>
        <translation>背光灯</translation>
    </message>
    <message id="txt-1414">
        <source>Beep</source>
        <translation>提示音</translation>
    </message>
    <message id="txt-1415">
        <source>Battery Save</source>
        <translation>省电模式</translation>
    </message>
    <message id="txt-1430">
        <source>Scan Mode</source>
        <translation>扫描模式</translation>
    </message>
    <message id="txt-1431">
        <source>VOX Gain Level</source>
        <translation>声控增益电平</translation>
    </message>
    <message id="txt-1432">
        <source>VOX Delay Time</source>
        <translation>声控延时</translation>
    </message>
    <message id="txt-1436">
        <source>MsgMode</source>
        <translation>信息显示模式</translation>
    </message>
    <message id="txt-1439">
        <source>PowerOn Msg</source>
        <translation>开机信息</translation>
    </message>
    <message id="txt-1441">
        <source>KeyLock Mode</source>
        <translation>按键锁定模式</translation>
    </message>
    <message id="txt-1442">
        <source>Password Pin</source>
        <translation>密码设置</translation>
    </message>
    <message id="txt-1443">
        <source>Power On</source>
        <translation>开机</translation>
    </message>
    <message id="txt-1447">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="txt-1451">
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message id="txt-1454">
        <source>DC</source>
        <translation>电压</translation>
    </message>
    <message id="txt-1455">
        <source>MSG</source>
        <translation>信息</translation>
    </message>
    <message id="txt-1456">
        <source>Seek</source>
        <translation>搜索</translation>
    </message>
    <message id="txt-1503">
        <source>First Digit Time[ms]</source>
        <translation>首位数码时间[毫秒]</translation>
    </message>
    <message id="txt-1504">
        <source>First Digit Delay[ms]</source>
        <translation>首位数码延迟[毫秒]</translation>
    </message>
    <message id="txt-1532">
        <source>Digit Time(ms)</source>
        <translation>数码宽度(毫秒)</translation>
    </message>
    <message id="txt-1533">
        <source>Inter Digit Time(ms)</source>
        <translation>数码间隔(毫秒)</translation>
    </message>
    <message id="txt-1602">
        <source>Do you wish to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message id="txt-1603">
        <source>Write data to radio.</source>
        <translation>向对讲机写入数据。</translation>
    </message>
    <message id="txt-1607">
        <source>Check Connection. Retry or Cancel?</source>
        <translation>检测连接。重试或取消？</translation>
    </message>
    <message id="txt-1608">
        <source>Reading completed!</source>
        <translation>成功读完！</translation>
    </message>
    <message id="txt-1609">
        <source>Writing completed!</source>
        <translation>成功写完！</translation>
    </message>
    <message id="txt-1633">
        <source>Read data from radio</source>
        <translation>从对讲机读取数据</translation>
    </message>
    <message id="txt-1642">
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message id="txt-1644">
        <source>Password must be 4 digits</source>
        <translation>密码必须是四个字符</translation>
    </message>
    <message id="txt-1646">
        <source>ScramblerNo.</source>
        <translation>扰频组别</translation>
    </message>
    <message id="txt-1650">
        <source>The Data will be changed!</source>
        <translation>信道数据将被更新!</translation>
    </message>
    <message id="txt-1652">
        <source>Now Reading !</source>
        <translation>正在读取！</translation>
    </message>
    <message id="txt-1653">
        <source>Now Writting !</source>
        <translation>正在写入！</translation>
    </message>
    <message id="txt-1656">
        <source>Long tone delay time(s)</source>
        <translation>长音持续时间(s)</translation>
    </message>
    <message id="txt-1676">
        <source>AutoResponse</source>
        <translation>自动回复</translation>
    </message>
    <message id="invalid-file-type">
        <source>Invalid File Type!</source>
        <translation>文件类型错误！</translation>
    </message>
    <message id="invalid-file-size">
        <source>Invalid File size!</source>
        <translation>文件大小错误！</translation>
    </message>
    <message id="dtcspolarity-n-is-not-two-of-n-and-r">
        <source>DtcsPolarity &apos;%1&apos; is not two of N and R</source>
        <translation>DtcsPolarity“%1”不是由 N 和 R 组成的两个字母</translation>
    </message>
    <message id="n-m-is-not-a-3-the-radio-has">
        <source>%1 &apos;%2&apos; is not a %3 the radio has</source>
        <translation>%1“%2”不是对讲机支持的%3</translation>
    </message>
    <message id="crossmode-n-is-not-one-the-radio-can-do">
        <source>CrossMode &apos;%1&apos; is not one the radio can do</source>
        <translation>CrossMode“%1”是对讲机不支持的方式</translation>
    </message>
    <message id="tone-mode-n-is-not-one-the-radio-can-do">
        <source>tone mode %1 is not one the radio can do</source>
        <translation>亚音方式 %1 是对讲机不支持的方式</translation>
    </message>
    <message id="unknown-tone-mode-n">
        <source>unknown tone mode &apos;%1&apos;</source>
        <translation>未知的亚音方式“%1”</translation>
    </message>
    <message id="ctcss-tone">
        <source>CTCSS tone</source>
        <translation>CTCSS 亚音</translation>
    </message>
    <message id="dcs-code">
        <source>DCS code</source>
        <translation>DCS 数字亚音</translation>
    </message>
    <message id="location-n-is-not-a-channel-number-1-128">
        <source>Location &apos;%1&apos; is not a channel number 1–128</source>
        <translation>Location“%1”不是 1–128 的信道号</translation>
    </message>
    <message id="frequency-n-is-not-a-number-of-mhz">
        <source>Frequency &apos;%1&apos; is not a number of MHz</source>
        <translation>Frequency“%1”不是以 MHz 为单位的数</translation>
    </message>
    <message id="n-mhz-is-outside-m">
        <source>%1 MHz is outside %2</source>
        <translation>%1 MHz 超出 %2</translation>
    </message>
    <message id="offset-n-is-not-a-number-of-mhz">
        <source>Offset &apos;%1&apos; is not a number of MHz</source>
        <translation>Offset“%1”不是以 MHz 为单位的数</translation>
    </message>
    <message id="transmit-frequency-n-mhz-is-outside-m">
        <source>transmit frequency %1 MHz is outside %2</source>
        <translation>发射频率 %1 MHz 超出 %2</translation>
    </message>
    <message id="unknown-duplex-n">
        <source>unknown Duplex &apos;%1&apos;</source>
        <translation>未知的 Duplex“%1”</translation>
    </message>
    <message id="mode-n-is-not-one-the-radio-has-fm-or">
        <source>mode &apos;%1&apos; is not one the radio has (FM or NFM)</source>
        <translation>Mode“%1”是对讲机没有的模式（FM 或 NFM）</translation>
    </message>
    <message id="line-n">
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message id="location-n">
        <source>, Location %1</source>
        <translation>，Location %1</translation>
    </message>
    <message id="skipped">
        <source>: skipped: </source>
        <translation>：已跳过：</translation>
    </message>
    <message id="location-n-was-given-before">
        <source>Location %1 was given before</source>
        <translation>Location %1 前面已出现过</translation>
    </message>
    <message id="model-error">
        <source>Model error!</source>
        <translation>机型错误！</translation>
    </message>
    <message id="port-n-port">
        <source>Port: %1 (--port)</source>
        <translation>端口：%1（--port）</translation>
    </message>
    <message id="n-no-device">
        <source>%1: no device</source>
        <translation>%1：无设备</translation>
    </message>
    <message id="n-m">
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message id="the-port-n-could-not-be-opened">
        <source>The port %1 could not be opened: </source>
        <translation>无法打开端口 %1：</translation>
    </message>
    <message id="there-is-no-such-device-on-this-computer">
        <source>there is no such device on this computer (is the cable plugged in?).</source>
        <translation>本机没有这个设备（写频线插好了吗？）。</translation>
    </message>
    <message id="plug-in-the-programming-cable-then">
        <source>Plug in the programming cable, then choose its port under Program &gt; Communication Port.</source>
        <translation>请插好写频线，然后在“编程 &gt; 通信端口”中选择它的端口。</translation>
    </message>
    <message id="it-is-in-use-by-another-program">
        <source>it is in use by another program.</source>
        <translation>它正被另一个程序使用。</translation>
    </message>
    <message id="close-the-program-that-is-using-it-a">
        <source>Close the program that is using it (a terminal, another programming tool or a modem manager) and try again.</source>
        <translation>请关闭正在使用它的程序（终端、其他写频软件或调制解调器管理程序），然后重试。</translation>
    </message>
    <message id="you-have-no-permission-to-use-it">
        <source>you have no permission to use it.</source>
        <translation>您没有使用它的权限。</translation>
    </message>
    <message id="on-linux-add-your-user-to-the-n-group">
        <source>On Linux, add your user to the %1 group (sudo usermod -aG %1 $USER), then log out and in again.</source>
        <translation>在 Linux 上，请把您的用户加入 %1 组（sudo usermod -aG %1 $USER），然后注销并重新登录。</translation>
    </message>
    <message id="close-the-program-that-is-using-it-and">
        <source>Close the program that is using it and try again.</source>
        <translation>请关闭正在使用它的程序，然后重试。</translation>
    </message>
    <message id="the-system-gave-no-reason">
        <source>the system gave no reason.</source>
        <translation>系统未给出原因。</translation>
    </message>
    <message id="system">
        <source>System: </source>
        <translation>系统：</translation>
    </message>
    <message id="no-channel-after-128">
        <source>no channel after 128</source>
        <translation>128 之后没有信道</translation>
    </message>
    <message id="no-column-after-opt-signal">
        <source>no column after Opt Signal</source>
        <translation>可选信令之后没有列</translation>
    </message>
    <message id="n-channels-pasted">
        <source>%1 channels pasted</source>
        <translation>已粘贴 %1 个信道</translation>
    </message>
    <message id="n-values-pasted">
        <source>%1 values pasted</source>
        <translation>已粘贴 %1 个值</translation>
    </message>
    <message id="n-not-pasted-m">
        <source>; %1 not pasted: %2</source>
        <translation>；%1 个未粘贴：%2</translation>
    </message>
    <message id="vox">
        <source>Vox</source>
        <translation>声控</translation>
    </message>
    <message id="compander">
        <source>Compander</source>
        <translation>压扩器</translation>
    </message>
    <message id="scrambler">
        <source>Scrambler</source>
        <translation>扰频器</translation>
    </message>
    <message id="n-mhz-is-outside-m-mhz">
        <source>%1 MHz is outside %2 MHz</source>
        <translation>%1 MHz 超出 %2 MHz 范围</translation>
    </message>
    <message id="n-the-channel-is-empty">
        <source>%1: the channel is empty</source>
        <translation>%1：信道为空</translation>
    </message>
    <message id="tx-simplex">
        <source>TX simplex</source>
        <translation>发射同频</translation>
    </message>
    <message id="n-is-not-a-frequency">
        <source>%1 is not a frequency</source>
        <translation>%1 不是频率</translation>
    </message>
    <message id="n-is-not-a-tone">
        <source>%1 is not a tone</source>
        <translation>%1 不是亚音</translation>
    </message>
    <message id="n-the-channel-has-no-tx-frequency">
        <source>%1: the channel has no TX frequency</source>
        <translation>%1：信道没有发射频率</translation>
    </message>
    <message id="n-is-longer-than-8-characters">
        <source>%1 is longer than 8 characters</source>
        <translation>%1 超过 8 个字符</translation>
    </message>
    <message id="n-is-not-a-choice-of-m">
        <source>%1 is not a choice of %2</source>
        <translation>%1 不是 %2 的选项</translation>
    </message>
    <message id="channel-information">
        <source>Channel Information</source>
        <translation>信道信息</translation>
    </message>
    <message id="channel-128-is-in-use-delete-or-move-it">
        <source>Channel 128 is in use: delete or move it before inserting a channel.</source>
        <translation>信道 128 已使用：请先删除或移走它，再插入信道。</translation>
    </message>
    <message id="delete-n-channels">
        <source>Delete %1 channels?</source>
        <translation>删除 %1 个信道？</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="insert-empty-channel-here">
        <source>Insert empty channel here</source>
        <translation>在此插入空信道</translation>
    </message>
    <message id="delete-channel-s">
        <source>Delete channel(s)</source>
        <translation>删除信道</translation>
    </message>
    <message id="delete-and-move-up">
        <source>Delete and move up</source>
        <translation>删除并上移</translation>
    </message>
    <message id="move-up">
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message id="move-down">
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message id="sort-by-frequency">
        <source>Sort by frequency</source>
        <translation>按频率排序</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort by name</source>
        <translation>按名称排序</translation>
    </message>
    <message id="offset-freq">
        <source>Offset Freq</source>
        <translation>频差</translation>
    </message>
    <message id="duplex">
        <source>Duplex</source>
        <translation>异频</translation>
    </message>
    <message id="vfo">
        <source>VFO</source>
        <translation>全频信道</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message id="autodial-list">
        <source>Autodial List</source>
        <translation>自动拨号列表</translation>
    </message>
    <message id="delay-time-ms">
        <source>Delay Time[ms]</source>
        <translation>使用QT时延迟[毫秒]</translation>
    </message>
    <message id="d-code">
        <source>D Code</source>
        <translation>D代码</translation>
    </message>
    <message id="s">
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message id="auto-reset-timer-s-dtmf-window">
        <source>Auto Reset Timer[s]</source>
        <translation>自动复位时间[秒]</translation>
    </message>
    <message id="group-code-dtmf-window">
        <source>Group Code</source>
        <translation>组代码</translation>
    </message>
    <message id="code-squelch">
        <source>Code Squelch</source>
        <translation>代码静噪</translation>
    </message>
    <message id="selective-call">
        <source>Selective Call</source>
        <translation>选择呼叫</translation>
    </message>
    <message id="id-code">
        <source>ID Code</source>
        <translation>ID代码</translation>
    </message>
    <message id="tx-stun">
        <source>Tx Stun</source>
        <translation>遥毙发射</translation>
    </message>
    <message id="cancel-tx-stun-dtmf-window">
        <source>Cancel Tx Stun</source>
        <translation>解除遥毙发射</translation>
    </message>
    <message id="rx-tx-stun">
        <source>Rx/Tx Stun</source>
        <translation>遥毙接收/发射</translation>
    </message>
    <message id="cancel-rx-tx-stun-dtmf-window">
        <source>Cancel Rx/Tx Stun</source>
        <translation>解除遥毙接收/发射</translation>
    </message>
    <message id="alert-transpond">
        <source>Alert/Transpond</source>
        <translation>呼叫提示/自动应答</translation>
    </message>
    <message id="call-alert">
        <source>Call Alert</source>
        <translation>呼叫提示</translation>
    </message>
    <message id="transpond-alert">
        <source>Transpond-Alert</source>
        <translation>自动应答-提示音</translation>
    </message>
    <message id="transpond-id-code">
        <source>Transpond-ID Code</source>
        <translation>自动应答-ID代码</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message id="period-ms">
        <source>Period [ms]</source>
        <translation>音长[毫秒]</translation>
    </message>
    <message id="group-code">
        <source>Group Code</source>
        <translation>组呼码</translation>
    </message>
    <message id="repeat-code">
        <source>Repeat Code</source>
        <translation>重复码</translation>
    </message>
    <message id="delay-1-ms">
        <source>Delay 1[ms]</source>
        <translation>延迟1[毫秒]</translation>
    </message>
    <message id="delay-2-ms">
        <source>Delay 2[ms]</source>
        <translation>延迟2[毫秒]</translation>
    </message>
    <message id="delay-3-ms">
        <source>Delay 3[ms]</source>
        <translation>延迟3[毫秒]</translation>
    </message>
    <message id="end-time-ms">
        <source>End Time[ms]</source>
        <translation>结束延迟[毫秒]</translation>
    </message>
    <message id="first-digit-length-ms">
        <source>First Digit Length[ms]</source>
        <translation>首位扩展长度[毫秒]</translation>
    </message>
    <message id="auto-reset-timer-s">
        <source>Auto Reset Timer [s]</source>
        <translation>自动复位定时器[秒]</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>无</translation>
    </message>
    <message id="alert-tone">
        <source>Alert Tone</source>
        <translation>提示音</translation>
    </message>
    <message id="transpond">
        <source>Transpond</source>
        <translation>自动应答</translation>
    </message>
    <message id="alert-tone-transpond">
        <source>Alert Tone/Transpond</source>
        <translation>提示音/自动应答</translation>
    </message>
    <message id="cancel-tx-stun">
        <source>Cancel Tx Stun</source>
        <translation>取消遥毙发射</translation>
    </message>
    <message id="cancel-rx-tx-stun">
        <source>Cancel Rx/Tx Stun</source>
        <translation>取消遥毙接收/发射</translation>
    </message>
    <message id="5t-encode-group">
        <source>5T Encode Group</source>
        <translation>五音编码组号</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>组别</translation>
    </message>
    <message id="radio">
        <source>Radio</source>
        <translation>收音机</translation>
    </message>
    <message id="radio-ch">
        <source>Radio CH</source>
        <translation>收音机信道</translation>
    </message>
    <message id="radio-setup">
        <source>Radio Setup</source>
        <translation>收音机设置</translation>
    </message>
    <message id="work-mode">
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message id="mr-fm-radio-window">
        <source>MR</source>
        <translation>信道</translation>
    </message>
    <message id="current-ch">
        <source>Current CH.</source>
        <translation>当前信道</translation>
    </message>
    <message id="band">
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message id="step">
        <source>Step</source>
        <translation>步进</translation>
    </message>
    <message id="mr">
        <source>MR</source>
        <translation>记忆信道</translation>
    </message>
    <message id="ch-name">
        <source>CH Name</source>
        <translation>信道名称</translation>
    </message>
    <message id="ch-freq">
        <source>CH Freq</source>
        <translation>信道频率</translation>
    </message>
    <message id="blue">
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message id="orange">
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message id="purple">
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message id="chinese">
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message id="english">
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message id="fixed">
        <source>FIXED</source>
        <translation>固定</translation>
    </message>
    <message id="call-in">
        <source>CALL IN</source>
        <translation>呼入</translation>
    </message>
    <message id="squelch-level-a">
        <source>Squelch Level-A</source>
        <translation>静噪等级-A</translation>
    </message>
    <message id="squelch-level-b">
        <source>Squelch Level-B</source>
        <translation>静噪等级-B</translation>
    </message>
    <message id="time-out-time">
        <source>Time-out Time</source>
        <translation>超时计时器</translation>
    </message>
    <message id="vfo-vhf-step">
        <source>VFO-VHF Step</source>
        <translation>A段全频步进</translation>
    </message>
    <message id="vfo-uhf-step">
        <source>VFO-UHF Step</source>
        <translation>B段全频步进</translation>
    </message>
    <message id="backcolor">
        <source>BackColor</source>
        <translation>背光颜色</translation>
    </message>
    <message id="auto-keylock">
        <source>Auto KeyLock</source>
        <translation>自动键盘锁</translation>
    </message>
    <message id="voice-announce">
        <source>Voice Announce</source>
        <translation>语音报号</translation>
    </message>
    <message id="main-watch">
        <source>Main Watch</source>
        <translation>主守侯频段</translation>
    </message>
    <message id="priority-ch">
        <source>Priority CH.</source>
        <translation>优先信道</translation>
    </message>
    <message id="roger-tone">
        <source>Roger Tone</source>
        <translation>发射结束提示音</translation>
    </message>
    <message id="save-bias">
        <source>Save Bias</source>
        <translation>省电比例</translation>
    </message>
    <message id="tx-select">
        <source>TX Select</source>
        <translation>发射选择</translation>
    </message>
    <message id="dis-ptt">
        <source>Dis.PTT</source>
        <translation>显示PTT</translation>
    </message>
    <message id="ptt-cancel-sq">
        <source>PTT Cancel SQ</source>
        <translation>PTT取消编码静噪</translation>
    </message>
    <message id="pttid-type">
        <source>PttID Type</source>
        <translation>PttID 类型</translation>
    </message>
    <message id="dtmf-sidetone">
        <source>DTMF SideTone</source>
        <translation>DTMF 侧音</translation>
    </message>
    <message id="roger-tone-option-texts">
        <source>Roger Tone</source>
        <translation>结束提示音</translation>
    </message>
    <message id="msk-reverse">
        <source>MSK Reverse</source>
        <translation>MSK发码反向</translation>
    </message>
    <message id="repeater">
        <source>Repeater</source>
        <translation>中继功能</translation>
    </message>
    <message id="manul">
        <source>Manul</source>
        <translation>手动设置</translation>
    </message>
    <message id="poweron-password">
        <source>PowerOn Password</source>
        <translation>开机密码</translation>
    </message>
    <message id="input-format-error">
        <source>Input format error!</source>
        <translation>输入格式错误！</translation>
    </message>
    <message id="squelch-level-of-band-a-0-9-how-strong-a">
        <source>Squelch level of band A, 0-9: how strong a signal must be before the speaker opens. Higher levels keep weak signals and noise out; 0 lets everything through.</source>
        <translation>A段静噪等级（0-9）：信号要多强才打开喇叭。等级越高，越能挡住弱信号和噪声；0 则全部放行。</translation>
    </message>
    <message id="squelch-level-of-band-b-0-9-how-strong-a">
        <source>Squelch level of band B, 0-9: how strong a signal must be before the speaker opens. Higher levels keep weak signals and noise out; 0 lets everything through.</source>
        <translation>B段静噪等级（0-9）：信号要多强才打开喇叭。等级越高，越能挡住弱信号和噪声；0 则全部放行。</translation>
    </message>
    <message id="time-out-timer-a-transmission-stops-by">
        <source>Time-out timer: a transmission stops by itself after this time, so that a stuck PTT key does not block the channel. Off: no limit.</source>
        <translation>超时计时器：连续发射到此时间后自动停止，以免PTT卡住而占用信道。关：不限时。</translation>
    </message>
    <message id="battery-save-while-nothing-is-received">
        <source>Battery save: while nothing is received, the receiver sleeps for short periods so that the battery lasts longer. How long it sleeps is set under Save Bias.</source>
        <translation>省电模式：无信号时接收机间歇休眠，延长电池使用时间。休眠多久在“省电比例”中设置。</translation>
    </message>
    <message id="how-band-a-works-vfo-any-frequency-typed">
        <source>How band A works: VFO - any frequency typed on the keypad; MR - the memory channels, shown by number; CH Name - the memory channels, shown by name; CH Freq - the memory channels, shown by frequency.</source>
        <translation>A段工作模式：全频——用键盘输入任意频率；记忆信道——使用记忆信道，显示编号；信道名称——使用记忆信道，显示名称；信道频率——使用记忆信道，显示频率。</translation>
    </message>
    <message id="how-band-b-works-vfo-any-frequency-typed">
        <source>How band B works: VFO - any frequency typed on the keypad; MR - the memory channels, shown by number; CH Name - the memory channels, shown by name; CH Freq - the memory channels, shown by frequency.</source>
        <translation>B段工作模式：全频——用键盘输入任意频率；记忆信道——使用记忆信道，显示编号；信道名称——使用记忆信道，显示名称；信道频率——使用记忆信道，显示频率。</translation>
    </message>
    <message id="how-scanning-goes-on-after-it-stops-on-a">
        <source>How scanning goes on after it stops on a busy channel: Time - after a few seconds; Carrier - when the signal ends; Seek - it stays on the first busy channel.</source>
        <translation>扫描停在有信号的信道后如何继续：时间——几秒后继续；载波——信号消失后继续；搜索——停在第一个有信号的信道上。</translation>
    </message>
    <message id="tuning-step-of-band-a-vhf-in-vfo-mode">
        <source>Tuning step of band A (VHF) in VFO mode: how far one press of the arrow keys or one click of the knob moves the frequency.</source>
        <translation>A段（VHF）全频模式的步进：每按一次上下键或旋钮转一格，频率改变多少。</translation>
    </message>
    <message id="tuning-step-of-band-b-uhf-in-vfo-mode">
        <source>Tuning step of band B (UHF) in VFO mode: how far one press of the arrow keys or one click of the knob moves the frequency.</source>
        <translation>B段（UHF）全频模式的步进：每按一次上下键或旋钮转一格，频率改变多少。</translation>
    </message>
    <message id="backlight-of-the-display-and-keys-off">
        <source>Backlight of the display and keys: Off; Auto - lights at a key press and goes out after a few seconds; On - always lit.</source>
        <translation>显示屏和按键的背光：关；自动——按键时点亮，几秒后熄灭；开——常亮。</translation>
    </message>
    <message id="colour-of-the-backlight">
        <source>Colour of the backlight.</source>
        <translation>背光的颜色。</translation>
    </message>
    <message id="locks-the-keypad-by-itself-after-a-while">
        <source>Locks the keypad by itself after a while without a key press, so that keys are not pressed by accident.</source>
        <translation>一段时间不按键后自动锁定键盘，防止误按。</translation>
    </message>
    <message id="spoken-announcements-of-keys-and">
        <source>Spoken announcements of keys and channels, in Chinese or English.</source>
        <translation>按键和信道的语音播报，中文或英文。</translation>
    </message>
    <message id="a-short-beep-at-every-key-press">
        <source>A short beep at every key press.</source>
        <translation>每次按键时发出提示音。</translation>
    </message>
    <message id="the-main-band-of-the-two-the-radio">
        <source>The main band of the two the radio watches: A or B.</source>
        <translation>对讲机守候的两个频段中的主频段：A 或 B。</translation>
    </message>
    <message id="priority-channel-while-scanning-the">
        <source>Priority channel: while scanning, the radio checks this memory channel regularly so that a call on it is not missed. None: no priority channel. The list offers the channels in use.</source>
        <translation>优先信道：扫描时对讲机定时查看这个记忆信道，以免漏掉它上面的呼叫。无：不设优先信道。列表中是已使用的信道。</translation>
    </message>
    <message id="which-of-the-ten-roger-tones-sounds-at">
        <source>Which of the ten roger tones sounds at the end of a transmission. It is sent only while the Roger Tone box on the right is ticked.</source>
        <translation>发射结束时发出十种结束提示音中的哪一种。只有勾选右边的“结束提示音”时才会发出。</translation>
    </message>
    <message id="save-bias-the-battery-save-ratio-time">
        <source>Save bias, the battery save ratio: time listening to time sleeping while nothing is received. 1:2 sleeps least and answers fastest; 1:16 saves the most battery but may miss the first moment of a call. It applies while Battery Save is On.</source>
        <translation>省电比例：无信号时接收与休眠的时间之比。1:2 休眠最少、反应最快；1:16 最省电，但可能漏掉呼叫的开头。仅在“省电模式”为开时有效。</translation>
    </message>
    <message id="volume-of-band-a-0-15">
        <source>Volume of band A, 0-15.</source>
        <translation>A段音量，0-15。</translation>
    </message>
    <message id="volume-of-band-b-0-15">
        <source>Volume of band B, 0-15.</source>
        <translation>B段音量，0-15。</translation>
    </message>
    <message id="which-band-transmits-fixed-always-the">
        <source>Which band transmits: FIXED - always the main band; CALL IN - the band on which the last call came in.</source>
        <translation>发射哪个频段：固定——总是主频段；呼入——最近收到呼叫的频段。</translation>
    </message>
    <message id="vox-the-radio-transmits-when-you-speak">
        <source>VOX: the radio transmits when you speak, without PTT. Off switches it off; 1-9 set how loud you must speak to start a transmission.</source>
        <translation>声控：讲话即发射，无需按PTT。关：关闭声控；1-9：设定声音多大才开始发射。</translation>
    </message>
    <message id="how-long-vox-goes-on-transmitting-after">
        <source>How long VOX goes on transmitting after you stop speaking.</source>
        <translation>停止讲话后，声控还继续发射多久。</translation>
    </message>
    <message id="what-the-display-shows-at-power-on-off">
        <source>What the display shows at power-on: Off - nothing; DC - the battery voltage; MSG - the power-on message below.</source>
        <translation>开机时显示的内容：关——不显示；电压——电池电压；信息——下面的开机信息。</translation>
    </message>
    <message id="text-shown-at-power-on-when-msgmode-is">
        <source>Text shown at power-on when MsgMode is MSG, up to 7 characters.</source>
        <translation>信息显示模式为“信息”时开机显示的文字，最多7个字符。</translation>
    </message>
    <message id="display-ptt-id-the-radio-shows-the-ptt">
        <source>Display PTT ID: the radio shows the PTT ID (the BOT/EOT code) of the station it receives. The same switch stands for the power-on password: while it is on, the stored password must have six digits.</source>
        <translation>显示PTT：对讲机显示所收到电台的PTT ID（发射开始/结束码）。此开关同时代表开机密码：开启时，所存的密码必须是六位数字。</translation>
    </message>
    <message id="ptt-cancels-the-coded-squelch-pressing">
        <source>PTT cancels the coded squelch: pressing PTT cancels the coded squelch (CTCSS/DCS or signalling code) that keeps the speaker closed until a call with the right code arrives.</source>
        <translation>PTT取消编码静噪：按下PTT即取消编码静噪（亚音或信令码静噪，在收到正确编码的呼叫前保持喇叭关闭）。</translation>
    </message>
    <message id="how-the-ptt-id-codes-below-are-sent-msk">
        <source>How the PTT ID codes below are sent: MSK - up to 6 characters; DTMF - 3 to 8 digits (0-9, A-F).</source>
        <translation>下面PTT ID码的发送方式：MSK——最多6个字符；DTMF——3至8位（0-9、A-F）。</translation>
    </message>
    <message id="code-sent-at-the-beginning-of-a">
        <source>Code sent at the beginning of a transmission, on channels whose PTT ID is BOT or BOTH.</source>
        <translation>发射开始时发送的码，用于PTT ID为“发射开始”或“两者”的信道。</translation>
    </message>
    <message id="code-sent-at-the-end-of-a-transmission">
        <source>Code sent at the end of a transmission, on channels whose PTT ID is EOT or BOTH.</source>
        <translation>发射结束时发送的码，用于PTT ID为“发射结束”或“两者”的信道。</translation>
    </message>
    <message id="dtmf-side-tone-you-hear-the-dtmf-tones">
        <source>DTMF side tone: you hear the DTMF tones the radio sends.</source>
        <translation>DTMF侧音：对讲机发送DTMF时，您能听到这些音。</translation>
    </message>
    <message id="roger-tone-when-you-release-ptt-the">
        <source>Roger tone: when you release PTT the radio sends a short tone, chosen under Roger Tone on the left, so that the other side hears that you have finished.</source>
        <translation>结束提示音：松开PTT时发出一声短音（种类在左边的“发射结束提示音”中选择），让对方知道您已讲完。</translation>
    </message>
    <message id="msk-reverse-msk-signalling-is-sent-with">
        <source>MSK reverse: MSK signalling is sent with reversed polarity, for systems that need it.</source>
        <translation>MSK发码反向：以反向极性发送MSK信令，用于需要反向的系统。</translation>
    </message>
    <message id="repeater-function-the-radio-retransmits">
        <source>Repeater function: the radio retransmits what it receives.</source>
        <translation>中继功能：对讲机转发所收到的信号。</translation>
    </message>
    <message id="manual-setting-the-user-may-change">
        <source>Manual setting: the user may change frequencies and settings on the radio&apos;s own keypad and menu. Untick it to keep the radio as this program writes it.</source>
        <translation>手动设置：允许在对讲机上用键盘和菜单修改频率和设置。不勾选时，对讲机保持本软件写入的设置。</translation>
    </message>
    <message id="optionalsign-call">
        <source>OptionalSign Call</source>
        <translation>可选信令呼叫</translation>
    </message>
    <message id="emergency-alarm">
        <source>Emergency Alarm</source>
        <translation>紧急报警</translation>
    </message>
    <message id="send-1750hz-signal">
        <source>Send 1750Hz Signal</source>
        <translation>发送1750Hz信号</translation>
    </message>
    <message id="monitor-momentary">
        <source>Monitor Momentary</source>
        <translation>瞬时监听</translation>
    </message>
    <message id="rx-stun">
        <source>Rx Stun</source>
        <translation>遥毙接收</translation>
    </message>
    <message id="serial-ports-on-this-computer">
        <source>Serial ports on this computer</source>
        <translation>本机的串口</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message id="manufacturer">
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message id="serial-no">
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message id="usb-serial-adapter-most-likely-the">
        <source>USB serial adapter: most likely the programming cable</source>
        <translation>USB串口适配器：很可能就是写频线</translation>
    </message>
    <message id="refresh">
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message id="this-session-uses-n-given-with-port-the">
        <source>This session uses %1, given with --port; the choice made here is kept for the next start.</source>
        <translation>本次运行使用 --port 指定的 %1；这里的选择将在下次启动时使用。</translation>
    </message>
    <message id="no-serial-port-found-plug-in-the">
        <source>No serial port found. Plug in the programming cable and press Refresh.</source>
        <translation>未找到串口。请插好写频线，然后按“刷新”。</translation>
    </message>
    <message id="overridden-by-port-n">
        <source>Overridden by --port %1</source>
        <translation>已由 --port %1 指定</translation>
    </message>
    <message id="no-serial-port-on-this-machine">
        <source>No serial port on this machine</source>
        <translation>本机无此串口</translation>
    </message>
    <message id="verify-radio-radio-verify">
        <source>Verify Radio</source>
        <translation>校验对讲机</translation>
    </message>
    <message id="writing-to-the-radio-would-change-these">
        <source>Writing to the radio would change these parts:</source>
        <translation>写入对讲机将改变以下各项：</translation>
    </message>
    <message id="first-differing-byte-0xn">
        <source>First differing byte: 0x%1</source>
        <translation>第一个不同的字节：0x%1</translation>
    </message>
    <message id="version">
        <source>Version :</source>
        <translation>版  本：</translation>
    </message>
    <message id="released">
        <source>Released :</source>
        <translation>发布时间：</translation>
    </message>
    <message id="recent-files">
        <source>Recent &amp;Files</source>
        <translation>最近的文件(&amp;F)</translation>
    </message>
    <message id="open-backup-folder">
        <source>Open &amp;Backup Folder</source>
        <translation>打开备份文件夹(&amp;B)</translation>
    </message>
    <message id="save">
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message id="save-as">
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message id="import-configuration-from-text">
        <source>&amp;Import Configuration from Text...</source>
        <translation>从文本导入配置(&amp;I)...</translation>
    </message>
    <message id="export-configuration-as-text">
        <source>Export Configuration as &amp;Text...</source>
        <translation>将配置导出为文本(&amp;T)...</translation>
    </message>
    <message id="import-channels-csv">
        <source>Import &amp;Channels (CSV)...</source>
        <translation>导入信道 (CSV)(&amp;C)...</translation>
    </message>
    <message id="export-channels-csv">
        <source>Export Channe&amp;ls (CSV)...</source>
        <translation>导出信道 (CSV)(&amp;L)...</translation>
    </message>
    <message id="print-preview-command-table">
        <source>Print Pre&amp;view...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message id="export-pdf-command-table">
        <source>&amp;Export PDF...</source>
        <translation>导出 PDF(&amp;E)...</translation>
    </message>
    <message id="undo">
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message id="undo-command-table">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="redo">
        <source>R&amp;edo</source>
        <translation>重做(&amp;E)</translation>
    </message>
    <message id="redo-command-table">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="channel-rows">
        <source>C&amp;hannel Rows</source>
        <translation>信道行(&amp;H)</translation>
    </message>
    <message id="vfo-call">
        <source>VFO | Call</source>
        <translation>全频信道</translation>
    </message>
    <message id="read-from-radio">
        <source>Read from Radio</source>
        <translation>从对讲机读取</translation>
    </message>
    <message id="write-to-radio">
        <source>Write to Radio</source>
        <translation>写入对讲机</translation>
    </message>
    <message id="verify-radio">
        <source>&amp;Verify Radio</source>
        <translation>校验对讲机(&amp;V)</translation>
    </message>
    <message id="close-all">
        <source>Close A&amp;ll</source>
        <translation>全部关闭(&amp;L)</translation>
    </message>
    <message id="clear-all-data">
        <source>Clear All Data!</source>
        <translation>清空所有数据!</translation>
    </message>
    <message id="n-already-exists-do-you-want-to-replace">
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message id="cannot-open-n-m">
        <source>Cannot open %1:
%2</source>
        <translation>无法打开 %1：
%2</translation>
    </message>
    <message id="none">
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message id="clear-list">
        <source>&amp;Clear List</source>
        <translation>清除列表(&amp;C)</translation>
    </message>
    <message id="n-no-longer-exists-it-is-taken-off-the">
        <source>%1 no longer exists; it is taken off the list.</source>
        <translation>%1 已不存在，已从列表中移除。</translation>
    </message>
    <message id="navigation">
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message id="the-command-ended-on-an-unexpected-error">
        <source>The command ended on an unexpected error; what it had done so far is kept.</source>
        <translation>命令因意外错误而中止；已完成的部分保留。</translation>
    </message>
    <message id="frequency">
        <source>Frequency</source>
        <translation>频段</translation>
    </message>
    <message id="model">
        <source>Model</source>
        <translation>机型</translation>
    </message>
    <message id="band-a">
        <source>Band A</source>
        <translation>A段</translation>
    </message>
    <message id="band-b">
        <source>Band B</source>
        <translation>B段</translation>
    </message>
    <message id="switch">
        <source> (switch)</source>
        <translation>（开关）</translation>
    </message>
    <message id="velor-t3-channel-information">
        <source>VELOR-T3 Channel Information</source>
        <translation>VELOR-T3 信道信息</translation>
    </message>
    <message id="file-n">
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message id="offset">
        <source>Offset</source>
        <translation>频差</translation>
    </message>
    <message id="no-channel-is-in-use">
        <source>No channel is in use.</source>
        <translation>没有使用中的信道。</translation>
    </message>
    <message id="page-n-of-m">
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message id="print-preview">
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message id="export-pdf">
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message id="pdf-files-pdf">
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message id="the-pdf-file-n-could-not-be-written-m">
        <source>The PDF file %1 could not be written:
%2</source>
        <translation>无法写入 PDF 文件 %1：
%2</translation>
    </message>
    <message id="no-backup-was-kept-n">
        <source>No backup was kept: %1</source>
        <translation>未能保存备份：%1</translation>
    </message>
    <message id="the-backups-are-in-n">
        <source>The backups are in %1</source>
        <translation>备份文件在 %1</translation>
    </message>
    <message id="and-n-more">
        <source>… and %1 more</source>
        <translation>…… 另有 %1 项</translation>
    </message>
    <message id="these-settings-may-not-work-on-the-radio">
        <source>These settings may not work on the radio as you expect:</source>
        <translation>以下设置在对讲机上可能不会如您所愿：</translation>
    </message>
    <message id="write-anyway">
        <source>Write anyway?</source>
        <translation>仍然写入吗？</translation>
    </message>
    <message id="write-anyway-radio-safeguards">
        <source>&amp;Write anyway</source>
        <translation>仍然写入(&amp;W)</translation>
    </message>
    <message id="writing-to-the-radio-did-not-finish-the">
        <source>Writing to the radio did not finish.

The radio may now hold a partial configuration. Write again, or write the last backup (File &gt; Open Backup Folder), to restore it.</source>
        <translation>向对讲机写入未完成。

对讲机中现在可能只有部分配置。请重新写入，或写入最近的备份（文件 &gt; 打开备份文件夹），即可恢复。</translation>
    </message>
    <message id="the-file-is-larger-than-n-bytes">
        <source>The file is larger than %1 bytes.</source>
        <translation>文件大于 %1 字节。</translation>
    </message>
    <message id="n-was-not-imported-nothing-was-changed">
        <source>%1 was not imported; nothing was changed.</source>
        <translation>%1 未导入，未作任何更改。</translation>
    </message>
    <message id="no-channel-of-n-could-be-imported">
        <source>No channel of %1 could be imported; nothing was changed.</source>
        <translation>%1 中没有可导入的信道，未作任何更改。</translation>
    </message>
    <message id="channels-imported-n-rows-skipped-m">
        <source>Channels imported: %1. Rows skipped: %2.</source>
        <translation>已导入信道：%1。跳过的行：%2。</translation>
    </message>
    <message id="all-files">
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message id="dtmf">
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message id="msk">
        <source>MSK</source>
        <translation>MSK</translation>
    </message>
    <message id="usb-id">
        <source>USB ID</source>
        <translation>USB ID</translation>
    </message>
    <message id="msk-menu">
        <source>M&amp;SK...</source>
        <translation>MSK(&amp;S)...</translation>
    </message>
    <message id="language-chinese">
        <source>&amp;Chinese</source>
        <translation>中文(&amp;C)</translation>
    </message>
    <message id="language-english">
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message id="channel-list-first">
        <source>CH %1</source>
        <translation>信道 %1</translation>
    </message>
    <message id="channel-list-next">
        <source>, CH %1</source>
        <translation>、%1</translation>
    </message>
    <message id="channel-list-last">
        <source> and CH %1</source>
        <translation>、%1</translation>
    </message>
    <message id="not-a-regular-file-a-named-pipe-a-device">
        <source>Not a regular file (a named pipe, a device or a folder): only data files can be opened</source>
        <translation>不是普通文件（而是命名管道、设备或文件夹）：只能打开数据文件</translation>
    </message>
    <message id="upper-case">
        <source>upper case</source>
        <translation>改为大写</translation>
    </message>
    <message id="n-left-out">
        <source>&apos;%1&apos; left out</source>
        <translation>去掉了“%1”</translation>
    </message>
    <message id="cut-to-n-characters">
        <source>cut to %1 characters</source>
        <translation>截为 %1 个字符</translation>
    </message>
    <message id="name-n-stored-as-m-3">
        <source>name &apos;%1&apos; stored as &apos;%2&apos; (%3)</source>
        <translation>名称“%1”存为“%2”（%3）</translation>
    </message>
    <message id="text-d3bc9a-csv-channels">
        <source>, </source>
        <translation>，</translation>
    </message>
    <message id="n-m-mhz-stored-as-3-mhz-the-nearest-step">
        <source>%1 %2 MHz stored as %3 MHz (the nearest step of the radio)</source>
        <translation>%1 %2 MHz 存为 %3 MHz（对讲机最近的步进）</translation>
    </message>
    <message id="transmit-frequency">
        <source>transmit frequency</source>
        <translation>发射频率</translation>
    </message>
    <message id="power-n-stored-as-high">
        <source>Power &apos;%1&apos; stored as High</source>
        <translation>Power“%1”存为 High</translation>
    </message>
    <message id="expected-the-address-0x-of-bytes-no">
        <source>expected the address (0x....) of bytes no setting of this section names</source>
        <translation>应为本节中不属于任何设置的字节的地址（0x....）</translation>
    </message>
    <message id="expected-hexadecimal-bytes">
        <source>expected hexadecimal bytes</source>
        <translation>应为十六进制字节</translation>
    </message>
    <message id="yaml-byte-not-free">
        <source>byte %1 is not free here</source>
        <translation>字节 %1 在此处不可用</translation>
    </message>
    <message id="yaml-bits-belong-to-settings">
        <source>bits %1 of %2 belong to named settings</source>
        <translation>%2 的位 %1 属于已命名的设置</translation>
    </message>
    <message id="a-dtmf-ptt-id-code-of-3-to-8-digits-0-9">
        <source>a DTMF PTT ID code of 3 to 8 digits 0-9 and A-F</source>
        <translation>DTMF PTT ID 码应为 3 到 8 位（0-9 和 A-F）</translation>
    </message>
    <message id="yaml-expected-n-hex-bytes">
        <source>expected %1 hexadecimal bytes</source>
        <translation>应为 %1 个十六进制字节</translation>
    </message>
    <message id="a-channel-needs-its-number">
        <source>a channel needs its number</source>
        <translation>信道需要写明编号（number）</translation>
    </message>
    <message id="yaml-channel-listed-twice">
        <source>channel %1 is listed twice</source>
        <translation>信道 %1 被列出了两次</translation>
    </message>
    <message id="the-text-is-nested-too-deeply-to-be-a">
        <source>the text is nested too deeply to be a configuration</source>
        <translation>文本嵌套太深，不是配置</translation>
    </message>
    <message id="the-text-holds-no-configuration">
        <source>the text holds no configuration</source>
        <translation>文本中没有配置</translation>
    </message>
    <message id="aliases-name-are-not-taken">
        <source>aliases (*name) are not taken</source>
        <translation>不接受别名（*name）</translation>
    </message>
    <message id="the-text-holds-more-than-one-document">
        <source>the text holds more than one document</source>
        <translation>文本包含多个文档</translation>
    </message>
    <message id="not-decimal">
        <source>not decimal</source>
        <translation>不是十进制数</translation>
    </message>
    <message id="invalid-band-limits-lower-n-upper-m-the">
        <source>invalid band limits (lower %1, upper %2): the radio falls back to 144-146 MHz</source>
        <translation>频段限值无效（下限 %1，上限 %2）：对讲机将退回 144-146 MHz</translation>
    </message>
    <message id="channel-n-m-mhz-is-outside-3-kept-as">
        <source>channel %1: %2 MHz is outside %3; kept as given</source>
        <translation>信道 %1：%2 MHz 超出 %3；按原样保留</translation>
    </message>
    <message id="the-text-is-larger-than-n-bytes">
        <source>the text is larger than %1 bytes</source>
        <translation>文本大于 %1 字节</translation>
    </message>
    <message id="yaml-syntax-error">
        <source>%1</source>
        <translation>YAML 语法错误：%1</translation>
    </message>
    <message id="expected-a-single-value-not-a-list-or-a">
        <source>expected a single value, not a list or a map</source>
        <translation>应为单个值，而不是列表或映射</translation>
    </message>
    <message id="yaml-hex-one-byte-at-most">
        <source>the hex form takes one byte of at most %1 here</source>
        <translation>此处十六进制形式应为一个不大于 %1 的字节</translation>
    </message>
    <message id="only-digits">
        <source>only digits</source>
        <translation>只能是数字</translation>
    </message>
    <message id="only-the-digits-0-9-and-a-f">
        <source>only the digits 0-9 and A-F</source>
        <translation>只能是数字 0-9 和 A-F</translation>
    </message>
    <message id="only-printable-ascii-characters">
        <source>only printable ASCII characters</source>
        <translation>只能是可打印的 ASCII 字符</translation>
    </message>
    <message id="the-hex-form-is-hex-with-hexadecimal">
        <source>the hex form is {hex: &quot;..&quot;} with hexadecimal digits, two per byte</source>
        <translation>十六进制形式应为 {hex: &quot;..&quot;}，每字节两位十六进制数字</translation>
    </message>
    <message id="expected-true-or-false">
        <source>expected true or false</source>
        <translation>应为 true 或 false</translation>
    </message>
    <message id="yaml-whole-number-range-steps">
        <source>expected a whole number from %1 to %2 in steps of %3</source>
        <translation>应为 %1 到 %2 之间的整数，步长 %3</translation>
    </message>
    <message id="yaml-whole-number-range">
        <source>expected a whole number from %1 to %2</source>
        <translation>应为 %1 到 %2 之间的整数</translation>
    </message>
    <message id="a-whole-number-here-not-the-hex-form">
        <source>a whole number here, not the hex form</source>
        <translation>此处应为整数，而不是十六进制形式</translation>
    </message>
    <message id="yaml-expected-one-of">
        <source>expected one of: %1</source>
        <translation>应为以下之一：%1</translation>
    </message>
    <message id="expected-a-frequency-in-mhz-below-1000">
        <source>expected a frequency in MHz below 1000 with at most five decimals, or none</source>
        <translation>应为小于 1000 的 MHz 频率（最多五位小数），或 none</translation>
    </message>
    <message id="expected-none-a-ctcss-tone-in-hz-88-5-or">
        <source>expected none, a CTCSS tone in Hz (88.5) or a DCS code (D023N, D754I)</source>
        <translation>应为 none、以 Hz 表示的 CTCSS 亚音（88.5）或 DCS 码（D023N、D754I）</translation>
    </message>
    <message id="yaml-at-most-n-characters">
        <source>at most %1 characters</source>
        <translation>最多 %1 个字符</translation>
    </message>
    <message id="only-the-dtmf-characters-0-9-a-d-and">
        <source>only the DTMF characters 0-9, A-D, * and #</source>
        <translation>只能是 DTMF 字符 0-9、A-D、* 和 #</translation>
    </message>
    <message id="yaml-code-of-n-to-m-or-empty">
        <source>a code of %1 to %2 characters, or empty</source>
        <translation>应为 %1 到 %2 个字符的代码，或为空</translation>
    </message>
    <message id="yaml-code-of-n-to-m">
        <source>a code of %1 to %2 characters</source>
        <translation>应为 %1 到 %2 个字符的代码</translation>
    </message>
    <message id="the-hex-form-takes-6-bytes-here-five">
        <source>the hex form takes 6 bytes here: five digit bytes, then the count</source>
        <translation>此处十六进制形式应为 6 个字节：五个数字字节，然后是个数</translation>
    </message>
    <message id="a-code-of-up-to-five-digits-0-9-and-a-f">
        <source>a code of up to five digits 0-9 and A-F</source>
        <translation>应为最多五位的代码（0-9 和 A-F）</translation>
    </message>
    <message id="expected-whole-mhz-from-0-to-999">
        <source>expected whole MHz from 0 to 999</source>
        <translation>应为 0 到 999 之间的整数 MHz</translation>
    </message>
    <message id="expected-a-channel-number-from-1-to-128">
        <source>expected a channel number from 1 to 128, or none</source>
        <translation>应为 1 到 128 的信道号，或 none</translation>
    </message>
    <message id="yaml-hz-one-decimal-up-to">
        <source>expected Hz with at most one decimal, up to %1</source>
        <translation>应为最多一位小数的 Hz 值，不超过 %1</translation>
    </message>
    <message id="a-number-in-hz-here-not-the-hex-form">
        <source>a number in Hz here, not the hex form</source>
        <translation>此处应为以 Hz 表示的数值，而不是十六进制形式</translation>
    </message>
    <message id="expected-a-tone-in-hz-with-one-decimal">
        <source>expected a tone in Hz with one decimal, up to 999.9</source>
        <translation>应为一位小数的 Hz 音频，不超过 999.9</translation>
    </message>
    <message id="expected-a-code-of-up-to-four-digits">
        <source>expected a code of up to four digits</source>
        <translation>应为最多四位数字的代码</translation>
    </message>
    <message id="expected-a-map-of-sections">
        <source>expected a map of sections</source>
        <translation>应为由各节组成的映射</translation>
    </message>
    <message id="expected-a-map-of-keys">
        <source>expected a map of keys</source>
        <translation>应为由键组成的映射</translation>
    </message>
    <message id="a-key-must-be-a-single-word">
        <source>a key must be a single word</source>
        <translation>键必须是单个词</translation>
    </message>
    <message id="yaml-repeated-key">
        <source>repeated key &apos;%1&apos;</source>
        <translation>重复的键 &apos;%1&apos;</translation>
    </message>
    <message id="expected-a-list">
        <source>expected a list</source>
        <translation>应为列表</translation>
    </message>
    <message id="yaml-at-most-n-entries">
        <source>at most %1 entries</source>
        <translation>最多 %1 项</translation>
    </message>
    <message id="unknown-key">
        <source>unknown key</source>
        <translation>未知的键</translation>
    </message>
    <message id="yaml-hex-takes-n-bytes">
        <source>the hex form takes %1 bytes here</source>
        <translation>此处十六进制形式应为 %1 个字节</translation>
    </message>
    <message id="yaml-unknown-tag">
        <source>unknown tag %1</source>
        <translation>未知的标记 %1</translation>
    </message>
    <message id="n-has-been-changed-on-disk-since-it-was">
        <source>%1 has been changed on disk since it was opened or saved here (by another window or program).

Overwrite it with this configuration, or save this configuration under another name?</source>
        <translation>%1 在此打开或保存之后，已在磁盘上被另一个窗口或程序更改。

要用当前配置覆盖它，还是将当前配置另存为其他文件？</translation>
    </message>
    <message id="overwrite">
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message id="the-settings-file-n-is-larger-than-m">
        <source>The settings file %1 is larger than %2 bytes and was not read: the program starts with the default settings and leaves the file as it is. Settings changed now are not saved.</source>
        <translation>设置文件 %1 大于 %2 字节，未被读取：程序以默认设置启动，该文件保持不变。现在更改的设置不会被保存。</translation>
    </message>
    <message id="all-channels-and-settings-return-to">
        <source>All channels and settings return to their defaults; a backup of the present configuration is kept (File &gt; Open Backup Folder).</source>
        <translation>所有信道和设置将恢复为默认值；当前配置的备份将被保留（文件 &gt; 打开备份文件夹）。</translation>
    </message>
    <message id="n-was-imported-please-check">
        <source>%1 was imported. Please check:</source>
        <translation>%1 已导入。请检查：</translation>
    </message>
    <message id="and-n-more-show-details">
        <source>… and %1 more (Show Details)</source>
        <translation>…… 另有 %1 项（见详细信息）</translation>
    </message>
    <message id="n-rx-m-is-outside-3">
        <source>%1: RX %2 is outside %3</source>
        <translation>%1：接收频率 %2 超出 %3</translation>
    </message>
    <message id="1-channel-pasted">
        <source>1 channel pasted</source>
        <translation>已粘贴 1 个信道</translation>
    </message>
    <message id="1-value-pasted">
        <source>1 value pasted</source>
        <translation>已粘贴 1 个值</translation>
    </message>
    <message id="n-kept-as-stored-a-frequency-typed-here">
        <source>%1: kept as stored. A frequency typed here must lie in a band.</source>
        <translation>%1：按存储的值保留。在此输入的频率须在频段内。</translation>
    </message>
    <message id="n-is-outside-67-0-254-1-hz">
        <source>%1 is outside 67.0–254.1 Hz</source>
        <translation>%1 超出 67.0–254.1 Hz 范围</translation>
    </message>
    <message id="delete-1-channel">
        <source>Delete 1 channel?</source>
        <translation>删除 1 个信道？</translation>
    </message>
    <message id="nothing-pasted-the-clipboard-holds-more">
        <source>Nothing pasted: the clipboard holds more than %1 MiB of text, more than any channel list.</source>
        <translation>未粘贴：剪贴板中的文本超过 %1 MiB，超出任何信道列表的大小。</translation>
    </message>
    <message id="in-use-by-n-process-m">
        <source>in use by %1 (process %2)</source>
        <translation>正被 %1（进程 %2）使用</translation>
    </message>
    <message id="in-use-by-process-n">
        <source>in use by process %1</source>
        <translation>正被进程 %1 使用</translation>
    </message>
    <message id="in-use-by-another-program">
        <source>in use by another program</source>
        <translation>正被另一个程序使用</translation>
    </message>
    <message id="a-lock-file-left-behind-by-a-program">
        <source>a lock file left behind by a program that has ended (process %1) still marks it as in use.</source>
        <translation>已结束的程序（进程 %1）留下的锁文件仍把它标记为正在使用。</translation>
    </message>
    <message id="if-no-program-is-using-the-port-delete-n">
        <source>If no program is using the port, delete %1 (as administrator) and try again.</source>
        <translation>如果没有程序在使用该端口，请（以管理员身份）删除 %1，然后重试。</translation>
    </message>
    <message id="it-is-n">
        <source>it is %1.</source>
        <translation>它%1。</translation>
    </message>
    <message id="port-n">
        <source>Port: %1</source>
        <translation>端口：%1</translation>
    </message>
    <message id="memory-map">
        <source>Memory Map</source>
        <translation>Memory Map</translation>
    </message>
    <message id="memory-map-address">
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message id="ptt-id-column">
        <source>PTT ID</source>
        <translation>PTT ID</translation>
    </message>
    <message id="vfo-call-suffix">
        <source>| Call</source>
        <translation>| Call</translation>
    </message>
    <message id="call-row">
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message id="msk-id-code">
        <source>ID %1</source>
        <translation>ID %1</translation>
    </message>
    <message id="call-list">
        <source>Call List</source>
        <translation>Call List</translation>
    </message>
    <message id="volume-a">
        <source>Volume-A</source>
        <translation>Volume-A</translation>
    </message>
    <message id="volume-b">
        <source>Volume-B</source>
        <translation>Volume-B</translation>
    </message>
    <message id="ptt-id-group">
        <source>Ptt ID</source>
        <translation>Ptt ID</translation>
    </message>
    <message id="pf2">
        <source>PF2</source>
        <translation>PF2</translation>
    </message>
    <message id="pf1">
        <source>PF1</source>
        <translation>PF1</translation>
    </message>
    <message id="analog-set">
        <source>Analog Set</source>
        <translation>Analog Set</translation>
    </message>
    <message id="tuning-wide">
        <source>Wide</source>
        <translation>Wide</translation>
    </message>
    <message id="tuning-narrow">
        <source>Narrow</source>
        <translation>Narrow</translation>
    </message>
    <message id="tuning-compand-wide">
        <source>Compand|Wide</source>
        <translation>Compand|Wide</translation>
    </message>
    <message id="tuning-compand-narrow">
        <source>Compand|Narrow</source>
        <translation>Compand|Narrow</translation>
    </message>
    <message id="tuning-disc-input-gain">
        <source>Disc input gain</source>
        <translation>Disc input gain</translation>
    </message>
    <message id="tuning-audio-output-gain">
        <source>Audio output gain</source>
        <translation>Audio output gain</translation>
    </message>
    <message id="tuning-mic-input-gain">
        <source>Mic input gain</source>
        <translation>Mic input gain</translation>
    </message>
    <message id="tuning-mod-output-gain">
        <source>Mod output Gain</source>
        <translation>Mod output Gain</translation>
    </message>
    <message id="tuning-fine-input-gain">
        <source>Fine Input Gain</source>
        <translation>Fine Input Gain</translation>
    </message>
    <message id="tuning-fine-audio-output-gain">
        <source>Fine Audio Output Gain</source>
        <translation>Fine Audio Output Gain</translation>
    </message>
    <message id="tuning-fine-mod-output-gain">
        <source>Fine mod Output Gain</source>
        <translation>Fine mod Output Gain</translation>
    </message>
    <message id="tuning-audio-offset-gain">
        <source>Audio Offset Gain</source>
        <translation>Audio Offset Gain</translation>
    </message>
    <message id="tuning-mod-offset-gain">
        <source>Mod Offset Gain</source>
        <translation>Mod Offset Gain</translation>
    </message>
    <message id="tuning-ramp-rate-up">
        <source>Ramp Rate Up</source>
        <translation>Ramp Rate Up</translation>
    </message>
    <message id="tuning-limit-setting">
        <source>Limit Setting</source>
        <translation>Limit Setting</translation>
    </message>
    <message id="tuning-tone-tx-level">
        <source>Tone Tx Level</source>
        <translation>Tone Tx Level</translation>
    </message>
    <message id="tuning-ramp-rate-down">
        <source>Ramp Rate Down</source>
        <translation>Ramp Rate Down</translation>
    </message>
    <message id="tuning-low-power-134-140">
        <source>Low Power(134-140)</source>
        <translation>Low Power(134-140)</translation>
    </message>
    <message id="tuning-low-power-140-150">
        <source>Low Power(140-150)</source>
        <translation>Low Power(140-150)</translation>
    </message>
    <message id="tuning-low-power-150-176">
        <source>Low Power(150-176)</source>
        <translation>Low Power(150-176)</translation>
    </message>
    <message id="tuning-low-power-400-430">
        <source>Low Power(400-430)</source>
        <translation>Low Power(400-430)</translation>
    </message>
    <message id="tuning-low-power-430-450">
        <source>Low Power(430-450)</source>
        <translation>Low Power(430-450)</translation>
    </message>
    <message id="tuning-low-power-450-480">
        <source>Low Power(450-480)</source>
        <translation>Low Power(450-480)</translation>
    </message>
    <message id="tuning-high-power-134-140">
        <source>High Power(134-140)</source>
        <translation>High Power(134-140)</translation>
    </message>
    <message id="tuning-high-power-140-150">
        <source>High Power(140-150)</source>
        <translation>High Power(140-150)</translation>
    </message>
    <message id="tuning-high-power-150-176">
        <source>High Power(150-176)</source>
        <translation>High Power(150-176)</translation>
    </message>
    <message id="tuning-high-power-400-430">
        <source>High Power(400-430)</source>
        <translation>High Power(400-430)</translation>
    </message>
    <message id="tuning-high-power-430-450">
        <source>High Power(430-450)</source>
        <translation>High Power(430-450)</translation>
    </message>
    <message id="tuning-high-power-450-480">
        <source>High Power(450-480)</source>
        <translation>High Power(450-480)</translation>
    </message>
    <message id="tuning-analogue-setting-gain">
        <source>Analogue Setting Gain</source>
        <translation>Analogue Setting Gain</translation>
    </message>
    <message id="about-licence">
        <source>Copyright © 2026 VELOR-T3 developers&lt;br&gt;This program is free software: you can redistribute it and/or modify it under the terms of the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>版权所有 © 2026 VELOR-T3 开发者&lt;br&gt;本程序是自由软件：您可以依据 &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU 通用公共许可证&lt;/a&gt;第 3 版或（由您选择的）任何更新版本的条款再发布和/或修改本程序。本程序不提供任何担保。</translation>
    </message>
    <message id="manual-menu">
        <source>&amp;Manual</source>
        <translation>使用手册(&amp;M)</translation>
    </message>
    <message id="manual-title">
        <source>VELOR-T3 Manual</source>
        <translation>VELOR-T3 使用手册</translation>
    </message>
    <message id="csv-too-large-for-a-channel-list">
        <source>too large for a channel list</source>
        <translation>文件太大，不是信道列表</translation>
    </message>
    <message id="csv-binary-data-not-csv-text">
        <source>binary data, not CSV text</source>
        <translation>二进制数据，不是 CSV 文本</translation>
    </message>
    <message id="csv-quoted-field-not-closed">
        <source>not CSV: a quoted field opened on line %1 is not closed</source>
        <translation>不是 CSV：第 %1 行开始的带引号字段没有结束</translation>
    </message>
    <message id="csv-no-location-and-frequency-columns">
        <source>no Location and Frequency columns: not a channel list</source>
        <translation>没有 Location 和 Frequency 列：不是信道列表</translation>
    </message>
    <message id="repeaters-title">
        <source>Import Repeaters</source>
        <translation>导入中继台</translation>
    </message>
    <message id="repeaters-near">
        <source>&amp;Near (locator or latitude, longitude):</source>
        <translation>附近(&amp;N)（网格定位或纬度, 经度）：</translation>
    </message>
    <message id="repeaters-find">
        <source>&amp;Find:</source>
        <translation>查找(&amp;F)：</translation>
    </message>
    <message id="repeaters-near-example">
        <source>FN31pr or 41.71, -72.73</source>
        <translation>FN31pr 或 41.71, -72.73</translation>
    </message>
    <message id="repeaters-any-distance">
        <source>any distance</source>
        <translation>不限距离</translation>
    </message>
    <message id="repeaters-km-suffix">
        <source> km</source>
        <translation> 公里</translation>
    </message>
    <message id="repeaters-on-air-only">
        <source>On the air only</source>
        <translation>仅限在用中继台</translation>
    </message>
    <message id="repeaters-open-only">
        <source>Open repeaters only</source>
        <translation>仅限开放中继台</translation>
    </message>
    <message id="repeaters-find-placeholder">
        <source>callsign, city, landmark or notes</source>
        <translation>呼号、城市、地标或备注</translation>
    </message>
    <message id="repeaters-col-import">
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message id="repeaters-col-km">
        <source>km</source>
        <translation>公里</translation>
    </message>
    <message id="repeaters-col-output">
        <source>Output MHz</source>
        <translation>输出 MHz</translation>
    </message>
    <message id="repeaters-col-offset">
        <source>Offset</source>
        <translation>频差</translation>
    </message>
    <message id="repeaters-col-encode">
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message id="repeaters-col-decode">
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message id="repeaters-col-callsign">
        <source>Callsign</source>
        <translation>呼号</translation>
    </message>
    <message id="repeaters-col-city">
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message id="repeaters-col-channel">
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message id="repeaters-import">
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message id="repeaters-file-filter">
        <source>Repeater directories (*.json *.csv);;All files (*)</source>
        <translation>中继台目录 (*.json *.csv);;所有文件 (*)</translation>
    </message>
    <message id="repeaters-file-unreadable">
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message id="repeaters-not-a-directory">
        <source>It is not a repeater directory (the directory&apos;s JSON export or a channel CSV).</source>
        <translation>它不是中继台目录（目录的 JSON 导出文件或信道 CSV）。</translation>
    </message>
    <message id="repeaters-json-error">
        <source>Its JSON breaks off at line %1, column %2: %3</source>
        <translation>其 JSON 在第 %1 行第 %2 列中断：%3</translation>
    </message>
    <message id="repeaters-n-of-m-match">
        <source>%1 of %2 entries match.</source>
        <translation>%2 个条目中有 %1 个符合。</translation>
    </message>
    <message id="repeaters-place-not-understood">
        <source>The place is neither a locator nor a latitude, longitude: no distances.</source>
        <translation>该位置既不是网格定位也不是纬度, 经度：不显示距离。</translation>
    </message>
    <message id="repeaters-n-outside-bands">
        <source>%1 outside the radio&apos;s bands %2.</source>
        <translation>%1 个超出对讲机的频段 %2。</translation>
    </message>
    <message id="repeaters-n-unusable">
        <source>%1 cannot be stored (a frequency or tone the radio does not take).</source>
        <translation>%1 个无法存储（对讲机不接受其频率或亚音）。</translation>
    </message>
    <message id="repeaters-same-as-n">
        <source>same as %1</source>
        <translation>与 %1 相同</translation>
    </message>
    <message id="repeaters-no-room">
        <source>no room</source>
        <translation>无空位</translation>
    </message>
    <message id="repeaters-nothing-ticked">
        <source>Nothing is ticked to go in.</source>
        <translation>未勾选任何条目。</translation>
    </message>
    <message id="repeaters-one-goes">
        <source>%1 repeater goes into channel %2.</source>
        <translation>%1 个中继台将存入信道 %2。</translation>
    </message>
    <message id="repeaters-n-go">
        <source>%1 repeaters go into the free channels %2–%3.</source>
        <translation>%1 个中继台将存入空闲信道 %2–%3。</translation>
    </message>
    <message id="repeaters-n-same">
        <source>%1 already in the configuration, skipped.</source>
        <translation>%1 个已在配置中，已跳过。</translation>
    </message>
    <message id="repeaters-n-no-room">
        <source>%1 do not fit: no free channel left.</source>
        <translation>%1 个放不下：没有空闲信道了。</translation>
    </message>
    <message id="repeaters-n-imported-m-left-out">
        <source>%1 repeaters imported, %2 left out.</source>
        <translation>已导入 %1 个中继台，%2 个未导入。</translation>
    </message>
    <message id="import-repeaters">
        <source>Import &amp;Repeaters...</source>
        <translation>导入中继台(&amp;R)...</translation>
    </message>
    <message id="fleet-title">
        <source>Program Several Radios</source>
        <translation>批量写入多台对讲机</translation>
    </message>
    <message id="fleet-writing-n">
        <source>Writing %1… %2</source>
        <translation>正在写入 %1… %2</translation>
    </message>
    <message id="fleet-reading-back-n">
        <source>Reading back %1… %2</source>
        <translation>正在回读 %1… %2</translation>
    </message>
    <message id="fleet-intro">
        <source>The open configuration is written to each radio of the table with the radio&apos;s own identity. Type the radios below or open a units table; an empty cell keeps the configuration&apos;s value.</source>
        <translation>当前配置将逐台写入表中的每台对讲机，并带上该机自己的身份。请在下方输入对讲机，或打开一个机号表；留空的单元格保留配置中的值。</translation>
    </message>
    <message id="fleet-result">
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message id="fleet-open">
        <source>&amp;Open Units Table...</source>
        <translation>打开机号表(&amp;O)...</translation>
    </message>
    <message id="fleet-save">
        <source>Save Units &amp;Table...</source>
        <translation>保存机号表(&amp;T)...</translation>
    </message>
    <message id="fleet-add-radio">
        <source>&amp;Add Radio</source>
        <translation>添加对讲机(&amp;A)</translation>
    </message>
    <message id="fleet-start">
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message id="fleet-skip">
        <source>S&amp;kip</source>
        <translation>跳过(&amp;K)</translation>
    </message>
    <message id="fleet-retry">
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
    <message id="fleet-stop">
        <source>Sto&amp;p</source>
        <translation>停止(&amp;P)</translation>
    </message>
    <message id="fleet-filter">
        <source>Units Tables (*.csv)</source>
        <translation>机号表 (*.csv)</translation>
    </message>
    <message id="fleet-too-large">
        <source>the file is too large for a units table</source>
        <translation>文件太大，不是机号表</translation>
    </message>
    <message id="fleet-not-csv">
        <source>a quoted field is not closed</source>
        <translation>有一个带引号的字段没有结束</translation>
    </message>
    <message id="fleet-no-header">
        <source>the file is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message id="fleet-no-unit-column">
        <source>the header has no unit column</source>
        <translation>表头中没有 unit 列</translation>
    </message>
    <message id="fleet-unknown-column">
        <source>unknown column &apos;%1&apos;</source>
        <translation>未知的列“%1”</translation>
    </message>
    <message id="fleet-repeated-column">
        <source>column &apos;%1&apos; is named twice</source>
        <translation>列“%1”出现了两次</translation>
    </message>
    <message id="fleet-extra-cells">
        <source>a value beyond the columns of the header</source>
        <translation>有值超出了表头的列</translation>
    </message>
    <message id="fleet-no-units">
        <source>the table names no radio</source>
        <translation>表中没有任何对讲机</translation>
    </message>
    <message id="fleet-empty-unit">
        <source>the radio has no unit name</source>
        <translation>该对讲机没有机号名称</translation>
    </message>
    <message id="fleet-bad-unit-name">
        <source>&apos;%1&apos; cannot be a file name</source>
        <translation>“%1”不能用作文件名</translation>
    </message>
    <message id="fleet-duplicate-unit">
        <source>&apos;%1&apos; is named twice</source>
        <translation>“%1”出现了两次</translation>
    </message>
    <message id="fleet-row-column-n">
        <source>Row %1, %2: %3</source>
        <translation>第 %1 行，%2：%3</translation>
    </message>
    <message id="fleet-row-n">
        <source>Row %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message id="fleet-cannot-read">
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message id="fleet-line-n">
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message id="fleet-not-a-units-table">
        <source>%1 is not a units table:</source>
        <translation>%1 不是机号表：</translation>
    </message>
    <message id="fleet-done">
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message id="fleet-cannot-save">
        <source>%1 cannot be saved: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message id="fleet-stopped">
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="fleet-failed-n">
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message id="fleet-no-answer">
        <source>The radio did not answer.</source>
        <translation>对讲机没有应答。</translation>
    </message>
    <message id="fleet-differs">
        <source>the radio holds something else after the write: %1</source>
        <translation>写入后对讲机中的内容不同：%1</translation>
    </message>
    <message id="fleet-reading-back-failed">
        <source>reading back: %1</source>
        <translation>回读时：%1</translation>
    </message>
    <message id="fleet-skipped">
        <source>skipped</source>
        <translation>已跳过</translation>
    </message>
    <message id="fleet-run-stopped">
        <source>The run was stopped. Start takes it up again with the radios not done.</source>
        <translation>批量写入已停止。按“开始”将从尚未完成的对讲机继续。</translation>
    </message>
    <message id="fleet-log-not-written">
        <source>The log cannot be written: %1</source>
        <translation>无法写入日志：%1</translation>
    </message>
    <message id="fleet-connect-radio">
        <source>Connect radio %1 and press Start</source>
        <translation>请连接对讲机 %1 并按“开始”</translation>
    </message>
    <message id="fleet-radio-failed">
        <source>Radio %1 failed. Retry, Skip or Stop.</source>
        <translation>对讲机 %1 写入失败。请重试、跳过或停止。</translation>
    </message>
    <message id="fleet-run-over">
        <source>The run is over: %1 of %2 radios are done.</source>
        <translation>批量写入结束：%2 台中已完成 %1 台。</translation>
    </message>
    <message id="program-several-radios">
        <source>Program &amp;Several Radios...</source>
        <translation>批量写入多台对讲机(&amp;S)...</translation>
    </message>
    <message id="doctor-chosen-mark">
        <source>  &lt;- the program would use this port</source>
        <translation>  &lt;- 程序将使用此端口</translation>
    </message>
    <message id="doctor-usb-ids">
        <source>USB %1</source>
        <translation>USB %1</translation>
    </message>
    <message id="doctor-chip">
        <source>, chip %1</source>
        <translation>，芯片 %1</translation>
    </message>
    <message id="doctor-made-by">
        <source>, made by %1</source>
        <translation>，制造商 %1</translation>
    </message>
    <message id="doctor-not-usb">
        <source>not a USB device</source>
        <translation>不是 USB 设备</translation>
    </message>
    <message id="doctor-ftdi-erased">
        <source>Product ID 0000: a counterfeit FTDI chip whose ID a driver erased. It rarely works reliably; use a cable with a genuine chip.</source>
        <translation>产品 ID 0000：这是一枚被驱动程序抹去 ID 的仿冒 FTDI 芯片，很少能可靠工作；请改用真品芯片的写频线。</translation>
    </message>
    <message id="doctor-pl2303-old">
        <source>An old-generation PL2303, a chip often counterfeited: current Windows drivers refuse it (&quot;PHASED OUT&quot;, code 10); on Linux it usually works. If the radio does not answer, try a cable with another chip.</source>
        <translation>旧款 PL2303 芯片（常被仿冒）：新版 Windows 驱动会拒绝它（&quot;PHASED OUT&quot;，错误代码 10）；在 Linux 上通常可用。若对讲机无应答，请换用其他芯片的写频线。</translation>
    </message>
    <message id="doctor-driver">
        <source>driver %1</source>
        <translation>驱动程序 %1</translation>
    </message>
    <message id="doctor-stable-name">
        <source>stays %1 when plugged in again</source>
        <translation>重新插入后仍为 %1</translation>
    </message>
    <message id="doctor-missing">
        <source>the device file is missing</source>
        <translation>设备文件不存在</translation>
    </message>
    <message id="doctor-accessible">
        <source>you may open it</source>
        <translation>您可以打开它</translation>
    </message>
    <message id="doctor-no-permission">
        <source>you have no permission to open it (it belongs to the group %1)</source>
        <translation>您无权打开它（它属于 %1 组）</translation>
    </message>
    <message id="doctor-group-later">
        <source>you were added to %1 after this session began: log out and in again</source>
        <translation>您是在本次登录之后才加入 %1 组的：请注销后重新登录</translation>
    </message>
    <message id="doctor-group-fix">
        <source>fix: sudo usermod -aG %1 $USER, then log out and in again</source>
        <translation>解决方法：sudo usermod -aG %1 $USER，然后注销并重新登录</translation>
    </message>
    <message id="doctor-lock-held">
        <source>lock file %1: %2</source>
        <translation>锁文件 %1：%2</translation>
    </message>
    <message id="doctor-lock-stale">
        <source>lock file %1 of a program that has ended (process %2): delete it</source>
        <translation>锁文件 %1 属于已结束的程序（进程 %2）：请删除它</translation>
    </message>
    <message id="doctor-opened-by">
        <source>held open by %1: close that program first</source>
        <translation>被 %1 占用：请先关闭该程序</translation>
    </message>
    <message id="doctor-no-ports">
        <source>No serial port was found. Plug in the programming cable; if it still does not appear, its chip may need a driver.</source>
        <translation>未找到串口。请插入写频线；如果仍未出现，其芯片可能需要安装驱动程序。</translation>
    </message>
    <message id="doctor-modem-manager">
        <source>ModemManager is running: it may open a new serial port to look for a modem and disturb the radio. If the radio does not answer: sudo systemctl stop ModemManager</source>
        <translation>ModemManager 正在运行：它可能会打开新串口来查找调制解调器，从而干扰对讲机。若对讲机无应答：sudo systemctl stop ModemManager</translation>
    </message>
    <message id="doctor-uses-none">
        <source>The program would use: no port (choose one under Program &gt; Communication Port)</source>
        <translation>程序将使用：无端口（请在 编程 &gt; 通信端口 中选择）</translation>
    </message>
    <message id="doctor-uses">
        <source>The program would use: %1</source>
        <translation>程序将使用：%1</translation>
    </message>
    <message id="doctor-echo-yes">
        <source>Echo test: the bytes sent came straight back (the cable joins its send and receive lines).</source>
        <translation>回显测试：发送的字节立即返回（写频线的发送线与接收线相连）。</translation>
    </message>
    <message id="doctor-echo-no">
        <source>Echo test: the bytes sent did not come back.</source>
        <translation>回显测试：发送的字节没有返回。</translation>
    </message>
    <message id="doctor-answered">
        <source>The radio answered as %1 on %2: the cable and the radio are ready.</source>
        <translation>对讲机以 %1 在 %2 上应答：写频线和对讲机均已就绪。</translation>
    </message>
    <message id="doctor-other-model">
        <source>A radio answered as %1, not as %2: this program is for the %2.</source>
        <translation>应答的对讲机型号为 %1，而不是 %2：本程序用于 %2。</translation>
    </message>
    <message id="doctor-other-model-next">
        <source>Try next: connect the %1, or use the programming tool of the radio that answered.</source>
        <translation>下一步：请连接 %1，或使用应答对讲机自己的写频软件。</translation>
    </message>
    <message id="doctor-echo-only">
        <source>Only the echo of the handshake came back: the cable works, but no radio answered.</source>
        <translation>只收到握手命令的回显：写频线正常，但没有对讲机应答。</translation>
    </message>
    <message id="doctor-echo-only-next">
        <source>Try next: switch the radio on, push the plug fully into the radio&apos;s programming socket (it often needs a firm push until it clicks), and check the volume knob is not turned to off.</source>
        <translation>下一步：打开对讲机电源，将插头完全插入对讲机的写频插孔（通常需要用力插到位），并检查音量旋钮没有旋到关闭位置。</translation>
    </message>
    <message id="doctor-silent">
        <source>Nothing came back: neither an echo nor an answer of the radio.</source>
        <translation>没有任何返回：既无回显，也无对讲机应答。</translation>
    </message>
    <message id="doctor-silent-next">
        <source>Try next: check that this is the cable&apos;s port (the port finder shows it), that the radio is on and the plug fully in. A cable whose chip has no working driver, or a counterfeit chip, also stays silent.</source>
        <translation>下一步：确认这是写频线的端口（端口查找可以找出它），对讲机已开机且插头完全插入。芯片没有可用驱动程序或为仿冒芯片的写频线也会毫无反应。</translation>
    </message>
    <message id="doctor-garbled">
        <source>Bytes came back, but not an answer of the radio.</source>
        <translation>收到了一些字节，但不是对讲机的应答。</translation>
    </message>
    <message id="doctor-garbled-next">
        <source>Try next: push the plug fully in, close any other program that uses the port, and try another USB socket or cable.</source>
        <translation>下一步：将插头完全插入，关闭其他正在使用该端口的程序，并尝试换一个 USB 插口或写频线。</translation>
    </message>
    <message id="doctor-port-lost">
        <source>The port went away during the check (%1).</source>
        <translation>检查过程中端口消失了（%1）。</translation>
    </message>
    <message id="doctor-port-lost-next">
        <source>Try next: plug the cable in again, choose its port again, and use a USB socket of the computer itself rather than a hub.</source>
        <translation>下一步：重新插入写频线，重新选择其端口，并使用电脑本身的 USB 插口而不是集线器。</translation>
    </message>
    <message id="doctor-end-sent">
        <source>The end command was sent, so the radio is not left in programming mode.</source>
        <translation>已发送结束命令，对讲机不会停留在编程模式。</translation>
    </message>
    <message id="connecting-the-radio">
        <source>Connecting the Radio</source>
        <translation>连接对讲机</translation>
    </message>
    <message id="guide-cable">
        <source>Plug the programming cable into the computer, and its other end into the radio&apos;s programming socket (the speaker and microphone socket), pushed in all the way.</source>
        <translation>将写频线一端插入电脑，另一端完全插入对讲机的写频插孔（即扬声器/麦克风插孔）。</translation>
    </message>
    <message id="guide-radio-on">
        <source>Switch the radio on and turn the volume up a little.</source>
        <translation>打开对讲机电源，并将音量稍微调大。</translation>
    </message>
    <message id="guide-port">
        <source>The program will use: %1. Choose another under Program &gt; Communication Port, or find the cable&apos;s port with Program &gt; Check Cable and Radio.</source>
        <translation>程序将使用：%1。可在 编程 &gt; 通信端口 中选择其他端口，或用 编程 &gt; 检查写频线和对讲机 找出写频线的端口。</translation>
    </message>
    <message id="guide-permission">
        <source>On Linux, when the port cannot be opened for lack of permission: sudo usermod -aG dialout $USER, then log out and in again.</source>
        <translation>在 Linux 上，如果因没有权限而无法打开端口：sudo usermod -aG dialout $USER，然后注销并重新登录。</translation>
    </message>
    <message id="guide-doctor">
        <source>If the radio does not answer, Program &gt; Check Cable and Radio tells why, and Help &gt; Save Support Bundle gathers what a helper needs to know.</source>
        <translation>如果对讲机没有应答，编程 &gt; 检查写频线和对讲机 会说明原因；帮助 &gt; 保存支持包 会收集求助时所需的信息。</translation>
    </message>
    <message id="do-not-show-again">
        <source>&amp;Do not show this again</source>
        <translation>不再显示(&amp;D)</translation>
    </message>
    <message id="guide-ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="check-cable-and-radio">
        <source>Check Cable and Radio</source>
        <translation>检查写频线和对讲机</translation>
    </message>
    <message id="check-radio">
        <source>Check &amp;Radio</source>
        <translation>检查对讲机(&amp;R)</translation>
    </message>
    <message id="doctor-port-label">
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message id="finder-intro">
        <source>Which port is the cable? Press Find Port and follow the steps.</source>
        <translation>哪个端口是写频线？按“查找端口”并按步骤操作。</translation>
    </message>
    <message id="find-port">
        <source>&amp;Find Port</source>
        <translation>查找端口(&amp;F)</translation>
    </message>
    <message id="finder-next">
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message id="doctor-close">
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message id="doctor-checking">
        <source>Checking %1 ...</source>
        <translation>正在检查 %1 ...</translation>
    </message>
    <message id="finder-unplug">
        <source>Unplug the cable, then press Next.</source>
        <translation>请拔下写频线，然后按“下一步”。</translation>
    </message>
    <message id="finder-plug">
        <source>Plug the cable in, wait a moment, then press Next.</source>
        <translation>请插入写频线，稍等片刻，然后按“下一步”。</translation>
    </message>
    <message id="finder-none">
        <source>No new port appeared. The cable&apos;s chip may need a driver, or the cable is not plugged in. Press Find Port to try again.</source>
        <translation>没有出现新端口。写频线的芯片可能需要驱动程序，或写频线没有插好。按“查找端口”重试。</translation>
    </message>
    <message id="finder-many">
        <source>More than one port appeared. Unplug the other devices and press Find Port.</source>
        <translation>出现了多个新端口。请拔下其他设备，然后按“查找端口”。</translation>
    </message>
    <message id="finder-found">
        <source>Found: %1. It is now the program&apos;s port.</source>
        <translation>已找到：%1。它现在是程序使用的端口。</translation>
    </message>
    <message id="check-cable-and-radio-menu">
        <source>Check Ca&amp;ble and Radio...</source>
        <translation>检查写频线和对讲机(&amp;B)...</translation>
    </message>
    <message id="connecting-the-radio-menu">
        <source>&amp;Connecting the Radio</source>
        <translation>连接对讲机(&amp;C)</translation>
    </message>
    <message id="open-last-serial-trace">
        <source>Open Last Serial &amp;Trace</source>
        <translation>打开最近的串口记录(&amp;T)</translation>
    </message>
    <message id="show-log-folder">
        <source>Show &amp;Log Folder</source>
        <translation>显示日志文件夹(&amp;L)</translation>
    </message>
    <message id="save-support-bundle">
        <source>Save &amp;Support Bundle...</source>
        <translation>保存支持包(&amp;S)...</translation>
    </message>
    <message id="no-serial-trace-yet">
        <source>No serial trace has been kept yet: every Read, Write, Verify and check of the cable keeps one.</source>
        <translation>尚未保存任何串口记录：每次读取、写入、校验和写频线检查都会保存一份。</translation>
    </message>
    <message id="support-bundle-question">
        <source>A support bundle gathers the versions of the program and the system, the serial ports, the log and the last serial traces into a zip file that you can attach to a question. Nothing is sent anywhere.

Put the current configuration (channels and settings) in it too?</source>
        <translation>支持包会把程序和系统的版本、串口、日志以及最近的串口记录收集到一个 zip 文件中，您可以在求助时附上它。不会向任何地方发送任何内容。

是否同时放入当前配置（信道和设置）？</translation>
    </message>
    <message id="bundle-with-configuration">
        <source>&amp;With the Configuration</source>
        <translation>包含配置(&amp;W)</translation>
    </message>
    <message id="bundle-without-configuration">
        <source>With&amp;out the Configuration</source>
        <translation>不含配置(&amp;O)</translation>
    </message>
    <message id="zip-files-filter">
        <source>Zip Files (*.zip)</source>
        <translation>Zip 文件 (*.zip)</translation>
    </message>
    <message id="support-bundle-saved">
        <source>The support bundle was saved as %1.</source>
        <translation>支持包已保存为 %1。</translation>
    </message>
    <message id="support-bundle-failed">
        <source>The support bundle could not be saved: %1</source>
        <translation>无法保存支持包：%1</translation>
    </message>
    <message id="compare-empty-channel">
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message id="compare-ptt-id-codes">
        <source>PTT ID codes (stored bytes)</source>
        <translation>PTT ID 代码（存储字节）</translation>
    </message>
    <message id="compare-channel-reference">
        <source>Channel reference</source>
        <translation>信道引用</translation>
    </message>
    <message id="compare-d-key">
        <source>D key</source>
        <translation>D 键</translation>
    </message>
    <message id="compare-autodial-group">
        <source>Autodial group</source>
        <translation>自动拨号组</translation>
    </message>
    <message id="compare-signalling">
        <source>Signalling</source>
        <translation>信令</translation>
    </message>
    <message id="compare-intermediate-code">
        <source>Intermediate code</source>
        <translation>间隔码</translation>
    </message>
    <message id="compare-own-id">
        <source>Own ID</source>
        <translation>本机 ID</translation>
    </message>
    <message id="compare-message">
        <source>Message</source>
        <translation>信息</translation>
    </message>
    <message id="compare-value-stored-as">
        <source>%1 (stored %2)</source>
        <translation>%1（存储值 %2）</translation>
    </message>
    <message id="compare-empty-value">
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message id="compare-autodial-n">
        <source>Autodial %1</source>
        <translation>自动拨号 %1</translation>
    </message>
    <message id="compare-encode-code-n">
        <source>Encode code %1</source>
        <translation>编码 %1</translation>
    </message>
    <message id="compare-tone-of-digit-n">
        <source>Tone of digit %1</source>
        <translation>数字 %1 的音频</translation>
    </message>
    <message id="compare-call-list-id-n">
        <source>Call list ID %1</source>
        <translation>呼叫列表 ID %1</translation>
    </message>
    <message id="compare-preset-n">
        <source>Preset %1</source>
        <translation>预置 %1</translation>
    </message>
    <message id="compare-tuning-values">
        <source>Tuning values</source>
        <translation>调试值</translation>
    </message>
    <message id="compare-line-part">
        <source>%1: %2 → %3</source>
        <translation>%1：%2 → %3</translation>
    </message>
    <message id="compare-line-item">
        <source>%1: %2 %3 → %4</source>
        <translation>%1：%2 %3 → %4</translation>
    </message>
    <message id="compare-group-channels">
        <source>Channels</source>
        <translation>信道</translation>
    </message>
    <message id="compare-group-vfos">
        <source>VFOs and call channel</source>
        <translation>VFO 与呼叫信道</translation>
    </message>
    <message id="compare-group-settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="compare-group-bytes">
        <source>Bytes no setting owns</source>
        <translation>不属于任何设置的字节</translation>
    </message>
    <message id="history-unreadable">
        <source>the file cannot be read</source>
        <translation>无法读取该文件</translation>
    </message>
    <message id="history-oldest">
        <source>the oldest backup kept</source>
        <translation>保留的最早备份</translation>
    </message>
    <message id="history-no-change">
        <source>no change</source>
        <translation>无变化</translation>
    </message>
    <message id="backup-after-a-read">
        <source>after a read</source>
        <translation>读取之后</translation>
    </message>
    <message id="backup-before-a-write">
        <source>before a write</source>
        <translation>写入之前</translation>
    </message>
    <message id="backup-before-a-band-change">
        <source>before a band change</source>
        <translation>更改频段之前</translation>
    </message>
    <message id="backup-before-an-import">
        <source>before an import</source>
        <translation>导入之前</translation>
    </message>
    <message id="compare-window-title">
        <source>Compare: %1</source>
        <translation>比较：%1</translation>
    </message>
    <message id="compare-filter-placeholder">
        <source>Filter: channel, setting or value</source>
        <translation>筛选：信道、设置或数值</translation>
    </message>
    <message id="compare-column-item">
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message id="compare-column-this">
        <source>This configuration</source>
        <translation>当前配置</translation>
    </message>
    <message id="compare-take">
        <source>&amp;Take the Other Value</source>
        <translation>采用另一方的值(&amp;T)</translation>
    </message>
    <message id="compare-take-tip">
        <source>Puts the other configuration&apos;s value of the selected items (or of every item of a selected group) into this configuration; Undo takes it back.</source>
        <translation>把另一配置中所选项目（或所选分组的全部项目）的值放入当前配置；可用撤销恢复。</translation>
    </message>
    <message id="compare-export">
        <source>&amp;Export as Text...</source>
        <translation>导出为文本(&amp;E)...</translation>
    </message>
    <message id="compare-export-failed">
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message id="compare-same">
        <source>This configuration and %1 are the same.</source>
        <translation>当前配置与 %1 相同。</translation>
    </message>
    <message id="compare-n-differ">
        <source>%1 items differ between this configuration and %2.</source>
        <translation>当前配置与 %2 有 %1 项不同。</translation>
    </message>
    <message id="compare-export-heading">
        <source>This configuration (%1) compared with %2</source>
        <translation>当前配置（%1）与 %2 的比较</translation>
    </message>
    <message id="history-title">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="history-intro">
        <source>Every configuration the radio has had, newest first, as the backups kept in %1.</source>
        <translation>电台曾有过的每一份配置（最新的在前），即保存在 %1 中的备份。</translation>
    </message>
    <message id="history-column-when">
        <source>When</source>
        <translation>时间</translation>
    </message>
    <message id="history-column-kind">
        <source>Kept</source>
        <translation>保存时机</translation>
    </message>
    <message id="history-column-port">
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message id="history-column-changes">
        <source>Changed against the one before</source>
        <translation>与前一份相比的变化</translation>
    </message>
    <message id="history-open">
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message id="history-compare">
        <source>&amp;Compare With Current</source>
        <translation>与当前配置比较(&amp;C)</translation>
    </message>
    <message id="history-restore">
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message id="history-restore-tip">
        <source>Puts this backup&apos;s whole configuration into the open one, as one step that Undo takes back.</source>
        <translation>把此备份的整份配置放入当前配置，作为一个可撤销的步骤。</translation>
    </message>
    <message id="history-delete">
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message id="history-delete-question">
        <source>Delete the backup %1?</source>
        <translation>删除备份 %1？</translation>
    </message>
    <message id="history-delete-failed">
        <source>%1 could not be deleted.</source>
        <translation>无法删除 %1。</translation>
    </message>
    <message id="history-menu">
        <source>&amp;History...</source>
        <translation>历史记录(&amp;H)...</translation>
    </message>
    <message id="compare-with-file-menu">
        <source>Co&amp;mpare With File...</source>
        <translation>与文件比较(&amp;M)...</translation>
    </message>
    <message id="compare-with-backup-menu">
        <source>Compare With Bac&amp;kup...</source>
        <translation>与备份比较(&amp;K)...</translation>
    </message>
    <message id="view-text-larger">
        <source>&amp;Larger Text</source>
        <translation>放大文字(&amp;L)</translation>
    </message>
    <message id="view-text-smaller">
        <source>S&amp;maller Text</source>
        <translation>缩小文字(&amp;M)</translation>
    </message>
    <message id="view-text-normal">
        <source>Normal Text Si&amp;ze</source>
        <translation>正常文字大小(&amp;Z)</translation>
    </message>
    <message id="band-plan-north-america">
        <source>North America</source>
        <translation>北美</translation>
    </message>
    <message id="band-plan-iaru-region-1">
        <source>IARU Region 1</source>
        <translation>IARU 第一区</translation>
    </message>
    <message id="band-plan-iaru-region-2">
        <source>IARU Region 2</source>
        <translation>IARU 第二区</translation>
    </message>
    <message id="band-plan-iaru-region-3">
        <source>IARU Region 3</source>
        <translation>IARU 第三区</translation>
    </message>
    <message id="band-plan-none">
        <source>None (no offsets)</source>
        <translation>无（不设差频）</translation>
    </message>
    <message id="channel-set-pmr446">
        <source>PMR446, licence-free in Europe</source>
        <translation>PMR446，欧洲免执照</translation>
    </message>
    <message id="channel-set-frs-gmrs">
        <source>FRS/GMRS simplex, United States</source>
        <translation>FRS/GMRS 单工，美国</translation>
    </message>
    <message id="channel-set-murs">
        <source>MURS, United States</source>
        <translation>MURS，美国</translation>
    </message>
    <message id="channel-set-noaa">
        <source>NOAA weather radio, receive only</source>
        <translation>NOAA 天气广播，仅接收</translation>
    </message>
    <message id="channel-set-marine">
        <source>VHF marine simplex channels (A: United States)</source>
        <translation>VHF 海事单工信道（A：美国）</translation>
    </message>
    <message id="channel-set-lpd433">
        <source>LPD433, licence-free in Europe</source>
        <translation>LPD433，欧洲免执照</translation>
    </message>
    <message id="channel-set-calling">
        <source>Calling frequencies of the band plan</source>
        <translation>频段规划的呼叫频率</translation>
    </message>
    <message id="set-channel-outside-bands">
        <source>%1 (%2 MHz) is outside %3</source>
        <translation>%1（%2 MHz）超出 %3</translation>
    </message>
    <message id="set-channel-no-free-channel">
        <source>%1: no free channel left</source>
        <translation>%1：没有空闲信道了</translation>
    </message>
    <message id="go-to-name">
        <source>Go to Name</source>
        <translation>转到名称</translation>
    </message>
    <message id="find-channel">
        <source>Find...</source>
        <translation>查找...</translation>
    </message>
    <message id="find-next-channel">
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message id="find-previous-channel">
        <source>Find previous</source>
        <translation>查找上一个</translation>
    </message>
    <message id="insert-channel-set">
        <source>Insert Channel Set...</source>
        <translation>插入信道组...</translation>
    </message>
    <message id="find-channel-title">
        <source>Find Channel</source>
        <translation>查找信道</translation>
    </message>
    <message id="find-name-frequency-or-tone">
        <source>Name, frequency or tone:</source>
        <translation>名称、频率或亚音：</translation>
    </message>
    <message id="find-button">
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message id="cancel-button">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="no-channel-matches">
        <source>No channel matches “%1”.</source>
        <translation>没有与“%1”相符的信道。</translation>
    </message>
    <message id="insert-channel-set-title">
        <source>Insert Channel Set</source>
        <translation>插入信道组</translation>
    </message>
    <message id="channel-set-item">
        <source>%1 (%2 channels)</source>
        <translation>%1（%2 个信道）</translation>
    </message>
    <message id="insert-button">
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message id="set-channels-put-in">
        <source>%1 of %2 channels put in (channels %3-%4).</source>
        <translation>已放入 %1 / %2 个信道（信道 %3-%4）。</translation>
    </message>
    <message id="set-channels-left-out">
        <source>%1 of %2 channels put in; left out:</source>
        <translation>已放入 %1 / %2 个信道；未放入：</translation>
    </message>
    <message id="insert-channel-set-menu">
        <source>Insert Channe&amp;l Set...</source>
        <translation>插入信道组(&amp;L)...</translation>
    </message>
    <message id="band-plan-menu">
        <source>&amp;Band Plan</source>
        <translation>频段规划(&amp;B)</translation>
    </message>
    <message id="band-plan-menu-north-america">
        <source>&amp;North America</source>
        <translation>北美(&amp;N)</translation>
    </message>
    <message id="band-plan-menu-iaru-region-1">
        <source>IARU Region &amp;1</source>
        <translation>IARU 第一区(&amp;1)</translation>
    </message>
    <message id="band-plan-menu-iaru-region-2">
        <source>IARU Region &amp;2</source>
        <translation>IARU 第二区(&amp;2)</translation>
    </message>
    <message id="band-plan-menu-iaru-region-3">
        <source>IARU Region &amp;3</source>
        <translation>IARU 第三区(&amp;3)</translation>
    </message>
    <message id="band-plan-menu-none">
        <source>N&amp;one (no offsets)</source>
        <translation>无（不设差频）(&amp;O)</translation>
    </message>
    <message id="words-as-given">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="port-status-only-usb-adapter">
        <source>%1: %2 - the only USB serial adapter</source>
        <translation>%1：%2（唯一的USB串口适配器）</translation>
    </message>
    <message id="fleet-col-unit">
        <source>Radio</source>
        <translation>对讲机</translation>
    </message>
    <message id="fleet-col-dtmf-id">
        <source>DTMF ID</source>
        <translation>DTMF ID</translation>
    </message>
    <message id="fleet-col-five-tone-id">
        <source>5-Tone ID</source>
        <translation>五音 ID</translation>
    </message>
    <message id="fleet-col-msk-id">
        <source>MSK ID</source>
        <translation>MSK ID</translation>
    </message>
    <message id="fleet-col-message">
        <source>Power-on Message</source>
        <translation>开机信息</translation>
    </message>
    <message id="fleet-col-ptt-bot">
        <source>PTT ID at Start</source>
        <translation>发射开始 PTT ID</translation>
    </message>
    <message id="fleet-col-ptt-eot">
        <source>PTT ID at End</source>
        <translation>发射结束 PTT ID</translation>
    </message>
    <message id="no-row-shown-after-channel">
        <source>no row shown after channel %1</source>
        <translation>信道 %1 之后没有显示的行</translation>
    </message>
    <message id="channel-filter-label">
        <source>Fil&amp;ter:</source>
        <translation>筛选(&amp;T):</translation>
    </message>
    <message id="channel-filter-placeholder">
        <source>Name, frequency or tone</source>
        <translation>名称、频率或亚音</translation>
    </message>
    <message id="channel-filter-tip">
        <source>Shows only the channels whose name holds the text or whose frequency or tone begins with it (Ctrl+Shift+F). Esc shows every channel again.</source>
        <translation>只显示名称含有该文字、或频率或亚音以它开头的信道（Ctrl+Shift+F）。按 Esc 重新显示全部信道。</translation>
    </message>
    <message id="channel-filter-band">
        <source>&amp;Band:</source>
        <translation>频段(&amp;B):</translation>
    </message>
    <message id="channel-filter-both-bands">
        <source>Both bands</source>
        <translation>两个频段</translation>
    </message>
    <message id="channel-filter-tone">
        <source>T&amp;one:</source>
        <translation>亚音(&amp;O):</translation>
    </message>
    <message id="channel-filter-any-tone">
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message id="channel-filter-with-tone">
        <source>With a tone</source>
        <translation>有亚音</translation>
    </message>
    <message id="channel-filter-without-tone">
        <source>Without a tone</source>
        <translation>无亚音</translation>
    </message>
    <message id="channel-filter-tone-tip">
        <source>A tone in either direction (Decode or Encode); the list holds the tones the channels use.</source>
        <translation>任一方向（解码或编码）的亚音；列表中是信道所用的亚音。</translation>
    </message>
    <message id="channel-filter-used-only">
        <source>&amp;Used rows only</source>
        <translation>只显示已用的行(&amp;U)</translation>
    </message>
    <message id="channel-filter-show-all">
        <source>&amp;Show All</source>
        <translation>全部显示(&amp;S)</translation>
    </message>
    <message id="channel-filter-clear-tip">
        <source>Clears the filter (Esc).</source>
        <translation>清除筛选（Esc）。</translation>
    </message>
    <message id="channel-filter-shown">
        <source>%1 of %2 rows shown</source>
        <translation>显示 %1 / %2 行</translation>
    </message>
    <message id="channel-n-is-in-use-delete-or-move-it">
        <source>Channel %1 is in use: delete or move it before inserting a channel.</source>
        <translation>信道 %1 已使用：请先删除或移走它，再插入信道。</translation>
    </message>
    <message id="filter-channel-rows">
        <source>Filter rows...</source>
        <translation>筛选行...</translation>
    </message>
    <message id="multiple-values">
        <source>(multiple values)</source>
        <translation>（多个值）</translation>
    </message>
    <message id="n-stays-off-while-m-is-set">
        <source>%1 stays Off while %2 is set</source>
        <translation>设置了%2时，%1保持为关</translation>
    </message>
    <message id="channel-n-column-m-reason">
        <source>Channel %1, %2: %3</source>
        <translation>信道 %1，%2：%3</translation>
    </message>
    <message id="channel-properties-refused">
        <source>The changes are set, except these values the channels did not take:</source>
        <translation>已设置所做的改动，以下信道未采用的值除外：</translation>
    </message>
    <message id="channel-properties-title">
        <source>Channel Properties</source>
        <translation>信道属性</translation>
    </message>
    <message id="channel-properties-one">
        <source>Channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message id="channel-properties-several">
        <source>%1 channels: %2</source>
        <translation>%1 个信道：%2</translation>
    </message>
    <message id="field-caption">
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message id="channel-properties-note">
        <source>Only the fields you change are set, in every channel listed; the others keep each channel&apos;s own value.</source>
        <translation>只设置您改动的字段，列出的每个信道都设置；其余字段保留各信道自己的值。</translation>
    </message>
    <message id="channel-properties">
        <source>Channel Properties...</source>
        <translation>信道属性...</translation>
    </message>
    <message id="channel-properties-no-channel">
        <source>The selected rows hold no channel: type a receive frequency to make one.</source>
        <translation>所选的行中没有信道：请先输入接收频率建立信道。</translation>
    </message>
    <message id="channel-properties-menu">
        <source>Channel &amp;Properties...</source>
        <translation>信道属性(&amp;P)...</translation>
    </message>
    <message id="compare-shown-of-all">
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
</context>
</TS>

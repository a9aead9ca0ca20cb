<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name></name>
    <message id="none-field-values">
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="low">
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="high">
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="narrow">
        <source>Narrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wide">
        <source>Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1101">
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1226">
        <source>Carrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="bot">
        <source>BOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="eot">
        <source>EOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="both">
        <source>BOTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1100">
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5-tone">
        <source>5-Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compand">
        <source>Compand</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="scramble">
        <source>Scramble</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="plus">
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="minus">
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="optional-features">
        <source>Optional Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="disstun">
        <source>DisStun</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="key-assignment">
        <source>Key Assignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fm-radio">
        <source>FM Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="radio-information">
        <source>Radio Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1309">
        <source>Model Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tone-tables">
        <source>Tone tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-n">
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n">
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="added">
        <source>added</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="deleted">
        <source>deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="empty-on-the-radio">
        <source>empty on the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="empty-in-this-configuration">
        <source>empty in this configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="other-settings">
        <source>other settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="text-d3bc9a">
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="byte-n">
        <source>Byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="bytes-n-m">
        <source>Bytes %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vfo-a">
        <source>VFO A</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vfo-b">
        <source>VFO B</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="call-channel">
        <source>Call channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="text-ceca32">
        <source>: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-and-m-more">
        <source>%1 and %2 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="equal-the-radio-holds-this-configuration">
        <source>Equal: the radio holds this configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="different-1-part-of-the-radio-s">
        <source>Different: 1 part of the radio&apos;s configuration differs from this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="different-n-parts-of-the-radio-s">
        <source>Different: %1 parts of the radio&apos;s configuration differ from this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-tx-m-is-outside-3">
        <source>%1: TX %2 is outside %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-priority-channel-ch-n-is-empty">
        <source>The priority channel CH %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-have-the-same-frequencies-and-tones">
        <source>%1 have the same frequencies and tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1000">
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1001">
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1002">
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1003">
        <source>&amp;Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1004">
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1005">
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1006">
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1007">
        <source>&amp;Model Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1008">
        <source>&amp;Channel Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1009">
        <source>&amp;VFO | Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1010">
        <source>&amp;Optional Features...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1011">
        <source>&amp;Key Assignment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1012">
        <source>&amp;DTMF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1013">
        <source>MS&amp;K...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1014">
        <source>&amp;5-Tone...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1015">
        <source>&amp;Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1016">
        <source>&amp;Read from Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1017">
        <source>&amp;Write to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1018">
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1019">
        <source>&amp;Navigation Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1020">
        <source>&amp;Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1021">
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1022">
        <source>&amp;Communication Port...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1023">
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1024">
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1025">
        <source>Tile &amp;Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1026">
        <source>Tile &amp;Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1027">
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1028">
        <source>Close &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1029">
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1030">
        <source>&amp;Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1031">
        <source>&amp;Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1032">
        <source>&amp;Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1033">
        <source>&amp;English</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1034">
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1035">
        <source>&amp;About VELOR-T3...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1036">
        <source>FM &amp;Radio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1037">
        <source>Radio &amp;Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1038">
        <source>DisS&amp;tun...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1039">
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1040">
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1041">
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1042">
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1043">
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1044">
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1045">
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1046">
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1047">
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1048">
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1049">
        <source>CallList</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1050">
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1051">
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1052">
        <source>VFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1053">
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1102">
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1103">
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1105">
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1110">
        <source>File has been modified, save it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1200">
        <source>RX Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1202">
        <source>TX Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1206">
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1211">
        <source>Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1212">
        <source>Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1213">
        <source>TX Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1216">
        <source>W/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1222">
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1233">
        <source>Opt Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1239">
        <source>CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1245">
        <source>VFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1247">
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1253">
        <source>VOX</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1254">
        <source>BCL</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1255">
        <source>Scan Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1310">
        <source>Key Assignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1317">
        <source>Communication Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1318">
        <source>COM</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1334">
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1337">
        <source>Radio Information </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1409">
        <source>Back Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1414">
        <source>Beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1415">
        <source>Battery Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1430">
        <source>Scan Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1431">
        <source>VOX Gain Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1432">
        <source>VOX Delay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1436">
        <source>MsgMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1439">
        <source>PowerOn Msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1441">
        <source>KeyLock Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1442">
        <source>Password Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1443">
        <source>Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1447">
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1451">
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1454">
        <source>DC</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1455">
        <source>MSG</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1456">
        <source>Seek</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1503">
        <source>First Digit Time[ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1504">
        <source>First Digit Delay[ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1532">
        <source>Digit Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1533">
        <source>Inter Digit Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1602">
        <source>Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1603">
        <source>Write data to radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1607">
        <source>Check Connection. Retry or Cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1608">
        <source>Reading completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1609">
        <source>Writing completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1633">
        <source>Read data from radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1642">
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1644">
        <source>Password must be 4 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1646">
        <source>ScramblerNo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1650">
        <source>The Data will be changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1652">
        <source>Now Reading !</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1653">
        <source>Now Writting !</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1656">
        <source>Long tone delay time(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="txt-1676">
        <source>AutoResponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="invalid-file-type">
        <source>Invalid File Type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="invalid-file-size">
        <source>Invalid File size!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dtcspolarity-n-is-not-two-of-n-and-r">
        <source>DtcsPolarity &apos;%1&apos; is not two of N and R</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-m-is-not-a-3-the-radio-has">
        <source>%1 &apos;%2&apos; is not a %3 the radio has</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="crossmode-n-is-not-one-the-radio-can-do">
        <source>CrossMode &apos;%1&apos; is not one the radio can do</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tone-mode-n-is-not-one-the-radio-can-do">
        <source>tone mode %1 is not one the radio can do</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="unknown-tone-mode-n">
        <source>unknown tone mode &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ctcss-tone">
        <source>CTCSS tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dcs-code">
        <source>DCS code</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="location-n-is-not-a-channel-number-1-128">
        <source>Location &apos;%1&apos; is not a channel number 1–128</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="frequency-n-is-not-a-number-of-mhz">
        <source>Frequency &apos;%1&apos; is not a number of MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-mhz-is-outside-m">
        <source>%1 MHz is outside %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="offset-n-is-not-a-number-of-mhz">
        <source>Offset &apos;%1&apos; is not a number of MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="transmit-frequency-n-mhz-is-outside-m">
        <source>transmit frequency %1 MHz is outside %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="unknown-duplex-n">
        <source>unknown Duplex &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mode-n-is-not-one-the-radio-has-fm-or">
        <source>mode &apos;%1&apos; is not one the radio has (FM or NFM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="line-n">
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="location-n">
        <source>, Location %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="skipped">
        <source>: skipped: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="location-n-was-given-before">
        <source>Location %1 was given before</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="model-error">
        <source>Model error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="port-n-port">
        <source>Port: %1 (--port)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-no-device">
        <source>%1: no device</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-m">
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-port-n-could-not-be-opened">
        <source>The port %1 could not be opened: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="there-is-no-such-device-on-this-computer">
        <source>there is no such device on this computer (is the cable plugged in?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="plug-in-the-programming-cable-then">
        <source>Plug in the programming cable, then choose its port under Program &gt; Communication Port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="it-is-in-use-by-another-program">
        <source>it is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="close-the-program-that-is-using-it-a">
        <source>Close the program that is using it (a terminal, another programming tool or a modem manager) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="you-have-no-permission-to-use-it">
        <source>you have no permission to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="on-linux-add-your-user-to-the-n-group">
        <source>On Linux, add your user to the %1 group (sudo usermod -aG %1 $USER), then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="close-the-program-that-is-using-it-and">
        <source>Close the program that is using it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-system-gave-no-reason">
        <source>the system gave no reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="system">
        <source>System: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no-channel-after-128">
        <source>no channel after 128</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no-column-after-opt-signal">
        <source>no column after Opt Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-channels-pasted">
        <source>%1 channels pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-values-pasted">
        <source>%1 values pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-not-pasted-m">
        <source>; %1 not pasted: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vox">
        <source>Vox</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compander">
        <source>Compander</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="scrambler">
        <source>Scrambler</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-mhz-is-outside-m-mhz">
        <source>%1 MHz is outside %2 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-the-channel-is-empty">
        <source>%1: the channel is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tx-simplex">
        <source>TX simplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-is-not-a-frequency">
        <source>%1 is not a frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-is-not-a-tone">
        <source>%1 is not a tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-the-channel-has-no-tx-frequency">
        <source>%1: the channel has no TX frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-is-longer-than-8-characters">
        <source>%1 is longer than 8 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-is-not-a-choice-of-m">
        <source>%1 is not a choice of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-information">
        <source>Channel Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-128-is-in-use-delete-or-move-it">
        <source>Channel 128 is in use: delete or move it before inserting a channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete-n-channels">
        <source>Delete %1 channels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="insert-empty-channel-here">
        <source>Insert empty channel here</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete-channel-s">
        <source>Delete channel(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete-and-move-up">
        <source>Delete and move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="move-up">
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="move-down">
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sort-by-frequency">
        <source>Sort by frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sort-by-name">
        <source>Sort by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="offset-freq">
        <source>Offset Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="duplex">
        <source>Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vfo">
        <source>VFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="autodial-list">
        <source>Autodial List</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="delay-time-ms">
        <source>Delay Time[ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="d-code">
        <source>D Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="s">
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="auto-reset-timer-s-dtmf-window">
        <source>Auto Reset Timer[s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="group-code-dtmf-window">
        <source>Group Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="code-squelch">
        <source>Code Squelch</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="selective-call">
        <source>Selective Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="id-code">
        <source>ID Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tx-stun">
        <source>Tx Stun</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="cancel-tx-stun-dtmf-window">
        <source>Cancel Tx Stun</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="rx-tx-stun">
        <source>Rx/Tx Stun</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="cancel-rx-tx-stun-dtmf-window">
        <source>Cancel Rx/Tx Stun</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="alert-transpond">
        <source>Alert/Transpond</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="call-alert">
        <source>Call Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="transpond-alert">
        <source>Transpond-Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="transpond-id-code">
        <source>Transpond-ID Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="period-ms">
        <source>Period [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="group-code">
        <source>Group Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeat-code">
        <source>Repeat Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="delay-1-ms">
        <source>Delay 1[ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="delay-2-ms">
        <source>Delay 2[ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="delay-3-ms">
        <source>Delay 3[ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="end-time-ms">
        <source>End Time[ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="first-digit-length-ms">
        <source>First Digit Length[ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="auto-reset-timer-s">
        <source>Auto Reset Timer [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="alert-tone">
        <source>Alert Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="transpond">
        <source>Transpond</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="alert-tone-transpond">
        <source>Alert Tone/Transpond</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="cancel-tx-stun">
        <source>Cancel Tx Stun</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="cancel-rx-tx-stun">
        <source>Cancel Rx/Tx Stun</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5t-encode-group">
        <source>5T Encode Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="radio">
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="radio-ch">
        <source>Radio CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="radio-setup">
        <source>Radio Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="work-mode">
        <source>Work Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mr-fm-radio-window">
        <source>MR</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="current-ch">
        <source>Current CH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band">
        <source>Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="step">
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mr">
        <source>MR</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ch-name">
        <source>CH Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ch-freq">
        <source>CH Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="blue">
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="orange">
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="purple">
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="chinese">
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="english">
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fixed">
        <source>FIXED</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="call-in">
        <source>CALL IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="squelch-level-a">
        <source>Squelch Level-A</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="squelch-level-b">
        <source>Squelch Level-B</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="time-out-time">
        <source>Time-out Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vfo-vhf-step">
        <source>VFO-VHF Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vfo-uhf-step">
        <source>VFO-UHF Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="backcolor">
        <source>BackColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="auto-keylock">
        <source>Auto KeyLock</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="voice-announce">
        <source>Voice Announce</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="main-watch">
        <source>Main Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="priority-ch">
        <source>Priority CH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="roger-tone">
        <source>Roger Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="save-bias">
        <source>Save Bias</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tx-select">
        <source>TX Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dis-ptt">
        <source>Dis.PTT</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ptt-cancel-sq">
        <source>PTT Cancel SQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="pttid-type">
        <source>PttID Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dtmf-sidetone">
        <source>DTMF SideTone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="roger-tone-option-texts">
        <source>Roger Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="msk-reverse">
        <source>MSK Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeater">
        <source>Repeater</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="manul">
        <source>Manul</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="poweron-password">
        <source>PowerOn Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="input-format-error">
        <source>Input format error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="squelch-level-of-band-a-0-9-how-strong-a">
        <source>Squelch level of band A, 0-9: how strong a signal must be before the speaker opens. Higher levels keep weak signals and noise out; 0 lets everything through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="squelch-level-of-band-b-0-9-how-strong-a">
        <source>Squelch level of band B, 0-9: how strong a signal must be before the speaker opens. Higher levels keep weak signals and noise out; 0 lets everything through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="time-out-timer-a-transmission-stops-by">
        <source>Time-out timer: a transmission stops by itself after this time, so that a stuck PTT key does not block the channel. Off: no limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="battery-save-while-nothing-is-received">
        <source>Battery save: while nothing is received, the receiver sleeps for short periods so that the battery lasts longer. How long it sleeps is set under Save Bias.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="how-band-a-works-vfo-any-frequency-typed">
        <source>How band A works: VFO - any frequency typed on the keypad; MR - the memory channels, shown by number; CH Name - the memory channels, shown by name; CH Freq - the memory channels, shown by frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="how-band-b-works-vfo-any-frequency-typed">
        <source>How band B works: VFO - any frequency typed on the keypad; MR - the memory channels, shown by number; CH Name - the memory channels, shown by name; CH Freq - the memory channels, shown by frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="how-scanning-goes-on-after-it-stops-on-a">
        <source>How scanning goes on after it stops on a busy channel: Time - after a few seconds; Carrier - when the signal ends; Seek - it stays on the first busy channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-step-of-band-a-vhf-in-vfo-mode">
        <source>Tuning step of band A (VHF) in VFO mode: how far one press of the arrow keys or one click of the knob moves the frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-step-of-band-b-uhf-in-vfo-mode">
        <source>Tuning step of band B (UHF) in VFO mode: how far one press of the arrow keys or one click of the knob moves the frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="backlight-of-the-display-and-keys-off">
        <source>Backlight of the display and keys: Off; Auto - lights at a key press and goes out after a few seconds; On - always lit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="colour-of-the-backlight">
        <source>Colour of the backlight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="locks-the-keypad-by-itself-after-a-while">
        <source>Locks the keypad by itself after a while without a key press, so that keys are not pressed by accident.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="spoken-announcements-of-keys-and">
        <source>Spoken announcements of keys and channels, in Chinese or English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="a-short-beep-at-every-key-press">
        <source>A short beep at every key press.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-main-band-of-the-two-the-radio">
        <source>The main band of the two the radio watches: A or B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="priority-channel-while-scanning-the">
        <source>Priority channel: while scanning, the radio checks this memory channel regularly so that a call on it is not missed. None: no priority channel. The list offers the channels in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="which-of-the-ten-roger-tones-sounds-at">
        <source>Which of the ten roger tones sounds at the end of a transmission. It is sent only while the Roger Tone box on the right is ticked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="save-bias-the-battery-save-ratio-time">
        <source>Save bias, the battery save ratio: time listening to time sleeping while nothing is received. 1:2 sleeps least and answers fastest; 1:16 saves the most battery but may miss the first moment of a call. It applies while Battery Save is On.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="volume-of-band-a-0-15">
        <source>Volume of band A, 0-15.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="volume-of-band-b-0-15">
        <source>Volume of band B, 0-15.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="which-band-transmits-fixed-always-the">
        <source>Which band transmits: FIXED - always the main band; CALL IN - the band on which the last call came in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vox-the-radio-transmits-when-you-speak">
        <source>VOX: the radio transmits when you speak, without PTT. Off switches it off; 1-9 set how loud you must speak to start a transmission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="how-long-vox-goes-on-transmitting-after">
        <source>How long VOX goes on transmitting after you stop speaking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="what-the-display-shows-at-power-on-off">
        <source>What the display shows at power-on: Off - nothing; DC - the battery voltage; MSG - the power-on message below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="text-shown-at-power-on-when-msgmode-is">
        <source>Text shown at power-on when MsgMode is MSG, up to 7 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="display-ptt-id-the-radio-shows-the-ptt">
        <source>Display PTT ID: the radio shows the PTT ID (the BOT/EOT code) of the station it receives. The same switch stands for the power-on password: while it is on, the stored password must have six digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ptt-cancels-the-coded-squelch-pressing">
        <source>PTT cancels the coded squelch: pressing PTT cancels the coded squelch (CTCSS/DCS or signalling code) that keeps the speaker closed until a call with the right code arrives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="how-the-ptt-id-codes-below-are-sent-msk">
        <source>How the PTT ID codes below are sent: MSK - up to 6 characters; DTMF - 3 to 8 digits (0-9, A-F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="code-sent-at-the-beginning-of-a">
        <source>Code sent at the beginning of a transmission, on channels whose PTT ID is BOT or BOTH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="code-sent-at-the-end-of-a-transmission">
        <source>Code sent at the end of a transmission, on channels whose PTT ID is EOT or BOTH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dtmf-side-tone-you-hear-the-dtmf-tones">
        <source>DTMF side tone: you hear the DTMF tones the radio sends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="roger-tone-when-you-release-ptt-the">
        <source>Roger tone: when you release PTT the radio sends a short tone, chosen under Roger Tone on the left, so that the other side hears that you have finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="msk-reverse-msk-signalling-is-sent-with">
        <source>MSK reverse: MSK signalling is sent with reversed polarity, for systems that need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeater-function-the-radio-retransmits">
        <source>Repeater function: the radio retransmits what it receives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="manual-setting-the-user-may-change">
        <source>Manual setting: the user may change frequencies and settings on the radio&apos;s own keypad and menu. Untick it to keep the radio as this program writes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="optionalsign-call">
        <source>OptionalSign Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="emergency-alarm">
        <source>Emergency Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="send-1750hz-signal">
        <source>Send 1750Hz Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="monitor-momentary">
        <source>Monitor Momentary</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="rx-stun">
        <source>Rx Stun</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="serial-ports-on-this-computer">
        <source>Serial ports on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="manufacturer">
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="serial-no">
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="usb-serial-adapter-most-likely-the">
        <source>USB serial adapter: most likely the programming cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="refresh">
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="this-session-uses-n-given-with-port-the">
        <source>This session uses %1, given with --port; the choice made here is kept for the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no-serial-port-found-plug-in-the">
        <source>No serial port found. Plug in the programming cable and press Refresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="overridden-by-port-n">
        <source>Overridden by --port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no-serial-port-on-this-machine">
        <source>No serial port on this machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="verify-radio-radio-verify">
        <source>Verify Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="writing-to-the-radio-would-change-these">
        <source>Writing to the radio would change these parts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="first-differing-byte-0xn">
        <source>First differing byte: 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="version">
        <source>Version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="released">
        <source>Released :</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="recent-files">
        <source>Recent &amp;Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="open-backup-folder">
        <source>Open &amp;Backup Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="save">
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="save-as">
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="import-configuration-from-text">
        <source>&amp;Import Configuration from Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="export-configuration-as-text">
        <source>Export Configuration as &amp;Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="import-channels-csv">
        <source>Import &amp;Channels (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="export-channels-csv">
        <source>Export Channe&amp;ls (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="print-preview-command-table">
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="export-pdf-command-table">
        <source>&amp;Export PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="undo">
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="undo-command-table">
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="redo">
        <source>R&amp;edo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="redo-command-table">
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-rows">
        <source>C&amp;hannel Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vfo-call">
        <source>VFO | Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="read-from-radio">
        <source>Read from Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="write-to-radio">
        <source>Write to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="verify-radio">
        <source>&amp;Verify Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="close-all">
        <source>Close A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="clear-all-data">
        <source>Clear All Data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-already-exists-do-you-want-to-replace">
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="cannot-open-n-m">
        <source>Cannot open %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="none">
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="clear-list">
        <source>&amp;Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-no-longer-exists-it-is-taken-off-the">
        <source>%1 no longer exists; it is taken off the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="navigation">
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-command-ended-on-an-unexpected-error">
        <source>The command ended on an unexpected error; what it had done so far is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="frequency">
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="model">
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-a">
        <source>Band A</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-b">
        <source>Band B</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="switch">
        <source> (switch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="velor-t3-channel-information">
        <source>VELOR-T3 Channel Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="file-n">
        <source>File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="offset">
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no-channel-is-in-use">
        <source>No channel is in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="page-n-of-m">
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="print-preview">
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="export-pdf">
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="pdf-files-pdf">
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-pdf-file-n-could-not-be-written-m">
        <source>The PDF file %1 could not be written:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no-backup-was-kept-n">
        <source>No backup was kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-backups-are-in-n">
        <source>The backups are in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="and-n-more">
        <source>… and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="these-settings-may-not-work-on-the-radio">
        <source>These settings may not work on the radio as you expect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="write-anyway">
        <source>Write anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="write-anyway-radio-safeguards">
        <source>&amp;Write anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="writing-to-the-radio-did-not-finish-the">
        <source>Writing to the radio did not finish.

The radio may now hold a partial configuration. Write again, or write the last backup (File &gt; Open Backup Folder), to restore it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-file-is-larger-than-n-bytes">
        <source>The file is larger than %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-was-not-imported-nothing-was-changed">
        <source>%1 was not imported; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no-channel-of-n-could-be-imported">
        <source>No channel of %1 could be imported; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channels-imported-n-rows-skipped-m">
        <source>Channels imported: %1. Rows skipped: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="all-files">
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dtmf">
        <source>DTMF</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="msk">
        <source>MSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="usb-id">
        <source>USB ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="msk-menu">
        <source>M&amp;SK...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="language-chinese">
        <source>&amp;Chinese</source>
        <translation>中文(&amp;C)</translation>
    </message>
    <message id="language-english">
        <source>&amp;English</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-list-first">
        <source>CH %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-list-next">
        <source>, CH %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-list-last">
        <source> and CH %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="not-a-regular-file-a-named-pipe-a-device">
        <source>Not a regular file (a named pipe, a device or a folder): only data files can be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="upper-case">
        <source>upper case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-left-out">
        <source>&apos;%1&apos; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="cut-to-n-characters">
        <source>cut to %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="name-n-stored-as-m-3">
        <source>name &apos;%1&apos; stored as &apos;%2&apos; (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="text-d3bc9a-csv-channels">
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-m-mhz-stored-as-3-mhz-the-nearest-step">
        <source>%1 %2 MHz stored as %3 MHz (the nearest step of the radio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="transmit-frequency">
        <source>transmit frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="power-n-stored-as-high">
        <source>Power &apos;%1&apos; stored as High</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-the-address-0x-of-bytes-no">
        <source>expected the address (0x....) of bytes no setting of this section names</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-hexadecimal-bytes">
        <source>expected hexadecimal bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-byte-not-free">
        <source>byte %1 is not free here</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-bits-belong-to-settings">
        <source>bits %1 of %2 belong to named settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="a-dtmf-ptt-id-code-of-3-to-8-digits-0-9">
        <source>a DTMF PTT ID code of 3 to 8 digits 0-9 and A-F</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-expected-n-hex-bytes">
        <source>expected %1 hexadecimal bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="a-channel-needs-its-number">
        <source>a channel needs its number</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-channel-listed-twice">
        <source>channel %1 is listed twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-text-is-nested-too-deeply-to-be-a">
        <source>the text is nested too deeply to be a configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-text-holds-no-configuration">
        <source>the text holds no configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="aliases-name-are-not-taken">
        <source>aliases (*name) are not taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-text-holds-more-than-one-document">
        <source>the text holds more than one document</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="not-decimal">
        <source>not decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="invalid-band-limits-lower-n-upper-m-the">
        <source>invalid band limits (lower %1, upper %2): the radio falls back to 144-146 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-n-m-mhz-is-outside-3-kept-as">
        <source>channel %1: %2 MHz is outside %3; kept as given</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-text-is-larger-than-n-bytes">
        <source>the text is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-syntax-error">
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-a-single-value-not-a-list-or-a">
        <source>expected a single value, not a list or a map</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-hex-one-byte-at-most">
        <source>the hex form takes one byte of at most %1 here</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="only-digits">
        <source>only digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="only-the-digits-0-9-and-a-f">
        <source>only the digits 0-9 and A-F</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="only-printable-ascii-characters">
        <source>only printable ASCII characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-hex-form-is-hex-with-hexadecimal">
        <source>the hex form is {hex: &quot;..&quot;} with hexadecimal digits, two per byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-true-or-false">
        <source>expected true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-whole-number-range-steps">
        <source>expected a whole number from %1 to %2 in steps of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-whole-number-range">
        <source>expected a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="a-whole-number-here-not-the-hex-form">
        <source>a whole number here, not the hex form</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-expected-one-of">
        <source>expected one of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-a-frequency-in-mhz-below-1000">
        <source>expected a frequency in MHz below 1000 with at most five decimals, or none</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-none-a-ctcss-tone-in-hz-88-5-or">
        <source>expected none, a CTCSS tone in Hz (88.5) or a DCS code (D023N, D754I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-at-most-n-characters">
        <source>at most %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="only-the-dtmf-characters-0-9-a-d-and">
        <source>only the DTMF characters 0-9, A-D, * and #</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-code-of-n-to-m-or-empty">
        <source>a code of %1 to %2 characters, or empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-code-of-n-to-m">
        <source>a code of %1 to %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-hex-form-takes-6-bytes-here-five">
        <source>the hex form takes 6 bytes here: five digit bytes, then the count</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="a-code-of-up-to-five-digits-0-9-and-a-f">
        <source>a code of up to five digits 0-9 and A-F</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-whole-mhz-from-0-to-999">
        <source>expected whole MHz from 0 to 999</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-a-channel-number-from-1-to-128">
        <source>expected a channel number from 1 to 128, or none</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-hz-one-decimal-up-to">
        <source>expected Hz with at most one decimal, up to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="a-number-in-hz-here-not-the-hex-form">
        <source>a number in Hz here, not the hex form</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-a-tone-in-hz-with-one-decimal">
        <source>expected a tone in Hz with one decimal, up to 999.9</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-a-code-of-up-to-four-digits">
        <source>expected a code of up to four digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-a-map-of-sections">
        <source>expected a map of sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-a-map-of-keys">
        <source>expected a map of keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="a-key-must-be-a-single-word">
        <source>a key must be a single word</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-repeated-key">
        <source>repeated key &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="expected-a-list">
        <source>expected a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-at-most-n-entries">
        <source>at most %1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="unknown-key">
        <source>unknown key</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-hex-takes-n-bytes">
        <source>the hex form takes %1 bytes here</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yaml-unknown-tag">
        <source>unknown tag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-has-been-changed-on-disk-since-it-was">
        <source>%1 has been changed on disk since it was opened or saved here (by another window or program).

Overwrite it with this configuration, or save this configuration under another name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="overwrite">
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="the-settings-file-n-is-larger-than-m">
        <source>The settings file %1 is larger than %2 bytes and was not read: the program starts with the default settings and leaves the file as it is. Settings changed now are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="all-channels-and-settings-return-to">
        <source>All channels and settings return to their defaults; a backup of the present configuration is kept (File &gt; Open Backup Folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-was-imported-please-check">
        <source>%1 was imported. Please check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="and-n-more-show-details">
        <source>… and %1 more (Show Details)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-rx-m-is-outside-3">
        <source>%1: RX %2 is outside %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1-channel-pasted">
        <source>1 channel pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1-value-pasted">
        <source>1 value pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-kept-as-stored-a-frequency-typed-here">
        <source>%1: kept as stored. A frequency typed here must lie in a band.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-is-outside-67-0-254-1-hz">
        <source>%1 is outside 67.0–254.1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="delete-1-channel">
        <source>Delete 1 channel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="nothing-pasted-the-clipboard-holds-more">
        <source>Nothing pasted: the clipboard holds more than %1 MiB of text, more than any channel list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="in-use-by-n-process-m">
        <source>in use by %1 (process %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="in-use-by-process-n">
        <source>in use by process %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="in-use-by-another-program">
        <source>in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="a-lock-file-left-behind-by-a-program">
        <source>a lock file left behind by a program that has ended (process %1) still marks it as in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="if-no-program-is-using-the-port-delete-n">
        <source>If no program is using the port, delete %1 (as administrator) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="it-is-n">
        <source>it is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="port-n">
        <source>Port: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="memory-map">
        <source>Memory Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="memory-map-address">
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ptt-id-column">
        <source>PTT ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vfo-call-suffix">
        <source>| Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="call-row">
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="msk-id-code">
        <source>ID %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="call-list">
        <source>Call List</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="volume-a">
        <source>Volume-A</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="volume-b">
        <source>Volume-B</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ptt-id-group">
        <source>Ptt ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="pf2">
        <source>PF2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="pf1">
        <source>PF1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="analog-set">
        <source>Analog Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-wide">
        <source>Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-narrow">
        <source>Narrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-compand-wide">
        <source>Compand|Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-compand-narrow">
        <source>Compand|Narrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-disc-input-gain">
        <source>Disc input gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-audio-output-gain">
        <source>Audio output gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-mic-input-gain">
        <source>Mic input gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-mod-output-gain">
        <source>Mod output Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-fine-input-gain">
        <source>Fine Input Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-fine-audio-output-gain">
        <source>Fine Audio Output Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-fine-mod-output-gain">
        <source>Fine mod Output Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-audio-offset-gain">
        <source>Audio Offset Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-mod-offset-gain">
        <source>Mod Offset Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-ramp-rate-up">
        <source>Ramp Rate Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-limit-setting">
        <source>Limit Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-tone-tx-level">
        <source>Tone Tx Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-ramp-rate-down">
        <source>Ramp Rate Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-low-power-134-140">
        <source>Low Power(134-140)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-low-power-140-150">
        <source>Low Power(140-150)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-low-power-150-176">
        <source>Low Power(150-176)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-low-power-400-430">
        <source>Low Power(400-430)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-low-power-430-450">
        <source>Low Power(430-450)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-low-power-450-480">
        <source>Low Power(450-480)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-high-power-134-140">
        <source>High Power(134-140)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-high-power-140-150">
        <source>High Power(140-150)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-high-power-150-176">
        <source>High Power(150-176)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-high-power-400-430">
        <source>High Power(400-430)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-high-power-430-450">
        <source>High Power(430-450)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-high-power-450-480">
        <source>High Power(450-480)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tuning-analogue-setting-gain">
        <source>Analogue Setting Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="about-licence">
        <source>Copyright © 2026 VELOR-T3 developers&lt;br&gt;This program is free software: you can redistribute it and/or modify it under the terms of the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License&lt;/a&gt;, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <oldsource>Copyright © 2026 VELOR-T3 developers&lt;br&gt;This program is free software: you can redistribute it and/or modify it under the terms of the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License&lt;/a&gt;,
                    version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</oldsource>
        <translation type="unfinished"></translation>
    </message>
    <message id="manual-menu">
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="manual-title">
        <source>VELOR-T3 Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="csv-too-large-for-a-channel-list">
        <source>too large for a channel list</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="csv-binary-data-not-csv-text">
        <source>binary data, not CSV text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="csv-quoted-field-not-closed">
        <source>not CSV: a quoted field opened on line %1 is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="csv-no-location-and-frequency-columns">
        <source>no Location and Frequency columns: not a channel list</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-title">
        <source>Import Repeaters</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-near">
        <source>&amp;Near (locator or latitude, longitude):</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-find">
        <source>&amp;Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-near-example">
        <source>FN31pr or 41.71, -72.73</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-any-distance">
        <source>any distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-km-suffix">
        <source> km</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-on-air-only">
        <source>On the air only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-open-only">
        <source>Open repeaters only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-find-placeholder">
        <source>callsign, city, landmark or notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-col-import">
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-col-km">
        <source>km</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-col-output">
        <source>Output MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-col-offset">
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-col-encode">
        <source>Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-col-decode">
        <source>Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-col-callsign">
        <source>Callsign</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-col-city">
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-col-channel">
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-import">
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-file-filter">
        <source>Repeater directories (*.json *.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-file-unreadable">
        <source>%1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-not-a-directory">
        <source>It is not a repeater directory (the directory&apos;s JSON export or a channel CSV).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-json-error">
        <source>Its JSON breaks off at line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-n-of-m-match">
        <source>%1 of %2 entries match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-place-not-understood">
        <source>The place is neither a locator nor a latitude, longitude: no distances.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-n-outside-bands">
        <source>%1 outside the radio&apos;s bands %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-n-unusable">
        <source>%1 cannot be stored (a frequency or tone the radio does not take).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-same-as-n">
        <source>same as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-no-room">
        <source>no room</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-nothing-ticked">
        <source>Nothing is ticked to go in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-one-goes">
        <source>%1 repeater goes into channel %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-n-go">
        <source>%1 repeaters go into the free channels %2–%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-n-same">
        <source>%1 already in the configuration, skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-n-no-room">
        <source>%1 do not fit: no free channel left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repeaters-n-imported-m-left-out">
        <source>%1 repeaters imported, %2 left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="import-repeaters">
        <source>Import &amp;Repeaters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-title">
        <source>Program Several Radios</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-writing-n">
        <source>Writing %1… %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-reading-back-n">
        <source>Reading back %1… %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-intro">
        <source>The open configuration is written to each radio of the table with the radio&apos;s own identity. Type the radios below or open a units table; an empty cell keeps the configuration&apos;s value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-result">
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-open">
        <source>&amp;Open Units Table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-save">
        <source>Save Units &amp;Table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-add-radio">
        <source>&amp;Add Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-start">
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-skip">
        <source>S&amp;kip</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-retry">
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-stop">
        <source>Sto&amp;p</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-filter">
        <source>Units Tables (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-too-large">
        <source>the file is too large for a units table</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-not-csv">
        <source>a quoted field is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-no-header">
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-no-unit-column">
        <source>the header has no unit column</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-unknown-column">
        <source>unknown column &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-repeated-column">
        <source>column &apos;%1&apos; is named twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-extra-cells">
        <source>a value beyond the columns of the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-no-units">
        <source>the table names no radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-empty-unit">
        <source>the radio has no unit name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-bad-unit-name">
        <source>&apos;%1&apos; cannot be a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-duplicate-unit">
        <source>&apos;%1&apos; is named twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-row-column-n">
        <source>Row %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-row-n">
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-cannot-read">
        <source>%1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-line-n">
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-not-a-units-table">
        <source>%1 is not a units table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-done">
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-cannot-save">
        <source>%1 cannot be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-stopped">
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-failed-n">
        <source>failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-no-answer">
        <source>The radio did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-differs">
        <source>the radio holds something else after the write: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-reading-back-failed">
        <source>reading back: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-skipped">
        <source>skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-run-stopped">
        <source>The run was stopped. Start takes it up again with the radios not done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-log-not-written">
        <source>The log cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-connect-radio">
        <source>Connect radio %1 and press Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-radio-failed">
        <source>Radio %1 failed. Retry, Skip or Stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-run-over">
        <source>The run is over: %1 of %2 radios are done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="program-several-radios">
        <source>Program &amp;Several Radios...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-chosen-mark">
        <source>  &lt;- the program would use this port</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-usb-ids">
        <source>USB %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-chip">
        <source>, chip %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-made-by">
        <source>, made by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-not-usb">
        <source>not a USB device</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-ftdi-erased">
        <source>Product ID 0000: a counterfeit FTDI chip whose ID a driver erased. It rarely works reliably; use a cable with a genuine chip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-pl2303-old">
        <source>An old-generation PL2303, a chip often counterfeited: current Windows drivers refuse it (&quot;PHASED OUT&quot;, code 10); on Linux it usually works. If the radio does not answer, try a cable with another chip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-driver">
        <source>driver %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-stable-name">
        <source>stays %1 when plugged in again</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-missing">
        <source>the device file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-accessible">
        <source>you may open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-no-permission">
        <source>you have no permission to open it (it belongs to the group %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-group-later">
        <source>you were added to %1 after this session began: log out and in again</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-group-fix">
        <source>fix: sudo usermod -aG %1 $USER, then log out and in again</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-lock-held">
        <source>lock file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-lock-stale">
        <source>lock file %1 of a program that has ended (process %2): delete it</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-opened-by">
        <source>held open by %1: close that program first</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-no-ports">
        <source>No serial port was found. Plug in the programming cable; if it still does not appear, its chip may need a driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-modem-manager">
        <source>ModemManager is running: it may open a new serial port to look for a modem and disturb the radio. If the radio does not answer: sudo systemctl stop ModemManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-uses-none">
        <source>The program would use: no port (choose one under Program &gt; Communication Port)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-uses">
        <source>The program would use: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-echo-yes">
        <source>Echo test: the bytes sent came straight back (the cable joins its send and receive lines).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-echo-no">
        <source>Echo test: the bytes sent did not come back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-answered">
        <source>The radio answered as %1 on %2: the cable and the radio are ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-other-model">
        <source>A radio answered as %1, not as %2: this program is for the %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-other-model-next">
        <source>Try next: connect the %1, or use the programming tool of the radio that answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-echo-only">
        <source>Only the echo of the handshake came back: the cable works, but no radio answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-echo-only-next">
        <source>Try next: switch the radio on, push the plug fully into the radio&apos;s programming socket (it often needs a firm push until it clicks), and check the volume knob is not turned to off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-silent">
        <source>Nothing came back: neither an echo nor an answer of the radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-silent-next">
        <source>Try next: check that this is the cable&apos;s port (the port finder shows it), that the radio is on and the plug fully in. A cable whose chip has no working driver, or a counterfeit chip, also stays silent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-garbled">
        <source>Bytes came back, but not an answer of the radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-garbled-next">
        <source>Try next: push the plug fully in, close any other program that uses the port, and try another USB socket or cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-port-lost">
        <source>The port went away during the check (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-port-lost-next">
        <source>Try next: plug the cable in again, choose its port again, and use a USB socket of the computer itself rather than a hub.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-end-sent">
        <source>The end command was sent, so the radio is not left in programming mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="connecting-the-radio">
        <source>Connecting the Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="guide-cable">
        <source>Plug the programming cable into the computer, and its other end into the radio&apos;s programming socket (the speaker and microphone socket), pushed in all the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="guide-radio-on">
        <source>Switch the radio on and turn the volume up a little.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="guide-port">
        <source>The program will use: %1. Choose another under Program &gt; Communication Port, or find the cable&apos;s port with Program &gt; Check Cable and Radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="guide-permission">
        <source>On Linux, when the port cannot be opened for lack of permission: sudo usermod -aG dialout $USER, then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="guide-doctor">
        <source>If the radio does not answer, Program &gt; Check Cable and Radio tells why, and Help &gt; Save Support Bundle gathers what a helper needs to know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="do-not-show-again">
        <source>&amp;Do not show this again</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="guide-ok">
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="check-cable-and-radio">
        <source>Check Cable and Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="check-radio">
        <source>Check &amp;Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-port-label">
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="finder-intro">
        <source>Which port is the cable? Press Find Port and follow the steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="find-port">
        <source>&amp;Find Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="finder-next">
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-close">
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="doctor-checking">
        <source>Checking %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="finder-unplug">
        <source>Unplug the cable, then press Next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="finder-plug">
        <source>Plug the cable in, wait a moment, then press Next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="finder-none">
        <source>No new port appeared. The cable&apos;s chip may need a driver, or the cable is not plugged in. Press Find Port to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="finder-many">
        <source>More than one port appeared. Unplug the other devices and press Find Port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="finder-found">
        <source>Found: %1. It is now the program&apos;s port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="check-cable-and-radio-menu">
        <source>Check Ca&amp;ble and Radio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="connecting-the-radio-menu">
        <source>&amp;Connecting the Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="open-last-serial-trace">
        <source>Open Last Serial &amp;Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="show-log-folder">
        <source>Show &amp;Log Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="save-support-bundle">
        <source>Save &amp;Support Bundle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no-serial-trace-yet">
        <source>No serial trace has been kept yet: every Read, Write, Verify and check of the cable keeps one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="support-bundle-question">
        <source>A support bundle gathers the versions of the program and the system, the serial ports, the log and the last serial traces into a zip file that you can attach to a question. Nothing is sent anywhere.

Put the current configuration (channels and settings) in it too?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="bundle-with-configuration">
        <source>&amp;With the Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="bundle-without-configuration">
        <source>With&amp;out the Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="zip-files-filter">
        <source>Zip Files (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="support-bundle-saved">
        <source>The support bundle was saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="support-bundle-failed">
        <source>The support bundle could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-empty-channel">
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-ptt-id-codes">
        <source>PTT ID codes (stored bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-channel-reference">
        <source>Channel reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-d-key">
        <source>D key</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-autodial-group">
        <source>Autodial group</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-signalling">
        <source>Signalling</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-intermediate-code">
        <source>Intermediate code</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-own-id">
        <source>Own ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-message">
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-value-stored-as">
        <source>%1 (stored %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-empty-value">
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-autodial-n">
        <source>Autodial %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-encode-code-n">
        <source>Encode code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-tone-of-digit-n">
        <source>Tone of digit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-call-list-id-n">
        <source>Call list ID %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-preset-n">
        <source>Preset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-tuning-values">
        <source>Tuning values</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-line-part">
        <source>%1: %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-line-item">
        <source>%1: %2 %3 → %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-group-channels">
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-group-vfos">
        <source>VFOs and call channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-group-settings">
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-group-bytes">
        <source>Bytes no setting owns</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-unreadable">
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-oldest">
        <source>the oldest backup kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-no-change">
        <source>no change</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="backup-after-a-read">
        <source>after a read</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="backup-before-a-write">
        <source>before a write</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="backup-before-a-band-change">
        <source>before a band change</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="backup-before-an-import">
        <source>before an import</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-window-title">
        <source>Compare: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-filter-placeholder">
        <source>Filter: channel, setting or value</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-column-item">
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-column-this">
        <source>This configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-take">
        <source>&amp;Take the Other Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-take-tip">
        <source>Puts the other configuration&apos;s value of the selected items (or of every item of a selected group) into this configuration; Undo takes it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-export">
        <source>&amp;Export as Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-export-failed">
        <source>%1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-same">
        <source>This configuration and %1 are the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-n-differ">
        <source>%1 items differ between this configuration and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-export-heading">
        <source>This configuration (%1) compared with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-title">
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-intro">
        <source>Every configuration the radio has had, newest first, as the backups kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-column-when">
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-column-kind">
        <source>Kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-column-port">
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-column-changes">
        <source>Changed against the one before</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-open">
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-compare">
        <source>&amp;Compare With Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-restore">
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-restore-tip">
        <source>Puts this backup&apos;s whole configuration into the open one, as one step that Undo takes back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-delete">
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-delete-question">
        <source>Delete the backup %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-delete-failed">
        <source>%1 could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="history-menu">
        <source>&amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-with-file-menu">
        <source>Co&amp;mpare With File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-with-backup-menu">
        <source>Compare With Bac&amp;kup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="view-text-larger">
        <source>&amp;Larger Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="view-text-smaller">
        <source>S&amp;maller Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="view-text-normal">
        <source>Normal Text Si&amp;ze</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-plan-north-america">
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-plan-iaru-region-1">
        <source>IARU Region 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-plan-iaru-region-2">
        <source>IARU Region 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-plan-iaru-region-3">
        <source>IARU Region 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-plan-none">
        <source>None (no offsets)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-set-pmr446">
        <source>PMR446, licence-free in Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-set-frs-gmrs">
        <source>FRS/GMRS simplex, United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-set-murs">
        <source>MURS, United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-set-noaa">
        <source>NOAA weather radio, receive only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-set-marine">
        <source>VHF marine simplex channels (A: United States)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-set-lpd433">
        <source>LPD433, licence-free in Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-set-calling">
        <source>Calling frequencies of the band plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="set-channel-outside-bands">
        <source>%1 (%2 MHz) is outside %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="set-channel-no-free-channel">
        <source>%1: no free channel left</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="go-to-name">
        <source>Go to Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="find-channel">
        <source>Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="find-next-channel">
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="find-previous-channel">
        <source>Find previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="insert-channel-set">
        <source>Insert Channel Set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="find-channel-title">
        <source>Find Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="find-name-frequency-or-tone">
        <source>Name, frequency or tone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="find-button">
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="cancel-button">
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no-channel-matches">
        <source>No channel matches “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="insert-channel-set-title">
        <source>Insert Channel Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-set-item">
        <source>%1 (%2 channels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="insert-button">
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="set-channels-put-in">
        <source>%1 of %2 channels put in (channels %3-%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="set-channels-left-out">
        <source>%1 of %2 channels put in; left out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="insert-channel-set-menu">
        <source>Insert Channe&amp;l Set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-plan-menu">
        <source>&amp;Band Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-plan-menu-north-america">
        <source>&amp;North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-plan-menu-iaru-region-1">
        <source>IARU Region &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-plan-menu-iaru-region-2">
        <source>IARU Region &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-plan-menu-iaru-region-3">
        <source>IARU Region &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="band-plan-menu-none">
        <source>N&amp;one (no offsets)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="words-as-given">
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="port-status-only-usb-adapter">
        <source>%1: %2 - the only USB serial adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-col-unit">
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-col-dtmf-id">
        <source>DTMF ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-col-five-tone-id">
        <source>5-Tone ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-col-msk-id">
        <source>MSK ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-col-message">
        <source>Power-on Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-col-ptt-bot">
        <source>PTT ID at Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fleet-col-ptt-eot">
        <source>PTT ID at End</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no-row-shown-after-channel">
        <source>no row shown after channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-label">
        <source>Fil&amp;ter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-placeholder">
        <source>Name, frequency or tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-tip">
        <source>Shows only the channels whose name holds the text or whose frequency or tone begins with it (Ctrl+Shift+F). Esc shows every channel again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-band">
        <source>&amp;Band:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-both-bands">
        <source>Both bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-tone">
        <source>T&amp;one:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-any-tone">
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-with-tone">
        <source>With a tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-without-tone">
        <source>Without a tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-tone-tip">
        <source>A tone in either direction (Decode or Encode); the list holds the tones the channels use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-used-only">
        <source>&amp;Used rows only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-show-all">
        <source>&amp;Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-clear-tip">
        <source>Clears the filter (Esc).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-filter-shown">
        <source>%1 of %2 rows shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-n-is-in-use-delete-or-move-it">
        <source>Channel %1 is in use: delete or move it before inserting a channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="filter-channel-rows">
        <source>Filter rows...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="multiple-values">
        <source>(multiple values)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="n-stays-off-while-m-is-set">
        <source>%1 stays Off while %2 is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-n-column-m-reason">
        <source>Channel %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-properties-refused">
        <source>The changes are set, except these values the channels did not take:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-properties-title">
        <source>Channel Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-properties-one">
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-properties-several">
        <source>%1 channels: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="field-caption">
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-properties-note">
        <source>Only the fields you change are set, in every channel listed; the others keep each channel&apos;s own value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-properties">
        <source>Channel Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-properties-no-channel">
        <source>The selected rows hold no channel: type a receive frequency to make one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="channel-properties-menu">
        <source>Channel &amp;Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="compare-shown-of-all">
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QLabel</name>
    <message>
        <source>设备</source>
        <translation>Control(&amp;C)</translation>
    </message>
    <message>
        <source>连接(&amp;C)</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开(&amp;D)</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>退出(&amp;E)</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>保存/调用(&amp;M)</source>
        <translation>Save/Load(&amp;M)</translation>
    </message>
    <message>
        <source>用户模式调用</source>
        <translation>Mode Call</translation>
    </message>
    <message>
        <source>用户模式保存</source>
        <translation>Mode Save</translation>
    </message>
    <message>
        <source>系统设定(&amp;S)</source>
        <translation>SystemSettings(&amp;S)</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>播放设备</source>
        <translation>Play Device</translation>
    </message>
    <message>
        <source>录音设备</source>
        <translation>Record Device</translation>
    </message>
    <message>
        <source>脚踏开关</source>
        <translation>Foot Switch</translation>
    </message>
    <message>
        <source>混合编辑</source>
        <translation>Mix Edit</translation>
    </message>
    <message>
        <source>界面</source>
        <translation>Interface(&amp;I)</translation>
    </message>
    <message>
        <source>选择界面</source>
        <translation>Main  Interface</translation>
    </message>
    <message>
        <source>参数界面</source>
        <translation>Param Interface</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>Help(&amp;H)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>请在联机状态使用!</source>
        <translation>Please connect to the mixer first!</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Versions：</translation>
    </message>
    <message>
        <source>型号：</source>
        <translation>Model：</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date：</translation>
    </message>
    <message>
        <source>目标IP地址：</source>
        <translation>Target IP address：</translation>
    </message>
    <message>
        <source>目标端口号：</source>
        <translation>Target port number：</translation>
    </message>
    <message>
        <source>已混合到主输出</source>
        <translation>Mixed to the main output</translation>
    </message>
    <message>
        <source>通道%1</source>
        <translation>CH%1</translation>
    </message>
    <message>
        <source>数字通道</source>
        <translation>DIGITAL</translation>
    </message>
    <message>
        <source>立体声%1</source>
        <translation>ST%1</translation>
    </message>
    <message>
        <source>效果%1</source>
        <translation>Fx%1</translation>
    </message>
    <message>
        <source>主输出</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>编组</source>
        <translation>SUB</translation>
    </message>
    <message>
        <source>辅助%1</source>
        <translation>AUX%1</translation>
    </message>
    <message>
        <source>辅助5/6</source>
        <translation>AUX5/6</translation>
    </message>
    <message>
        <source>编组输出%1</source>
        <translation>SUB%1</translation>
    </message>
    <message>
        <source>模式 %1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>调用</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>从电脑导入</source>
        <translation>Download from PC</translation>
    </message>
    <message>
        <source>导出到电脑</source>
        <translation>Export to PC</translation>
    </message>
    <message>
        <source>打开数据</source>
        <translation>Open data</translation>
    </message>
    <message>
        <source>保存数据</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>数据错误，请核对数据!</source>
        <translation>Data error, please check the data!</translation>
    </message>
    <message>
        <source>数据保存完成!</source>
        <translation>Data preservation is completed!</translation>
    </message>
    <message>
        <source>数据保存中，出现未知错误!</source>
        <translation>Data saved, unknown error!</translation>
    </message>
    <message>
        <source>通信超时，请检查相应的接口!</source>
        <translation>Communication timeout, please check the corresponding interface!</translation>
    </message>
    <message>
        <source>连接出错，请检查相应的接口、IP地址或端口号!</source>
        <translation>Connection error, please check the corresponding interface, IP address or port number!</translation>
    </message>
    <message>
        <source>数据出错!</source>
        <translation>Data error! </translation>
    </message>
    <message>
        <source>是否要退出程序？</source>
        <translation>Do you want to quit the program?</translation>
    </message>
    <message>
        <source>数据更新完成!</source>
        <translation>Data update completed!</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>Completed!</translation>
    </message>
    <message>
        <source>数据更新完成,正在初始化DSP，请稍等。</source>
        <translation>Data update is complete and DSP is being initialized. Please wait a moment.</translation>
    </message>
    <message>
        <source>文件数:</source>
        <translation>MusicFile：</translation>
    </message>
    <message>
        <source>文件数:--</source>
        <translation>MusicFile：--</translation>
    </message>
    <message>
        <source>播放时间:</source>
        <translation>Time：</translation>
    </message>
    <message>
        <source>播放时间:--</source>
        <translation>Time：--</translation>
    </message>
    <message>
        <source>录音时间:</source>
        <translation>Time：</translation>
    </message>
    <message>
        <source>目录:</source>
        <translation>Dir：</translation>
    </message>
    <message>
        <source>歌曲:</source>
        <translation>Song：</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>立体声</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>效果</source>
        <translation>Fx</translation>
    </message>
    <message>
        <source>辅助</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>主</source>
        <translation>MAIN</translation>
    </message>
    <message>
        <source>正在操作48V？</source>
        <translation>You are operating 48V!</translation>
    </message>
</context>
<context>
    <name>QToolButton</name>
    <message>
        <source>重置</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>进入</source>
        <translation>ENTER</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>MUTE</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>PFL</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>重置</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>进入</source>
        <translation>ENTER</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>MUTE</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>PFL</translation>
    </message>
</context>
<context>
    <name>NetWorkDialog</name>
    <message>
        <source>网络设置</source>
        <translation>Network...</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>复制</source>
        <translation>COPY</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>音量派送</source>
        <translation>SEND</translation>
    </message>
    <message>
        <source>压限器</source>
        <translation>COMP</translation>
    </message>
    <message>
        <source>噪声门</source>
        <translation>GATE</translation>
    </message>
    <message>
        <source>效果1:</source>
        <translation>Fx1：</translation>
    </message>
    <message>
        <source>效果2:</source>
        <translation>Fx2：</translation>
    </message>
    <message>
        <source>效果3:</source>
        <translation>Fx3：</translation>
    </message>
    <message>
        <source>效果4:</source>
        <translation>Fx4：</translation>
    </message>
    <message>
        <source>辅助1：</source>
        <translation>AUX1：</translation>
    </message>
    <message>
        <source>辅助2：</source>
        <translation>AUX2：</translation>
    </message>
    <message>
        <source>辅助3：</source>
        <translation>AUX3：</translation>
    </message>
    <message>
        <source>辅助4：</source>
        <translation>AUX4：</translation>
    </message>
    <message>
        <source>辅助5/6：</source>
        <translation>AUX5/6：</translation>
    </message>
    <message>
        <source>增益(dB)：</source>
        <translation>Gain(dB)：</translation>
    </message>
    <message>
        <source>频率(Hz)：</source>
        <translation>Freq(Hz)：</translation>
    </message>
    <message>
        <source>Q：</source>
        <translation>Q：</translation>
    </message>
    <message>
        <source>启动时间：</source>
        <translation>AttackTime：</translation>
    </message>
    <message>
        <source>保持时间：</source>
        <translation>HoldTime：</translation>
    </message>
    <message>
        <source>释放时间：</source>
        <translation>ReleaseTime：</translation>
    </message>
    <message>
        <source>压缩阀值：</source>
        <translation>LimitLevel：</translation>
    </message>
    <message>
        <source>压缩比率：</source>
        <translation>LimitRatio：</translation>
    </message>
    <message>
        <source>高通：</source>
        <translation>HPF：</translation>
    </message>
    <message>
        <source>低通：</source>
        <translation>LPF：</translation>
    </message>
    <message>
        <source>增益：</source>
        <translation>Gain：</translation>
    </message>
    <message>
        <source>延时：</source>
        <translation>Delay：</translation>
    </message>
    <message>
        <source>声像：</source>
        <translation>PAN：</translation>
    </message>
    <message>
        <source>复制到通道%1</source>
        <translation>CopyToCH%1</translation>
    </message>
    <message>
        <source>正在操作Linked？</source>
        <translation>You are operating Linked!</translation>
    </message>
    <message>
        <source>开</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>关</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>推子前</source>
        <translation>Pre</translation>
    </message>
    <message>
        <source>推子后</source>
        <translation>Post</translation>
    </message>
</context>
<context>
    <name>InputView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>数字通道 </source>
        <translation>CH </translation>
    </message>
    <message>
        <source>复制</source>
        <translation>COPY</translation>
    </message>
    <message>
        <source>48V</source>
        <translation>48V</translation>
    </message>
    <message>
        <source>CH0 &lt; - &gt; CH0 Linked</source>
        <translation>CH0 &lt; - &gt; CH0 Linked</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>SUB1</source>
        <translation>SUB1</translation>
    </message>
    <message>
        <source>SUB2</source>
        <translation>SUB2</translation>
    </message>
    <message>
        <source>SUB3</source>
        <translation>SUB3</translation>
    </message>
    <message>
        <source>SUB4</source>
        <translation>SUB4</translation>
    </message>
    <message>
        <source>增益：</source>
        <translation>Gain：</translation>
    </message>
    <message>
        <source>100dB</source>
        <translation>100dB</translation>
    </message>
    <message>
        <source>延时：</source>
        <translation>Delay：</translation>
    </message>
    <message>
        <source>声像：</source>
        <translation>PAN：</translation>
    </message>
    <message>
        <source>L = R</source>
        <translation>L = R</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>开</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>高通：</source>
        <translation>HPF：</translation>
    </message>
    <message>
        <source>100Hz</source>
        <translation>100Hz</translation>
    </message>
    <message>
        <source>低通：</source>
        <translation>LPF：</translation>
    </message>
    <message>
        <source>增益（dB）：</source>
        <translation>Gain(dB)：</translation>
    </message>
    <message>
        <source>频率（Hz）：</source>
        <translation>Freq(Hz)：</translation>
    </message>
    <message>
        <source>Q值：</source>
        <translation>Q：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>LS</source>
        <translation>LS</translation>
    </message>
    <message>
        <source>HS</source>
        <translation>HS</translation>
    </message>
    <message>
        <source>音量派送</source>
        <translation>SEND</translation>
    </message>
    <message>
        <source>效果1：</source>
        <translation>Fx1：</translation>
    </message>
    <message>
        <source>效果2：</source>
        <translation>Fx2：</translation>
    </message>
    <message>
        <source>效果3：</source>
        <translation>Fx3：</translation>
    </message>
    <message>
        <source>效果4：</source>
        <translation>Fx4：</translation>
    </message>
    <message>
        <source>辅助1：</source>
        <translation>AUX1：</translation>
    </message>
    <message>
        <source>辅助2：</source>
        <translation>AUX2：</translation>
    </message>
    <message>
        <source>辅助3：</source>
        <translation>AUX3：</translation>
    </message>
    <message>
        <source>辅助4：</source>
        <translation>AUX4：</translation>
    </message>
    <message>
        <source>辅助5/6：</source>
        <translation>AUX5/6：</translation>
    </message>
    <message>
        <source>推子前</source>
        <translation>Pre</translation>
    </message>
    <message>
        <source>推子后</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>噪声门</source>
        <translation>GATE</translation>
    </message>
    <message>
        <source>启动时间：</source>
        <translation>AttackTime：</translation>
    </message>
    <message>
        <source>释放时间：</source>
        <translation>ReleaseTime：</translation>
    </message>
    <message>
        <source>阀值：</source>
        <translation>LimitLevel：</translation>
    </message>
    <message>
        <source>保持时间：</source>
        <translation>HoldTime：</translation>
    </message>
    <message>
        <source>压限器</source>
        <translation>COMP</translation>
    </message>
    <message>
        <source>比率：</source>
        <translation>LimitRatio：</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Bworth-12dB</source>
        <translation>Bworth-12dB</translation>
    </message>
    <message>
        <source>Bessel-12dB</source>
        <translation>Bessel-12dB</translation>
    </message>
    <message>
        <source>Lnkwtz-12dB</source>
        <translation>Lnkwtz-12dB</translation>
    </message>
    <message>
        <source>Bwoth-24dB</source>
        <translation>Bwoth-24dB</translation>
    </message>
    <message>
        <source>Bessel-24dB</source>
        <translation>Bessel-24dB</translation>
    </message>
    <message>
        <source>Lnkwtz-24dB</source>
        <translation>Lnkwtz-24dB</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>效果模式</source>
        <translation>FxMode</translation>
    </message>
    <message>
        <source>预置模式调用</source>
        <translation>PRE Mode</translation>
    </message>
    <message>
        <source>房间 1</source>
        <translation>Room 1</translation>
    </message>
    <message>
        <source>房间 2</source>
        <translation>Room 2</translation>
    </message>
    <message>
        <source>小房间 1</source>
        <translation>Small Room 1</translation>
    </message>
    <message>
        <source>小房间 2</source>
        <translation>Small Room 2</translation>
    </message>
    <message>
        <source>大房间</source>
        <translation>Big Room</translation>
    </message>
    <message>
        <source>厅堂 1</source>
        <translation>Hall 1</translation>
    </message>
    <message>
        <source>厅堂 2</source>
        <translation>Hall 2</translation>
    </message>
    <message>
        <source>厅堂 3</source>
        <translation>Hall 3</translation>
    </message>
    <message>
        <source>混响+延时 1</source>
        <translation>REV+Delay 1</translation>
    </message>
    <message>
        <source>混响+延时 2</source>
        <translation>REV+Delay 2</translation>
    </message>
    <message>
        <source>混响+延时 3</source>
        <translation>REV+Delay 3</translation>
    </message>
    <message>
        <source>混响+延时 4</source>
        <translation>REV+Delay 4</translation>
    </message>
    <message>
        <source>混响+延时 5</source>
        <translation>REV+Delay 5</translation>
    </message>
    <message>
        <source>混响+延时 6</source>
        <translation>REV+Delay 6</translation>
    </message>
    <message>
        <source>混响 + 延时 4</source>
        <translation>REV+Delay 4</translation>
    </message>
    <message>
        <source>双延时+混响 1</source>
        <translation>S Delay+REV 1</translation>
    </message>
    <message>
        <source>双延时+混响 2</source>
        <translation>S Delay+REV 2</translation>
    </message>
    <message>
        <source>双延时+混响 3</source>
        <translation>S Delay+REV 3</translation>
    </message>
    <message>
        <source>专业</source>
        <translation>Professional  </translation>
    </message>
    <message>
        <source>实力</source>
        <translation>Strength </translation>
    </message>
    <message>
        <source>会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>用户 - %1</source>
        <translation>USER - %1</translation>
    </message>
    <message>
        <source>调用完成!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>数据调用完成!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>效果通道%1</source>
        <translation>Fx%1</translation>
    </message>
    <message>
        <source>效果保存</source>
        <translation>FxSave</translation>
    </message>
    <message>
        <source>主输出：</source>
        <translation>MAIN：</translation>
    </message>
    <message>
        <source>请先连接到设备!</source>
        <translation>Please Connect!</translation>
    </message>
</context>
<context>
    <name>LoadFxMode</name>
    <message>
        <source>预置模式调用</source>
        <translation>PRE Mode</translation>
    </message>
    <message>
        <source>大房间</source>
        <translation>Big Room</translation>
    </message>
    <message>
        <source>混响+延时 1</source>
        <translation>REV+Delay 1</translation>
    </message>
    <message>
        <source>混响+延时 2</source>
        <translation>REV+Delay 2</translation>
    </message>
    <message>
        <source>混响+延时 3</source>
        <translation>REV+Delay 3</translation>
    </message>
    <message>
        <source>混响+延时 4</source>
        <translation>REV+Delay 4</translation>
    </message>
    <message>
        <source>混响+延时 5</source>
        <translation>REV+Delay 5</translation>
    </message>
    <message>
        <source>混响+延时 6</source>
        <translation>REV+Delay 6</translation>
    </message>
    <message>
        <source>双延时+混响 2</source>
        <translation>S Delay+REV 2</translation>
    </message>
    <message>
        <source>双延时+混响 3</source>
        <translation>S Delay+REV 3</translation>
    </message>
    <message>
        <source>专业</source>
        <translation>Professional  </translation>
    </message>
    <message>
        <source>实力</source>
        <translation>Strength </translation>
    </message>
    <message>
        <source>会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>用户模式调用</source>
        <translation>Mode Call</translation>
    </message>
    <message>
        <source>从电脑导入</source>
        <translation>Download from PC</translation>
    </message>
</context>
<context>
    <name>EFF_View</name>
    <message>
        <source>均衡器</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>开</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>高通：</source>
        <translation>HPF：</translation>
    </message>
    <message>
        <source>低通：</source>
        <translation>LPF：</translation>
    </message>
    <message>
        <source>音量派送</source>
        <translation>SEND</translation>
    </message>
    <message>
        <source>主通道：</source>
        <translation>MAIN：</translation>
    </message>
    <message>
        <source>辅助1：</source>
        <translation>AUX1：</translation>
    </message>
    <message>
        <source>辅助2：</source>
        <translation>AUX2：</translation>
    </message>
    <message>
        <source>辅助3：</source>
        <translation>AUX3：</translation>
    </message>
    <message>
        <source>辅助4：</source>
        <translation>AUX4：</translation>
    </message>
    <message>
        <source>辅助5/6：</source>
        <translation>AUX5/6：</translation>
    </message>
    <message>
        <source>Text Files(*.fx)</source>
        <translation>Text Files(*.fx)</translation>
    </message>
</context>
</TS>

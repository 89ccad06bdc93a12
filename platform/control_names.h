#pragma once
// The names of the program's controls (each widget's objectName), one constant each. Code that
// finds or writes a control names it through these, so a misspelt name fails to compile instead
// of finding nothing. The identifiers are the names themselves.
#include <QString>

struct ControlName {
    const char* text;
    QString q() const { return QString::fromUtf8(text); }
};

// A control of the settings panel that exists as a small ("小") and a large ("大") copy.
struct PanelPair {
    const char* base;
    QString of(bool large) const { return QString::fromUtf8(base) + (large ? QStringLiteral("大") : QStringLiteral("小")); }
};

namespace ctl {
// Single controls.
inline constexpr ControlName 后台画板{"后台画板"};
inline constexpr ControlName 实物_导线{"实物_导线"};
inline constexpr ControlName 实物_选择{"实物_选择"};
inline constexpr ControlName 实物上下标签{"实物上下标签"};
inline constexpr ControlName 实物导线标签{"实物导线标签"};
inline constexpr ControlName 实物提示超级编辑框{"实物提示超级编辑框"};
inline constexpr ControlName 实物注释编辑框{"实物注释编辑框"};
inline constexpr ControlName 实物父按钮{"实物父按钮"};
inline constexpr ControlName 实物箭头画板大{"实物箭头画板大"};
inline constexpr ControlName 实物箭头画板小{"实物箭头画板小"};
inline constexpr ControlName 实物选择夹大{"实物选择夹大"};
inline constexpr ControlName 实物选择夹小{"实物选择夹小"};
inline constexpr ControlName 提示状态标签{"提示状态标签"};
inline constexpr ControlName 显示画板{"显示画板"};
inline constexpr ControlName 电阻标签大{"电阻标签大"};
// Settings panel controls in both copies.
inline constexpr PanelPair 下划线标签{"下划线标签"};
inline constexpr PanelPair 倾斜标签{"倾斜标签"};
inline constexpr PanelPair 删除线标签{"删除线标签"};
inline constexpr PanelPair 名称编辑框{"名称编辑框"};
inline constexpr PanelPair 实物元件彩条框{"实物元件彩条框"};
inline constexpr PanelPair 实物字体名列表框{"实物字体名列表框"};
inline constexpr PanelPair 实物字体名标签{"实物字体名标签"};
inline constexpr PanelPair 实物字体大小列表框{"实物字体大小列表框"};
inline constexpr PanelPair 实物字体大小标签{"实物字体大小标签"};
inline constexpr PanelPair 实物注释彩条框{"实物注释彩条框"};
inline constexpr PanelPair 实物箭刃编辑框{"实物箭刃编辑框"};
inline constexpr PanelPair 实物箭头彩条框{"实物箭头彩条框"};
inline constexpr PanelPair 实物箭柄编辑框{"实物箭柄编辑框"};
inline constexpr PanelPair 实物问对框{"实物问对框"};
inline constexpr PanelPair 电压标签{"电压标签"};
inline constexpr PanelPair 电压编辑框{"电压编辑框"};
inline constexpr PanelPair 电阻值编辑框{"电阻值编辑框"};
inline constexpr PanelPair 电阻标签{"电阻标签"};
inline constexpr PanelPair 类别编辑框{"类别编辑框"};
inline constexpr PanelPair 粗体标签{"粗体标签"};
inline constexpr PanelPair 触点位标签{"触点位标签"};
inline constexpr PanelPair 触点位编辑框{"触点位编辑框"};
inline constexpr PanelPair 说明标签{"说明标签"};
inline constexpr PanelPair 额压标签{"额压标签"};
inline constexpr PanelPair 额压编辑框{"额压编辑框"};
inline constexpr PanelPair 额流标签{"额流标签"};
inline constexpr PanelPair 额流编辑框{"额流编辑框"};

// The hand-drawing board's controls (some share a name with a control of the main window).
namespace board {
inline constexpr ControlName 下划线标签{"下划线标签"};
inline constexpr ControlName 倾斜标签{"倾斜标签"};
inline constexpr ControlName 元件箱底标签{"元件箱底标签"};
inline constexpr ControlName 前绘画板{"前绘画板"};
inline constexpr ControlName 名称编辑框{"名称编辑框"};
inline constexpr ControlName 后绘画板{"后绘画板"};
inline constexpr ControlName 手绘_导线{"手绘_导线"};
inline constexpr ControlName 手绘_选择{"手绘_选择"};
inline constexpr ControlName 手绘上下标签{"手绘上下标签"};
inline constexpr ControlName 手绘元件分组框{"手绘元件分组框"};
inline constexpr ControlName 手绘元件彩条框{"手绘元件彩条框"};
inline constexpr ControlName 手绘元说明标签{"手绘元说明标签"};
inline constexpr ControlName 手绘字体名列表框{"手绘字体名列表框"};
inline constexpr ControlName 手绘字体名标签{"手绘字体名标签"};
inline constexpr ControlName 手绘字体大小列表框{"手绘字体大小列表框"};
inline constexpr ControlName 手绘字体大小标签{"手绘字体大小标签"};
inline constexpr ControlName 手绘导线标签{"手绘导线标签"};
inline constexpr ControlName 手绘工具条{"手绘工具条"};
inline constexpr ControlName 手绘提示超级编辑框{"手绘提示超级编辑框"};
inline constexpr ControlName 手绘问对框{"手绘问对框"};
inline constexpr ControlName 手绘注释分组框{"手绘注释分组框"};
inline constexpr ControlName 手绘注释彩条框{"手绘注释彩条框"};
inline constexpr ControlName 手绘注释编辑框{"手绘注释编辑框"};
inline constexpr ControlName 手绘箭刃编辑框{"手绘箭刃编辑框"};
inline constexpr ControlName 手绘箭头分组框{"手绘箭头分组框"};
inline constexpr ControlName 手绘箭头彩条框{"手绘箭头彩条框"};
inline constexpr ControlName 手绘箭头画板{"手绘箭头画板"};
inline constexpr ControlName 手绘箭柄编辑框{"手绘箭柄编辑框"};
inline constexpr ControlName 手绘选择夹{"手绘选择夹"};
inline constexpr ControlName 类别编辑框{"类别编辑框"};
inline constexpr ControlName 粗体标签{"粗体标签"};
inline constexpr ControlName 菜单工具条{"菜单工具条"};
}  // namespace board
// The diagram window's controls.
namespace diagram {
inline constexpr ControlName 电路图画板{"电路图画板"};
inline constexpr ControlName 电源方向标签{"电源方向标签"};
inline constexpr ControlName 电源方向组合框{"电源方向组合框"};
inline constexpr ControlName 刷新按钮{"刷新按钮"};
inline constexpr ControlName 保存按钮{"保存按钮"};
}  // namespace diagram
}  // namespace ctl

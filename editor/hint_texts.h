#pragma once
// Usage hints that the tools and the pointer moves show in "实物提示超级编辑框".

inline const char* const kWireHint =
    "连接导线：点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击完成导线连接。在连线途中单击空白区可生成游离导线。\r\n"
    "取消连接：在连线途中右击鼠标可取消连线，非连线时右击鼠标可切换到选择工具。   导线颜色：连线前先点击右下角彩条可预设导线颜色。";

inline const char* const kDeleteHint =
    "删除工具用法：单击某元件、导线、注释文字、箭头，可将其删除。删元件时与之相连的导线也一并删除。双击空白区可删除所有导线、注释文字、箭头。\r\n"
    "取消删除工具：在实验区空白处右击鼠标可切换到选择工具。";

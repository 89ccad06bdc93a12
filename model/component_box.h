#pragma once
// The entries of the experiment area's component box.
#include <array>

// In box order: the placeable kinds, then the note and the arrow tools.
inline const std::array<const char*, 20> component_box_types = {
    "电源", "开关", "双掷", "电灯", "电铃", "电阻", "电阻箱", "变阻器", "电动机", "流计单",
    "流表双", "压表双", "多用表", "二极管", "接线柱", "温变电灯", "电阻测试", "电热烧瓶", "注释", "箭头"};

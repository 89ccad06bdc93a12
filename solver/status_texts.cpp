/*
 * Builds the three per-component warnings by inserting the component's name into fixed message
 * text.
 */
#include "solver/status_texts.h"

std::string burnt_out_warning(const std::string& name) {
    return "警告：" + name + "两端电压超过额定电压的1.2倍，已经烧坏！";
}

std::string over_range_warning(const std::string& name) { return "警告：" + name + "的读数超出量程！"; }

std::string reversed_meter_warning(const std::string& name) {
    return "警告：" + name + "的正负接线柱接反了，指针反偏！";
}

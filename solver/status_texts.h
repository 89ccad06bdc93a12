#pragma once
// The solver's status texts. The hint box hides texts holding "回路", "畅通" or "短接" on
// request, so the loop texts carry one of those words and the warnings none.
#include <string>

inline const std::string kTextLoopClosed = "提示：电路畅通。";
inline const std::string kTextShortCircuit = "错误：电源正负极短接！";
inline const std::string kTextNoLoop = "提示：电源没有接成闭合回路，电路中没有电流。";
inline const std::string kTextNoSupply = "提示：电路中没有电源，不能形成闭合回路。";
inline const std::string kTextBadValues = "警告：有元件的参数值异常，部分读数无法算出。";
// Line break between several warnings.
inline const std::string kWarningSeparator = "\r\n";

std::string burnt_out_warning(const std::string& name);
std::string over_range_warning(const std::string& name);
std::string reversed_meter_warning(const std::string& name);

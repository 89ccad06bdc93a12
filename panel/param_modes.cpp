#include "panel/param_modes.h"

namespace {
constexpr const char* kChoose = "请选择或输入参数值：";
}

const std::vector<ParamMode>& param_modes() {
    static const std::vector<ParamMode> modes = {
        {"修改电源电压", ParamLayout::Entry, "请输入参数值："},
        {"修改干电池数", ParamLayout::List, "请选择干电池节数："},
        {"修改蓄电池数", ParamLayout::List, "请选择蓄电池节数："},
        {"修改二极管颜色", ParamLayout::List, "请任选一种颜色："},
        {"修改金属丝类别", ParamLayout::List, "请选择一种金属丝："},
        {"修改电灯额定电压", ParamLayout::ListAndEntry, kChoose},
        {"修改额定电压", ParamLayout::ListAndEntry, kChoose},
        {"修改金属丝长度", ParamLayout::Entry, "请输入0～82.4之间数值："},
        {"修改额定电流", ParamLayout::ListAndEntry, kChoose},
        {"修改额定功率", ParamLayout::ListAndEntry, kChoose},
        {"修改金属丝直径", ParamLayout::Entry, "请输入0.001～3之间数值："},
        {"修改电流计内阻", ParamLayout::Meter, kChoose},
        {"修改电流表内阻", ParamLayout::Meter, kChoose},
        {"修改电压表内阻", ParamLayout::Meter, kChoose},
        {"修改电源内阻", ParamLayout::ListAndEntry, kChoose},
        {"修改常温阻值", ParamLayout::ListAndEntry, kChoose},
        {"修改电灯阻值", ParamLayout::ListAndEntry, kChoose},
        {"修改电阻值", ParamLayout::ListAndEntry, kChoose},
        {"修改元件状态", ParamLayout::List, "请选择一种状态："},
        {"修改元件类别", ParamLayout::List, "请选择一种元件类别："},
        {"修改元件名称", ParamLayout::Entry, "请输入元件新名称："},
        {"修改手绘元件名称", ParamLayout::Entry, "请输入元件新名称："},
    };
    return modes;
}

const ParamMode* find_param_mode(const std::string& mode) {
    for (const ParamMode& m : param_modes())
        if (mode == m.mode) return &m;
    return nullptr;
}

ParamLayout param_layout(const std::string& mode) {
    const ParamMode* m = find_param_mode(mode);
    return m ? m->layout : ParamLayout::Entry;
}

std::string param_prompt(const std::string& mode) {
    const ParamMode* m = find_param_mode(mode);
    return m ? m->prompt : "请输入参数值：";
}

bool param_entry_is_decimal(const std::string& mode) {
    return mode != "修改元件名称" && mode != "修改手绘元件名称";
}

std::vector<std::string> param_common_values(const std::string& mode, const Component& c) {
    if (mode == "修改干电池数") return {"1节", "2节", "3节", "4节"};
    if (mode == "修改蓄电池数") return {"1节", "2节", "3节"};
    if (mode == "修改二极管颜色") return {"红色", "黄色", "蓝色"};
    if (mode == "修改金属丝类别") return {"镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"};
    if (mode == "修改电灯额定电压" || mode == "修改常温阻值" || mode == "修改电灯阻值") return {"2.5V  8Ω", "3.8V  12Ω"};
    if (mode == "修改额定电压") {
        if (c.kind == "压表单") return {"10V ", "15V", "30V ", "60V ", "300V"};
        return {"1.5V", "3.0V ", "4.5V", "6.0V ", "10V "};
    }
    if (mode == "修改额定电流") return {"0.003A", "1A", "3A", "6A", "10A"};
    if (mode == "修改额定功率") return {"1W", "2W", "3W", "5W", "10W"};
    if (mode == "修改电源内阻") return {"0Ω", "1Ω", "2Ω", "5Ω", "10Ω"};
    if (mode == "修改电阻值") {
        if (c.kind == "变阻器") return {"10Ω", "20Ω", "50Ω", "100Ω", "200Ω"};
        return {"1Ω", "2Ω", "5Ω", "10Ω", "20Ω"};
    }
    if (mode == "修改元件状态") return {"正常", "断路", "短路"};
    if (mode == "修改元件类别") {
        if (c.kind == "电源") return {"干电池", "蓄电池", "高能电池"};
        if (c.kind == "流表单" || c.kind == "流表双") return {"双量程电流表", "通用电流表"};
        if (c.kind == "压表单" || c.kind == "压表双") return {"双量程电压表", "通用电压表"};
        if (c.kind == "电灯" || c.kind == "温变电灯") return {"常规电灯", "变阻电灯"};
        return {};
    }
    return {};
}

std::string param_common_radio_caption(const std::string& mode) {
    if (mode == "修改电压表内阻") return "无穷大";
    if (mode == "修改电流计内阻" || mode == "修改电流表内阻") return "约等于零";
    return "常用规格";
}

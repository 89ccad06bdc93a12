#pragma once
// What the experiment panel shows for one component: texts, captions, locks and description.
// Worked out without widgets; fill_settings_panel writes it into both panel copies.
#include <array>
#include <optional>
#include <string>

#include "model/records.h"
#include "panel/param_modes.h"
#include "platform/control_names.h"

// Bits of the panel rows that can be locked.
enum PanelRowBit : unsigned {
    kRowCategory = 1,
    kRowVoltage = 2,
    kRowResistance = 4,
    kRowContact = 8,
    kRowRatedVoltage = 16,
    kRowRatedCurrent = 32,
    kAllValueRows = 2 | 4 | 8 | 16 | 32,
};

// Value rows in panel order.
enum PanelRow { kVoltage = 0, kResistance, kContact, kRatedVoltage, kRatedCurrent };

// Control names (without the size ending) of the value rows, in panel order.
inline constexpr std::array<PanelPair, 5> kValueBoxes = {ctl::电压编辑框, ctl::电阻值编辑框, ctl::触点位编辑框, ctl::额压编辑框,
                                                         ctl::额流编辑框};
inline constexpr std::array<PanelPair, 5> kCaptionLabels = {ctl::电压标签, ctl::电阻标签, ctl::触点位标签, ctl::额压标签,
                                                            ctl::额流标签};
inline constexpr std::array<const char*, 5> kDefaultCaptions = {"电压(Ⅴ)：", "电阻(Ω)：", "触点位置(%)：", "额定电压(V)：",
                                                                "额定电流(A)："};
// The dialog modes of the rows under their default captions.
inline constexpr std::array<std::optional<ParamModeId>, 5> kDefaultModes = {
    std::nullopt, ParamModeId::Resistance, std::nullopt, ParamModeId::RatedVoltage, ParamModeId::RatedCurrent};

struct PanelView {
    std::string category;
    std::array<std::string, 5> captions;
    // The dialog mode a press on each row opens, decided with its caption; none: no dialog (the
    // resistance box's row opens the box's own window).
    std::array<std::optional<ParamModeId>, 5> modes;
    std::array<std::string, 5> values;
    int resistance_colour = 0;  // 0 black, 255 red
    bool shows_tick = true;     // false: the question mark (values hidden)
    unsigned disabled = 0;      // PanelRowBit mask
    std::optional<std::string> description;  // nullopt: keep the label's text
};

// wired: is_component_wired(c.id_name), asked only for the kinds that lock while wired.
PanelView panel_view_for(const Component& c, int temperature_lamp_present, int (*wired)(const std::string&));

// The rows that lock while the component is wired (PanelRowBit mask): the one answer for the
// panel fill and for the refresh after a wiring change.
unsigned rows_locked_while_wired(const Component& c);

// Texts of single values.
std::string polarity_text(int aux_state);
// "红色", "黄色", "蓝色" for codes 0..2 (within 1e-7), else empty.
std::string diode_colour_name(double code);

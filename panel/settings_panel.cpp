/*
 * Builds the settings panel's small tab copy, and the large one on demand, and writes one part's
 * view into the panel's boxes. Each copy gets its component page at once; its note and arrow pages
 * are built into holders on the first switch to their tab. Filling records the shown part or board
 * symbol in the model for the row openers. Clearing and the values-box picture keep the panel
 * state and both copies' boxes in step.
 */
#include "panel/settings_panel.h"

#include <QApplication>
#include <QTabWidget>

#include "model/model_state.h"
#include "panel/arrow_settings.h"
#include "panel/component_descriptions.h"
#include "panel/panel_copy_state.h"
#include "panel/panel_handlers.h"
#include "panel/panel_hooks.h"
#include "panel/panel_pages.h"
#include "panel/panel_pictures.h"
#include "panel/panel_state.h"
#include "panel/panel_view.h"
#include "panel/panel_widgets.h"
#include "platform/controls.h"
#include "render/render_hooks.h"

namespace {

// A nonzero large selects the large copy's tab control.
QTabWidget* panel_tabs(int large) { return control<QTabWidget>(large ? ctl::实物选择夹大 : ctl::实物选择夹小); }

constexpr int kNotePage = 1;
constexpr int kArrowPage = 2;

// The note and arrow pages are built into their holders when first opened: most starts never
// open them. They show what the panel state and the model hold at that moment.
void build_page_when_opened(int large, int index) {
    QTabWidget* tabs = panel_tabs(large);
    QWidget* holder = tabs ? tabs->widget(index) : nullptr;
    // A holder that already has children has its page. Index 0, the component page, is built by
    // build_copy instead.
    if ((index != kNotePage && index != kArrowPage) || !holder || !holder->children().isEmpty()) return;
    QWidget* page = index == kNotePage ? build_note_page(large) : build_arrow_page(large);
    page->setParent(holder);
    page->show();
    if (index == kNotePage) {
        connect_note_page(large);
    } else {
        connect_arrow_page(large);
        draw_arrow_sample(large, true);
    }
}

// A holder stands in the page's place with the page's size.
QWidget* page_holder(int large) {
    auto* holder = new QWidget;
    holder->setFixedSize(panel_group_width(large), kPanelGroupHeight);
    return holder;
}

// One copy's pages and their handlers.
void build_copy(int large) {
    QTabWidget* tabs = panel_tabs(large);
    if (!tabs) return;
    // Pages are replaced, not added twice, if start-up runs again.
    while (tabs->count() > 0) {
        QWidget* old = tabs->widget(0);
        tabs->removeTab(0);
        delete old;
    }
    // The tab order must match kNotePage and kArrowPage: component 0, note 1, arrow 2.
    tabs->addTab(build_component_page(large), QStringLiteral("元件"));
    tabs->addTab(page_holder(large), QStringLiteral("注释"));
    tabs->addTab(page_holder(large), QStringLiteral("箭头"));
    // The lambda captures its copy, so each copy builds its own pages.
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [large](int index) { build_page_when_opened(large, index); });
    connect_component_page(large);
}

void write_view(const PanelView& v) {
    set_pair_text(ctl::类别编辑框, v.category);
    for (size_t row = 0; row < 5; ++row) {
        set_pair_text(kCaptionLabels[row], v.captions[row]);
        set_pair_text(kValueBoxes[row], v.values[row]);
    }
    set_pair_text_colour(ctl::电阻值编辑框, v.resistance_colour);
    set_values_box_picture(v.shows_tick ? 1 : 2);
    set_pair_enabled(ctl::名称编辑框, true);
    set_pair_enabled(ctl::类别编辑框, (v.disabled & kRowCategory) == 0);
    // Row r's disabled bit is 2 << r, so row 0 uses bit 2 and row 4 bit 32.
    for (size_t row = 0; row < 5; ++row) set_pair_enabled(kValueBoxes[row], (v.disabled & (2u << row)) == 0);
    // Without a description, the label keeps its earlier text.
    if (v.description) set_pair_text(ctl::说明标签, *v.description);
}

void fill_experiment_panel(int index) {
    ModelState& m = model();
    const Component& c = at1(m.components, index);
    // Recording the index here is what lets the row openers later find this part.
    m.current_component = index;
    set_pair_text(ctl::名称编辑框, c.display_name);
    write_view(panel_view_for(c, m.temperature_lamp_present, is_component_wired));
}

void fill_board_panel(int index) {
    ModelState& m = model();
    const Component& c = at1(m.hand_components, index);
    m.hand_selected = index;
    std::string category = c.kind;
    // Several board kinds show under a shared category name; any other kind shows as it is.
    if (c.kind == "双掷") category = "双掷开关";
    else if (c.kind == "流计单") category = "灵敏电流计";
    else if (c.kind == "流表单" || c.kind == "流表双") category = "电流表";
    else if (c.kind == "压表单" || c.kind == "压表双") category = "电压表";
    board_panel_hooks().show_symbol(category, c.display_name, board_description_line(c.kind) + m.hand_help_text);
}

}  // namespace

void build_settings_panel() {
    read_arrow_settings();
    build_copy(0);
    connect_outside_controls();
    // The resistance-box window writes and reads the panel's resistance boxes through these.
    render_hooks().set_panel_resistance_text = [](const QString& text) {
        set_pair_text(ctl::电阻值编辑框, text.toStdString());
    };
    render_hooks().panel_resistance_value = []() -> std::optional<double> {
        bool ok = false;
        const double v = QString::fromStdString(small_text(ctl::电阻值编辑框)).trimmed().toDouble(&ok);
        // Text that does not read as a number after trimming gives no value rather than 0.
        return ok ? std::optional<double>(v) : std::nullopt;
    };
}

bool build_large_settings_panel() {
    auto* tabs = control<QTabWidget>(ctl::实物选择夹大);
    // Returns false when the control is missing or already has pages, so a second call changes
    // nothing.
    if (!tabs || tabs->count() > 0) return false;
    build_copy(1);
    // The pages the small copy has built, the large one builds too, to take over their state.
    for (int index : {kNotePage, kArrowPage})
        if (QWidget* holder = panel_tabs(0) ? panel_tabs(0)->widget(index) : nullptr; holder && !holder->children().isEmpty())
            build_page_when_opened(1, index);
    copy_small_panel_state_to_large();
    // Reapplies the stored picture so the new large box matches the small one.
    set_values_box_picture(panel_state().values_box_picture);
    return true;
}

void fill_settings_panel(Surface source, int index) {
    ModelState& m = model();
    if (source == Surface::ExperimentArea && index >= 1 && index <= static_cast<int>(m.components.size())) fill_experiment_panel(index);
    else if (source == Surface::Board && index >= 1 && index <= static_cast<int>(m.hand_components.size())) fill_board_panel(index);
}

void apply_wiring_locks(const Component& c, bool wired) {
    // Only the rows this part locks while wired change; the other rows keep their state.
    const unsigned rows = rows_locked_while_wired(c);
    if (rows & kRowCategory) set_pair_enabled(ctl::类别编辑框, !wired);
    for (size_t row = 0; row < 5; ++row)
        if (rows & (2u << row)) set_pair_enabled(kValueBoxes[row], !wired);
}

void clear_settings_panel() {
    // With 0, the row openers find no current part and do nothing until a part is shown again.
    model().current_component = 0;
    for (PanelPair base : {ctl::名称编辑框, ctl::类别编辑框, ctl::说明标签}) set_pair_text(base, "");
    // The locks belonged to the part shown last; a blank panel looks as it does at start-up.
    set_pair_enabled(ctl::类别编辑框, true);
    for (size_t row = 0; row < 5; ++row) {
        set_pair_text(kCaptionLabels[row], kDefaultCaptions[row]);
        set_pair_text(kValueBoxes[row], "");
        set_pair_enabled(kValueBoxes[row], true);
    }
    set_pair_text_colour(ctl::电阻值编辑框, 0);
    set_values_box_picture(0);
}

void set_values_box_picture(int picture) {
    panel_state().values_box_picture = picture;
    // Any value but 1 or 2 clears both boxes. The stored value also gates the resistance row's
    // opener.
    const QImage img = picture == 1 ? tick_picture() : picture == 2 ? question_picture() : QImage();
    set_label_picture(small_control(ctl::实物问对框), img);
    set_label_picture(large_control(ctl::实物问对框), img);
}

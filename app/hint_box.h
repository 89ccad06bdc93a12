#pragma once
// The hint box under the experiment area: a read-only text whose lines are drawn as measured,
// and when more of them come than its height holds (a status line and several meters), stand
// side by side in columns across its width instead of being cut off. Nothing in it can be selected, so the double click
// that hides the circuit hints selects nothing.
#include <QRect>
#include <QTextEdit>
#include <optional>
#include <vector>

class HintBox : public QTextEdit {
    Q_OBJECT
public:
    explicit HintBox(QWidget* parent = nullptr);
    // Where each line of the text is drawn, in viewport coordinates; empty when the text is
    // left to the ordinary wrapped layout (its columns would not fit the width: long lines).
    std::vector<QRect> column_line_rects() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // No scroll bar while the lines stand in columns; the wrapped layout keeps one as needed.
    void choose_scroll_bar();
    std::vector<QRect> measure_columns(const QString& text, const QRect& area) const;
    bool choosing_ = false;
    // The last measurement and what it was made from.
    struct Measured {
        QString text;
        QRect area;
        QFont font;
        std::vector<QRect> rects;
    };
    mutable std::optional<Measured> measured_;
};

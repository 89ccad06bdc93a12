/*
 * Holds the frame's colours and Qt style sheets as shared constants: two RGB integers for code
 * that builds palettes or paints, and style-sheet strings, each scoped to one widget class. The
 * sheets spell their hex colours out literally, so the head background in kBoxHeadStyle matches
 * kBoxGreen only by value, and changing one means editing the other as well.
 */
#pragma once
// Colours and style sheets of the main window's frame, kept in one place so the look stays
// consistent.
#include <QString>

// Laid out as 0xRRGGBB, the form QColor's integer constructor takes; kFrameBackground fills the
// central area's palette.
inline constexpr unsigned kFrameBackground = 0xE8EEF0;  // RGB
inline constexpr unsigned kBoxGreen = 0x6F9582;         // grey-green of the box heads (RGB)

inline const QString kBoxHeadStyle = QStringLiteral(
    "QLabel{background:#6F9582; color:white; font-weight:bold; border-radius:3px; padding-left:4px;}");
inline const QString kBoxFrameStyle = QStringLiteral(
    "QLabel{background:#DCE6E0; border:1px solid #A9BDB2; border-radius:4px;}");
inline const QString kToolRadioStyle = QStringLiteral(
    "QRadioButton{background:white; border:1px solid #B8C4BE; border-radius:3px; padding-left:4px;}"
    "QRadioButton:hover{border-color:#5C8F78;}"
    "QRadioButton:checked{background:#FFE7A0; border-color:#D09A00;}");
// The checked colours are the same as the tool radios', so a chosen box button and a chosen tool
// look selected in the same way.
inline const QString kBoxButtonStyle = QStringLiteral(
    "QToolButton{background:white; border:1px solid #C4CFC9; border-radius:2px; padding:0px;}"
    "QToolButton:hover{border-color:#5C8F78;}"
    "QToolButton:checked{background:#FFE7A0; border:1px solid #D09A00;}");
inline const QString kToolbarStyle = QStringLiteral(
    "QToolBar{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #FDFEFE,stop:1 #E3EAE7);"
    " border:none; border-bottom:1px solid #B8C7C0; spacing:2px; padding:1px 4px;}"
    "QToolButton{padding:1px 6px; border-radius:4px;}"
    "QToolButton:hover{background:#D6E6DE;}");
inline const QString kPanelTabStyle = QStringLiteral(
    "QTabWidget::pane{border:1px solid #A9BDB2; background:#F7F9F8;}"
    "QTabBar::tab{padding:2px 8px; background:#DCE6E0; border:1px solid #A9BDB2; border-bottom:none;}"
    "QTabBar::tab:selected{background:#F7F9F8;}");
inline const QString kHintBoxStyle = QStringLiteral(
    "QTextEdit{background:#FFFFF4; border:1px solid #B8C7C0; border-radius:3px; padding-left:12px;}");
inline const QString kHintMarkerStyle = QStringLiteral("QLabel{color:#C0392B; background:transparent;}");

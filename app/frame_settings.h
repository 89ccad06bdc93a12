#pragma once
// The main window's stored settings: reading them at start-up and the menu writers. Every
// writer sets its global, moves its check mark, stores its key at once and redraws when the
// look changes; nothing is written at exit.

// Keys of the settings store.
inline const char* const kKeyWireWidth = "DXCX";        // "3".."6"
inline const char* const kKeyManualZeroing = "SDTL";    // "1" on, "0" off
inline const char* const kKeyPanelSize = "XSDMB";       // "1" small panel, "" large
inline const char* const kKeyArrowType = "SWJLX";       // "0" or "1"
inline const char* const kKeyArrowBlade = "SWJRC";      // "10".."30"
inline const char* const kKeyArrowShaft = "SWJBC";      // "1"..blade / 2 - 3
inline const char* const kKeyLampNoBlackening = "DHBHH";  // "1": a burnt-out lamp does not turn black
inline const char* const kKeyRheostatLetters = "BZQBS";   // "1": rheostat terminals show their letters

// Reads every key above into its global (values out of range are brought into range).
void read_frame_settings();
// Check marks of the settings menu items from the globals.
void sync_settings_checks();

void set_wire_pen_width(int width);
void set_manual_zeroing(int on);
void set_lamp_no_blackening(int on);
void set_show_rheostat_letters(int on);
// Switches between the small and the large settings panel and stores XSDMB.
void toggle_panel_size();

#pragma once
// Start-up measurement from outside: when EL_FIRST_FRAME_FD names an open file descriptor, the
// program writes one byte to it as soon as the window's first frame has been drawn and handed to
// the window system. The process benchmark starts the program and a bare Qt window alternately
// and times each from exec to that byte. Plain Qt Widgets only, so the bare window shares it.
class QWidget;

void report_first_frame_when_asked(QWidget& window);

#pragma once
// The tool radios and the component-box buttons behave as one radio group: a click checks the
// clicked one and unchecks all others. Code that changes the tool without a click sets the
// check marks itself (and may leave none checked).
class QAbstractButton;

void join_tool_group(QAbstractButton* button);

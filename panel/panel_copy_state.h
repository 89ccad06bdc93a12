#pragma once
// The large copy of the panel is built when first shown; until then writes reach the small copy
// only, so the large one takes over what the small one shows.

// Gives each control of the large copy the text, lock, text colour and pointer of its small
// twin, and opens the same page. Pictures, arrow samples and open lists are left to their owners.
void copy_small_panel_state_to_large();

#include "editor/editor_install.h"

// Placeholder until the editor lands.
void install_experiment_editor() {}

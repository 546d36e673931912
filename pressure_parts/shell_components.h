// B_SHELL: designs the shell components.
// Not built yet: it does nothing.
#pragma once

void B_SHELL();

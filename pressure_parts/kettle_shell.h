// B_KETTLE: designs the kettle shell.
// Not built yet: it does nothing.
#pragma once

void B_KETTLE();

// B_WARN: sends the input warnings as numbered messages.
// Not built yet: it does nothing.
#pragma once

void B_WARN();

// B_SAD415: checks two saddles by ASME Section VIII Division 2.
// Not built yet: it does nothing.
#pragma once

void B_SAD415();

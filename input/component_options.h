// B_ASGCMP: brings the component set into line with the configuration
// (components removed or given default materials, option items settled) once
// every family is assigned.
#pragma once

void B_ASGCMP();

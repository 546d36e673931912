// Trial runs of an analysis: while one is held, the run records no message,
// writes no result line and stores no section, so a rating that re-runs an
// analysis at trial pressures leaves the design run's findings, results file
// and stored sections as the design pressure left them.
#pragma once

// Holds the outputs for its lifetime; holds nest.
class HeldOutputs {
public:
    HeldOutputs();
    ~HeldOutputs();
    HeldOutputs(const HeldOutputs&) = delete;
    HeldOutputs& operator=(const HeldOutputs&) = delete;
};

// True while a HeldOutputs lives.
bool outputs_held();

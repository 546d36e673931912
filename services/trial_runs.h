// Trial runs of an analysis. A rating found by running an analysis again at
// trial values (a pressure search) must leave the run's own outputs as the
// design left them: while a trial is open no results-transfer line is
// written and no message is recorded or remembered, so the design's lines
// and messages are those of its own values only.
#pragma once

class TrialRun {
public:
    TrialRun();
    ~TrialRun();
    TrialRun(const TrialRun&) = delete;
    TrialRun& operator=(const TrialRun&) = delete;
};

// Whether a trial run is open.
bool trial_run_open();

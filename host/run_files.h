// The files of one design run as the qel host keeps them safe: a run writes
// its outputs beside their final names and moves them into place only when
// it is complete, so an interrupted or failed run leaves the last outputs as
// they were; one job runs at a time in a folder; and a job's report is not
// replaced by a run of another input that happens to get the same job name.
#pragma once

#include <string>

// The job's record in its folder, ".<job>.qel": held locked for the whole of
// a run, and naming the input whose run wrote the job's report last.
class JobRecord {
public:
    enum class Taken { kTaken, kBusy, kFailed };
    JobRecord() = default;
    JobRecord(const JobRecord&) = delete;
    JobRecord& operator=(const JobRecord&) = delete;
    ~JobRecord();

    // Creates or opens the record of `job` in `folder` and locks it; kBusy
    // when another run holds it, kFailed (errno says why) when it cannot be
    // made.
    Taken take(const std::string& folder, const std::string& job);
    // The input the record names; "" when it names none.
    std::string input() const;
    // Records `input` as the input whose run wrote the job's report, and
    // the results-transfer file that run wrote.
    void record(const std::string& input, const std::string& results);
    // Unlocks the record; the file stays, naming its input.
    void release();
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

// The outputs of a run while it writes them: the report files in a folder of
// their own beside their final place, the results-transfer file under a
// name of its own beside its final name.
struct StagedOutputs {
    std::string report_folder;  // ".qel-<job>-XXXXXX/" in the work folder; "" none
    std::string results;        // the results file the engine writes
    std::string results_final;  // where it goes when the run is complete
    bool results_staged = false;  // false: the engine writes results_final itself (a device)

    // Makes the staged results file beside `results_final` (a link to a file
    // is followed: the file it names is replaced). False, errno saying why,
    // when it cannot be made.
    bool stage_results(const std::string& final_path);
    // Makes the report folder in `work_folder`. False, errno saying why.
    bool stage_reports(const std::string& work_folder, const std::string& job);
    // Moves the staged results file to its final name. False, errno saying why.
    bool install_results();
    // Moves the staged report file `name` into `work_folder`, or, when the run
    // wrote none of that name, removes the last run's. False, errno saying why.
    bool install_report(const std::string& work_folder, const std::string& name);
    // Removes what is still staged.
    void discard();
};

// The input whose run wrote the results-transfer file `results` (an
// absolute path) as a record of another job in `folder` names it; "" none.
// `own` is this run's record, which is passed over.
std::string results_owner(const std::string& results, const std::string& folder, const std::string& own);

// The absolute path of an existing file, links resolved; `path` itself when
// it cannot be had.
std::string absolute_path(const std::string& path);

// Whether a regular file (or a link to one) is at `path`.
bool regular_file_at(const std::string& path);

// The files of one design run as the qel host keeps them safe: a run writes
// its outputs beside their final names and moves them into place only when
// they are complete and on the disk, so an interrupted or failed run leaves
// the last outputs as they were; one job runs at a time in a folder; and a
// job's report is not replaced by a run of another input that happens to get
// the same job name. The outputs themselves say which input wrote them, so
// no file but the outputs is left in the folder.
#pragma once

#include <string>

// The outputs of a run while it writes them: the report files in a folder of
// their own beside their final place, the results-transfer file under a
// name of its own beside its final name.
struct StagedOutputs {
    enum class Taken { kTaken, kBusy, kFailed };

    std::string report_folder;  // ".qel-<job>-XXXXXX/" in the work folder; "" none
    std::string results;        // the results file the engine writes
    std::string results_final;  // where it goes when the run is complete
    bool results_staged = false;  // a staged results file is there
    bool results_discarded = false;  // results_final is the null device: nothing goes there

    StagedOutputs() = default;
    StagedOutputs(const StagedOutputs&) = delete;
    StagedOutputs& operator=(const StagedOutputs&) = delete;
    ~StagedOutputs();

    // Makes the report folder of `job` in `work_folder` and holds it locked
    // for the whole run (a run that ends in any way, killed included, lets it
    // go). kBusy when another run of the job holds its folder there; what a
    // run of the job that was killed left (its report folder, staged
    // results and temporary folder) is removed first. kFailed, errno saying
    // why, when the folder cannot be made.
    Taken stage_reports(const std::string& work_folder, const std::string& job);
    // Makes the staged results file beside `final_path` (a link to a file
    // is followed: the file it names is replaced) and holds it locked for
    // the whole run. kBusy when another run writes results for that file
    // now (staged results of a killed run are removed first); the check and
    // the new file are made under the folder's lock, so two runs that start
    // together see each other. For the null device the results are staged
    // in the report folder, so the run's messages can still be read, and
    // go nowhere. kFailed, errno saying why, when it cannot be made.
    Taken stage_results(const std::string& final_path);
    // Notes in the report folder what else the run keeps while it goes on
    // (the staged results file and the temporary folder), for the next run
    // of the job to clear should this one be killed.
    void note_run(const std::string& temp_folder);
    // Adds `text` to the staged file `path` and puts the file on the disk.
    // False, errno saying why, when it cannot.
    static bool finish_file(const std::string& path, const std::string& text);
    // Moves the staged results file to its final name. False, errno saying why.
    bool install_results();
    // Moves the staged report file `name` into `work_folder`, or, when the run
    // wrote none of that name, removes the last run's. False, errno saying why.
    bool install_report(const std::string& work_folder, const std::string& name);
    // Removes what is still staged and lets the job go.
    void discard();

private:
    int folder_fd_ = -1;   // the report folder, held locked
    int results_fd_ = -1;  // the staged results file, held locked
};

// The line that closes a report and names the input whose run wrote it, by
// its name relative to the report's folder: "[Input] NAME".
std::string report_input_line(const std::string& name);
// The lines that close a results-transfer file and name the input whose run
// wrote it, by its name relative to the file's folder, and the job.
std::string results_input_lines(const std::string& name, const std::string& job);
// The input a report names at its end; "" none.
std::string report_input(const std::string& report);
// Closes the staged RTF document `path` with the group that names the input
// whose run wrote it, "{\\*\\qelinput NAME}", before its closing brace (a
// group readers skip), and puts it on the disk. False, errno saying why.
bool finish_rtf(const std::string& path, const std::string& name);
// The input an RTF document names in that group; "" none.
std::string rtf_input(const std::string& rtf);
// The input and the job a results-transfer file names at its end; "" none.
std::string results_input(const std::string& results);
std::string results_job(const std::string& results);
// The input of the report of `job` in `folder` as a results-transfer file
// there names it (for a report that names none itself: an RTF document);
// "" none.
std::string job_input_in_folder(const std::string& folder, const std::string& job);
// Whether the PDF `pdf` is a print of a report of `job` (its title, as the
// print writes it, "Job JOB: design report"), not a user's own document.
bool printed_report_of(const std::string& pdf, const std::string& job);

// Whether `path`, an existing regular file, is a results-transfer file this
// program wrote: its first line of the writer's forms and its last two the
// lines that name the input and the job. An empty file holds nothing to
// lose and counts as one.
bool written_by_qel(const std::string& path);

// Whether `path` names the null device (/dev/null, or a link to it).
bool null_device(const std::string& path);
// What is at `path` when it cannot take a results-transfer file: "a folder",
// "a named pipe", "a device", "a socket", or "a link to nothing (TARGET)";
// "" for a regular file, the null device or nothing at all.
std::string not_a_results_place(const std::string& path);

// The name of `path` relative to the folder `folder` (both as given, made
// absolute from the current folder).
std::string relative_name(const std::string& path, const std::string& folder);
// Whether two paths name one place, existing or not (their folders resolved).
bool same_place(const std::string& a, const std::string& b);

// The absolute path of an existing file, links resolved; `path` itself when
// it cannot be had.
std::string absolute_path(const std::string& path);

// Whether a regular file (or a link to one) is at `path`.
bool regular_file_at(const std::string& path);

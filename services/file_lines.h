// The lines of a text file read through a buffer of fixed size: a reader
// that looks at a few lines of a larger file touches no more memory than
// the buffer, whatever the file's size.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class FileLines {
public:
    explicit FileLines(const std::string& path);
    ~FileLines();
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;

    // Whether the file could be opened.
    bool opened() const { return fd_ >= 0; }

    // The next line, without its '\n' ('\r' kept), as std::getline gives it:
    // a last line without '\n' counts, the end of the file after '\n' makes
    // no empty line. False at the end (or at an error of reading). The line
    // stays valid until the next call.
    bool next(std::string_view& line);

    // The next whole lines at once, for a reader that looks for a few lines
    // among many: every line that has ended in the buffer, each with its
    // '\n' (the file's last line without one where it has none); a line
    // longer than the buffer comes alone, without its '\n'. False at the
    // end. The block stays valid until the next call.
    bool next_block(std::string_view& block);

private:
    bool fill();

    int fd_ = -1;
    bool ended_ = false;
    std::size_t begin_ = 0, end_ = 0;  // the unread part of buffer_
    std::string long_line_;            // a line longer than the buffer
    char buffer_[16384];
};

#include "services/file_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

FileLines::FileLines(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}

FileLines::~FileLines() {
    if (fd_ >= 0) ::close(fd_);
}

// More of the file behind what is still unread, moved to the buffer's start.
// False when nothing more came.
bool FileLines::fill() {
    if (ended_ || fd_ < 0) return false;
    if (begin_ > 0) {
        std::memmove(buffer_, buffer_ + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_ + end_, sizeof buffer_ - end_);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ended_ = true;
            return false;
        }
        end_ += static_cast<std::size_t>(got);
        return true;
    }
}

bool FileLines::next(std::string_view& line) {
    long_line_.clear();
    for (;;) {
        const char* from = buffer_ + begin_;
        const void* stop = std::memchr(from, '\n', end_ - begin_);
        if (stop != nullptr) {
            const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(stop) - from);
            begin_ += length + 1;
            if (long_line_.empty()) {
                line = std::string_view(from, length);
            } else {
                long_line_.append(from, length);
                line = long_line_;
            }
            return true;
        }
        // A line that fills the whole buffer is gathered aside.
        if (begin_ == 0 && end_ == sizeof buffer_) {
            long_line_.append(buffer_, end_);
            begin_ = end_ = 0;
        }
        if (!fill()) {
            long_line_.append(buffer_ + begin_, end_ - begin_);
            begin_ = end_ = 0;
            if (long_line_.empty()) return false;
            line = long_line_;
            return true;
        }
    }
}

bool FileLines::next_block(std::string_view& block) {
    for (;;) {
        const char* from = buffer_ + begin_;
        const void* last = memrchr(from, '\n', end_ - begin_);
        if (last != nullptr) {
            const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(last) - from) + 1;
            begin_ += length;
            block = std::string_view(from, length);
            return true;
        }
        if (begin_ == 0 && end_ == sizeof buffer_) return next(block);
        if (!fill()) {
            if (begin_ == end_) return false;
            block = std::string_view(buffer_ + begin_, end_ - begin_);
            begin_ = end_;
            return true;
        }
    }
}

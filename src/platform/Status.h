#ifndef ROVEZIZI_PLATFORM_STATUS_H
#define ROVEZIZI_PLATFORM_STATUS_H

#include <string>
#include <utility>

namespace rovezizi {

// The outcome of an operation that can fail: success, or the text that says
// why it failed. Below the job level every operation that can fail returns
// one (alone, or inside a Result); the jobs store the text as their error.
class [[nodiscard]] Status {
public:
    // Success.
    Status() = default;

    // A failure with `text`, which should not be empty.
    static Status failure(std::string text) { return Status(std::move(text)); }

    bool ok() const { return text_.empty(); }
    explicit operator bool() const { return ok(); }

    // Why the operation failed; empty on success.
    const std::string& text() const { return text_; }

private:
    explicit Status(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

// A value and the status of the operation that made it, returned together.
// On failure the value is whatever the operation documents (usually its
// default).
template <typename T>
struct [[nodiscard]] Result {
    T value{};
    Status status;

    bool ok() const { return status.ok(); }
};

}  // namespace rovezizi

#endif

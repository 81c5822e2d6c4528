#pragma once

#include <exception>
#include <functional>
#include <string>

/// Something that went wrong and that nobody dealt with.
struct Failure {
    /// False for a thrown object that is no `std::exception`: then `message` is all that is known of it.
    bool isException = true;
    std::string type;
    std::string message;
    std::string stackTrace;
    bool isTerminating = false;
};

/// Throws `exception` in order to look at it, so it has no stack trace.
Failure DescribeFailure(const std::exception_ptr& exception);

/// While it lives it hears of the end of the process by `std::terminate` or by a fatal signal, on the thread where that
/// happens. The process then dies as it would have.
class FailureWatch {
public:
    using Handler = std::function<void(const Failure&)>;

    explicit FailureWatch(Handler onFailure);
    FailureWatch(const FailureWatch&) = delete;
    FailureWatch& operator=(const FailureWatch&) = delete;
    ~FailureWatch();

private:
    Handler handler;
};

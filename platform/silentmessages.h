#pragma once
// Message boxes held back: a step tried out to see what it would leave shows
// and logs none.

namespace platform {

// While one lives, message boxes are neither shown nor logged and answer OK.
class SilentMessages {
public:
    SilentMessages();
    ~SilentMessages();
    SilentMessages(const SilentMessages&) = delete;
    SilentMessages& operator=(const SilentMessages&) = delete;
};

}  // namespace platform

#include "records/retry.h"

#include "engine/flow/random.h"

#include "platform/runtime.h"

bool RetryRecordFileAccess(const std::function<bool()> &attempt)
{
    const double start = platform::timer();
    for (;;) {
        if (attempt())
            return true;
        Delay(0.001);
        double elapsed = platform::timer() - start;
        // The clock starts again at 0 at midnight.
        if (elapsed < 0)
            elapsed += 86400;
        if (elapsed >= RecordRetrySeconds)
            return false;
    }
}
